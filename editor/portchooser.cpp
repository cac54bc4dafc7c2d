#include "editor/portchooser.h"

#include "editor/commandaction.h"
#include "editor/promptdialog.h"
#include "editor/usermessage.h"
#include "link/radiolink.h"
#include "link/serialports.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QStyle>
#include <algorithm>

namespace {

// The port box is this wide at least, and widens to show a port's adapter up to the widest.
constexpr int kNarrowestPortBox = 18;
constexpr int kWidestPortBox = 48;

const QString kLastPortKey = QStringLiteral("link/lastPort");
// A real port's name in its entry, whose text also names its adapter.
constexpr int kPortNameRole = Qt::UserRole;
// A real port's adapter as the system names it, for the job log.
constexpr int kAdapterRole = Qt::UserRole + 1;

// The port list looks for ports again each time it opens, so that a cable plugged in after the
// start shows up.
class PortSelector : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    void showPopup() override
    {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

} // namespace

PortChooser::PortChooser(std::unique_ptr<PortProvider> extraPorts, QWidget *parent)
    : QObject(parent), m_parent(parent), m_extraPorts(std::move(extraPorts))
{
    auto *selector = new PortSelector(parent);
    selector->beforePopup = [this] {
        refreshPorts();
    };
    m_selector = selector;
    m_selector->setObjectName(QStringLiteral("portSelector"));
    // Editable: a pseudo-terminal or a /dev/serial/by-id link may not be listed.
    m_selector->setEditable(true);
    // The line inside the box has the keys; a reader names it as the box, not by its text.
    m_selector->lineEdit()->setAccessibleName(withoutMnemonic(tr("&Port:")));
    m_selector->setInsertPolicy(QComboBox::NoInsert);
    m_selector->setMinimumContentsLength(kNarrowestPortBox);
    m_selector->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(m_selector, &QComboBox::currentTextChanged, this, [this] { showWarningOfChoice(); });
    // A label longer than the box shows its start, the port's name, not the end of its adapter.
    connect(m_selector, &QComboBox::currentIndexChanged, this, [this] {
        if (QLineEdit *edit = m_selector->lineEdit())
            edit->setCursorPosition(0);
    });
}

QString PortChooser::portAt(int index) const
{
    const QString name = m_selector->itemData(index, kPortNameRole).toString();
    return name.isEmpty() ? m_selector->itemText(index) : name;
}

QString PortChooser::selectedPort() const
{
    const QString text = m_selector->currentText().trimmed();
    const int index = text.isEmpty() ? -1 : m_selector->findText(text);
    return index >= 0 ? portAt(index) : text;
}

void PortChooser::showWarningOfChoice()
{
    const int index = m_selector->findText(m_selector->currentText().trimmed());
    m_selector->setToolTip(index >= 0 ? m_selector->itemData(index, Qt::ToolTipRole).toString() : QString());
}

bool PortChooser::isProvidedPort(const QString &port) const
{
    return m_extraPorts && m_extraPorts->labels().contains(port);
}

QString PortChooser::describePort(const QString &port) const
{
    return isProvidedPort(port) ? m_extraPorts->description(port) : port;
}

QString PortChooser::adapterOf(const QString &port) const
{
    if (isProvidedPort(port))
        return describePort(port);
    const int index = m_selector->findData(port, kPortNameRole);
    return index >= 0 ? m_selector->itemData(index, kAdapterRole).toString() : QString();
}

Result<QString> PortChooser::deviceOf(const QString &port)
{
    return isProvidedPort(port) ? m_extraPorts->devicePath(port) : Result<QString>{port};
}

QString PortChooser::portToOpen()
{
    const QString port = selectedPort();
    const Result<QString> device = deviceOf(port);
    // A real port is its own device: only a provided one can fail to give one.
    if (!port.isEmpty() && (!device.ok() || device.value.isEmpty())) {
        UserMessage::show(m_parent, tr("The virtual radio could not start: %1").arg(device.error));
        return {};
    }
    return device.value;
}

QStringList PortChooser::allPorts() const
{
    QStringList ports;
    for (int i = 0; i < m_selector->count(); ++i)
        ports << portAt(i);
    if (!selectedPort().isEmpty() && !ports.contains(selectedPort()))
        ports.prepend(selectedPort()); // typed by hand
    return ports;
}

void PortChooser::refreshPorts()
{
    fillPorts(m_portLister ? m_portLister() : SerialPorts::available());
}

void PortChooser::fillPorts(const QList<SerialPorts::PortInfo> &ports)
{
    QString choice = selectedPort(); // typed or picked, it stays
    if (choice.isEmpty()) {
        // A port typed by hand (a pseudo-terminal, a /dev/serial/by-id link, a COM port Windows
        // does not list) is not listed, yet it is the one the user works with while it is there.
        const QString last = QSettings().value(kLastPortKey).toString();
        const bool listed =
            std::any_of(ports.cbegin(), ports.cend(),
                        [&last](const SerialPorts::PortInfo &port) { return port.name == last; });
        choice = listed || SerialPorts::isPresent(last) ? last
                 : ports.isEmpty()                      ? QString()
                                                        : ports.constFirst().name;
    }
    m_selector->clear();
    const QIcon warningIcon = m_selector->style()->standardIcon(QStyle::SP_MessageBoxWarning);
    qsizetype longest = 0;
    for (const SerialPorts::PortInfo &port : ports) {
        m_selector->addItem(SerialPorts::label(port), port.name);
        m_selector->setItemData(m_selector->count() - 1, port.description, kAdapterRole);
        if (!port.warning.isEmpty()) {
            const int entry = m_selector->count() - 1;
            m_selector->setItemIcon(entry, warningIcon);
            m_selector->setItemData(entry, port.warning, Qt::ToolTipRole);
        }
        longest = std::max(longest, m_selector->itemText(m_selector->count() - 1).size());
    }
    m_selector->setMinimumContentsLength(
        int(std::clamp<qsizetype>(longest, kNarrowestPortBox, kWidestPortBox)));
    // A radio in this program, for trying without a cable; never chosen for the user, so that a
    // write meant for a radio does not end in it.
    if (m_extraPorts)
        m_selector->addItems(m_extraPorts->labels());
    int index = m_selector->findData(choice, kPortNameRole);
    if (index < 0)
        index = m_selector->findText(choice);
    m_selector->setCurrentIndex(index);
    if (index < 0)
        m_selector->setEditText(choice);
    showWarningOfChoice();
}

bool PortChooser::portChosen()
{
    if (!selectedPort().isEmpty())
        return true;
    const QStringList provided = m_extraPorts ? m_extraPorts->labels() : QStringList();
    const bool anyRealPort = m_selector->count() > provided.size();
    QString message = LinkMessages::noPort();
    if (!anyRealPort && provided.isEmpty())
        message = tr("No serial port was found. Connect the programming cable, then open the port list to "
                     "look again.");
    else if (!anyRealPort)
        message = tr("No serial port was found. Connect the programming cable, then open the port list "
                     "to look again; or choose \"%1\" in the port list to try the program without a "
                     "radio.")
                      .arg(provided.constFirst());
    PromptDialog(message, m_parent).exec();
    return false;
}

void PortChooser::commandEnded(const QString &port, bool portOpened)
{
    providedPortsUsed();
    // The next start picks the cable's port again; a port that would not even open is not worth
    // remembering.
    if (!isProvidedPort(port) && portOpened)
        QSettings().setValue(kLastPortKey, port);
}

void PortChooser::providedPortsUsed()
{
    if (m_extraPorts)
        m_extraPorts->transferFinished();
}
