#pragma once

#include "codec/radioimage.h"
#include "codec/result.h"
#include "transfer/fleetrun.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QThread;

// Edit > Program several radios...: one plan into the radios on the ticked ports at the same time,
// a row each with its progress and result, and on request one radio after another on every port
// until Stop. The options are the Write dialog's. While it runs, closing the dialog stops it; the
// dialog closes once every port has ended.
class FleetDialog : public QDialog {
    Q_OBJECT
public:
    // The device behind a port's label, or why it could not be had.
    using Resolver = std::function<Result<QString>(const QString &label)>;

    // ports: the port list's labels; image: what is written.
    FleetDialog(const QStringList &ports, const RadioImage &image, QWidget *parent = nullptr);
    ~FleetDialog() override;

    // The labels are the devices unless set.
    void setResolver(Resolver resolver) { m_resolve = std::move(resolver); }
    // The port as messages name it; the label unless set.
    void setDescriber(std::function<QString(const QString &label)> describe)
    {
        m_describe = std::move(describe);
    }
    // Where the backups go, and the serial port unless a test gives its own.
    void setBackupFolder(const QString &folder) { m_backupFolder = folder; }
    void setTransportMaker(FleetRun::TransportMaker maker) { m_makeTransport = std::move(maker); }
    // Why the plan goes out in spite of the plan check's licence errors ("" when it has none).
    void setOverrideReason(const QString &reason) { m_overrideReason = reason; }
    // The job log the radios are recorded in when the log box is left empty ("" for none), and
    // what it says of the job.
    void setJobLog(const QString &defaultPath, const JobLog::Job &job);
    // A port's adapter as the job log names it; none unless set.
    void setAdapterOf(std::function<QString(const QString &label)> adapterOf)
    {
        m_adapterOf = std::move(adapterOf);
    }
    // A clone's check of what the master radio holds, before any radio is written: the words that
    // stop the writes, "" to go on. None unless set.
    void setMasterCheck(std::function<QString(const RadioImage &)> check)
    {
        m_masterCheck = std::move(check);
    }
    QString overrideReason() const { return m_overrideReason; }

    QListWidget *portList() const { return m_ports; }
    // Where a port the list does not show (a pseudo-terminal, a renamed adapter) is typed, and the
    // button that adds it, ticked.
    QLineEdit *portNameEdit() const { return m_portName; }
    QPushButton *addPortButton() const { return m_addPort; }
    QTableWidget *resultTable() const { return m_table; }
    QPushButton *startButton() const { return m_start; }
    QPushButton *stopButton() const { return m_stop; }
    QLineEdit *logEdit() const { return m_log; }
    QCheckBox *cloneBox() const { return m_cloneBox; }
    QComboBox *masterBox() const { return m_master; }
    QLabel *statusLabel() const { return m_status; }
    bool isBusy() const { return m_thread != nullptr; }
    int radiosDone() const { return m_radios; }
    int radiosFailed() const { return m_failed; }

    void reject() override;

    enum Column { PortColumn, ProgressColumn, RadiosColumn, ResultColumn, ColumnCount };

signals:
    // A run has ended on every port.
    void runEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start();
    void addTypedPort();
    void stop();
    void runEndedOnAllPorts();
    void showRadio(const RadioDone &done);
    // The device behind a port's label, or nothing having said why it could not be had.
    std::optional<QString> deviceOf(const QString &label);
    // The port as messages name it.
    QString describe(const QString &label) const { return m_describe ? m_describe(label) : label; }
    // The clone's master: its device and label into options, or false having said why not.
    bool chooseMaster(const QStringList &devices, FleetOptions &options);
    void setBusy(bool busy);
    void updateStatus();

    RadioImage m_image;
    Resolver m_resolve;
    std::function<QString(const QString &)> m_describe;
    QString m_backupFolder;
    QString m_overrideReason;
    QString m_defaultLog;
    JobLog::Job m_job;
    std::function<QString(const QString &)> m_adapterOf;
    std::function<QString(const RadioImage &)> m_masterCheck;
    FleetRun::TransportMaker m_makeTransport;
    QListWidget *m_ports;
    QLineEdit *m_portName;
    QPushButton *m_addPort;
    QCheckBox *m_cloneBox;
    QComboBox *m_master;
    QCheckBox *m_verify;
    QCheckBox *m_changedOnly;
    QCheckBox *m_backupRead;
    QCheckBox *m_compatible;
    QCheckBox *m_repeat;
    QLineEdit *m_log;
    QPushButton *m_browse;
    QTableWidget *m_table;
    QLabel *m_status;
    QPushButton *m_start;
    QPushButton *m_stop;
    QPushButton *m_close;
    std::unique_ptr<FleetRun> m_fleet;
    QThread *m_thread = nullptr;
    bool m_closeWhenEnded = false;
    int m_radios = 0;
    int m_failed = 0;
};
