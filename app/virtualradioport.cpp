/*
 * Offers one port label, the Virtual radio's. The radio is made on the first devicePath() call
 * with the timing given at construction, and its memory is saved after each transfer.
 */
#include "app/virtualradioport.h"

#include "sim/virtualradio.h"

#include <QCoreApplication>

VirtualRadioPort::VirtualRadioPort(const SimulatedRadio::Timing &timing) : m_timing(timing) {}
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

Result<QString> VirtualRadioPort::devicePath(const QString &label)
{
    // Any other label is refused with a message, and no radio is started for it.
    if (label != VirtualRadio::portLabel())
        return Result<QString>::refused(
            QCoreApplication::translate("MainWindow", "%1 is not a port of this program.").arg(label));
    if (!m_radio)
        m_radio = std::make_unique<VirtualRadio>(VirtualRadio::defaultMemoryFile(), m_timing);
    return m_radio->devicePath();
}

void VirtualRadioPort::transferFinished()
{
    // Before devicePath() has made the radio, there is nothing to save.
    if (m_radio)
        m_radio->save();
}
