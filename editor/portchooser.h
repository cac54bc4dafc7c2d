#pragma once

#include "codec/result.h"
#include "editor/portprovider.h"
#include "link/serialports.h"

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <memory>

class QComboBox;
class QWidget;

// The window's port list: the ports the system reports, the ports the program serves itself after
// them, and the last port a command got through to, chosen again at the next start.
class PortChooser : public QObject {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // The list is made as a child of parent, which the messages about ports are shown over.
    // extraPorts may be null: then only real ports are listed.
    PortChooser(std::unique_ptr<PortProvider> extraPorts, QWidget *parent);

    QComboBox *selector() const { return m_selector; }
    // The port the user chose or typed, "" when there is none: a listed port by its name alone
    // ("COM3"), though the list shows its adapter beside it.
    QString selectedPort() const;
    // The port as the dialogs and messages name it (a provided port says what it is).
    QString portLabel() const { return describePort(selectedPort()); }
    QString describePort(const QString &port) const;
    bool isProvidedPort(const QString &port) const;
    // What the job log names as the port's adapter: the system's name for a listed port's adapter,
    // a provided port's description; "" for a port the list does not know.
    QString adapterOf(const QString &port) const;
    // The device a port stands for: a provided port's device, or why it cannot start; a real port
    // itself.
    Result<QString> deviceOf(const QString &port);
    // The device of the selected port; "" when it has none, the reason shown.
    QString portToOpen();
    // Every port in the list by its name, and a port typed by hand first.
    QStringList allPorts() const;

    // Lists the ports the system reports, in natural order, and the provided ports after them. The
    // port chosen stays chosen; with none, the last real port used (listed, or typed and still
    // there), else the first one; with no real port, nothing (a provided port is only ever chosen
    // by the user). A port with a known adapter shows it beside its name, and an adapter known for
    // trouble says so in its tooltip.
    void refreshPorts();
    void fillPorts(const QList<SerialPorts::PortInfo> &ports);
    // Where refreshPorts() asks for the ports; the system's list unless a test gives its own.
    using PortLister = std::function<QList<SerialPorts::PortInfo>()>;
    void setPortLister(PortLister lister) { m_portLister = std::move(lister); }

    // False, having said why, when no port is chosen.
    bool portChosen();
    // After every command on port: what lies behind a provided port may have changed, and a real
    // port that opened is the one to choose at the next start.
    void commandEnded(const QString &port, bool portOpened);
    // After a command on several ports.
    void providedPortsUsed();

private:
    // The port of the list's entry: its name, or a provided port's label.
    QString portAt(int index) const;
    // The chosen entry's warning, also on the list itself, so that it shows once chosen.
    void showWarningOfChoice();

    QWidget *m_parent;
    QComboBox *m_selector;
    std::unique_ptr<PortProvider> m_extraPorts;
    PortLister m_portLister;
};
