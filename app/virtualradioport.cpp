#include "app/virtualradioport.h"

#include "sim/virtualradio.h"

#include <QCoreApplication>

VirtualRadioPort::VirtualRadioPort() = default;
VirtualRadioPort::~VirtualRadioPort() = default;

QStringList VirtualRadioPort::labels() const
{
    return {VirtualRadio::portLabel()};
}

QString VirtualRadioPort::description(const QString &label) const
{
    return QCoreApplication::translate("MainWindow", "%1 (simulated in this program, not a real radio)")
        .arg(label);
}

QString VirtualRadioPort::devicePath(const QString &label, QString *error)
{
    if (label != VirtualRadio::portLabel()) {
        if (error)
            *error =
                QCoreApplication::translate("MainWindow", "%1 is not a port of this program.").arg(label);
        return {};
    }
    if (!m_radio)
        m_radio = std::make_unique<VirtualRadio>();
    const Result<QString> device = m_radio->devicePath();
    if (!device.ok() && error)
        *error = device.error;
    return device.value;
}

void VirtualRadioPort::transferFinished()
{
    if (m_radio)
        m_radio->save();
}
