/*
 * A dialog that programs the radios on several serial ports in one run, writing either the
 * window's image or a copy read from one port's radio. Start turns the ticked port labels into
 * devices, refuses repeated ports, an unwritable log or a badly chosen radio to copy, then builds
 * the options and hands them to a FleetRun that runs on its own QThread. The run reports through
 * callbacks from that thread, each queued back to the dialog's thread, where it updates the
 * results table and the radio counters. When the thread finishes, runEndedOnAllPorts frees it and
 * unlocks the controls. A Close or Escape during a run only stops it, and the dialog closes once
 * the run has ended.
 */
#include "editor/fleetdialog.h"

#include "editor/savename.h"
#include "editor/transferdialog.h"
#include "files/atomicfile.h"
#include "link/serialports.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

// Adds a port that can be ticked; callers then set its check state, which is what gives the item
// its box.
QListWidgetItem *addPortItem(QListWidget *list, const QString &port)
{
    auto *item = new QListWidgetItem(port, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    return item;
}

} // namespace

FleetDialog::FleetDialog(const QStringList &ports, const RadioImage &image, QWidget *parent)
    : QDialog(parent), m_image(image), m_ports(new QListWidget(this)), m_portName(new QLineEdit(this)),
      m_addPort(new QPushButton(tr("Add port"), this)),
      m_cloneBox(new QCheckBox(tr("&Copy the radio on this port into the others (it is only read):"), this)),
      m_master(new QComboBox(this)), m_verify(TransferDialog::verifyBox(this)),
      m_changedOnly(TransferDialog::changedOnlyBox(this)), m_backupRead(TransferDialog::backupReadBox(this)),
      m_compatible(TransferDialog::compatibleTimingBox(this)),
      m_repeat(new QCheckBox(tr("One radio after another"), this)), m_log(new QLineEdit(this)),
      m_browse(new QPushButton(tr("Browse..."), this)), m_table(new QTableWidget(0, ColumnCount, this)),
      m_status(new QLabel(this)), m_start(new QPushButton(tr("Start"), this)),
      m_stop(new QPushButton(tr("Stop"), this)), m_close(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("fleetDialog"));
    setWindowTitle(tr("Program several radios"));
    m_ports->setObjectName(QStringLiteral("fleetPorts"));
    // The ports that are given start unticked, so nothing is programmed until the user ticks one.
    for (const QString &port : ports)
        addPortItem(m_ports, port)->setCheckState(Qt::Unchecked);
    m_ports->setMaximumHeight(120);
    m_ports->setAccessibleName(tr("Tick the ports to program:"));
    m_portName->setObjectName(QStringLiteral("fleetPortName"));
    m_portName->setPlaceholderText(tr("A port that is not listed, by name"));
    m_portName->setAccessibleName(m_portName->placeholderText());
    // Enter in the box adds the port; it must not start the run that the default button stands for.
    m_portName->installEventFilter(this);
    m_addPort->setObjectName(QStringLiteral("addPortButton"));
    m_cloneBox->setObjectName(QStringLiteral("cloneBox"));
    m_cloneBox->setToolTip(tr("Instead of the plan in the window, what the radio on this port holds is "
                              "written byte for byte into the radios on the ticked ports. That radio "
                              "is never written to."));
    m_master->setObjectName(QStringLiteral("masterPort"));
    m_master->setEditable(true);
    m_master->addItems(ports);
    // No radio to copy is chosen at first, so chooseMaster refuses until one is picked or typed.
    m_master->setCurrentIndex(-1);
    m_master->setEnabled(false);
    m_master->setAccessibleName(tr("The radio to copy"));
    m_master->lineEdit()->setAccessibleName(m_master->accessibleName());
    // The port list for the radio to copy is usable only while the copy box is ticked; setBusy
    // keeps to the same rule.
    connect(m_cloneBox, &QCheckBox::toggled, m_master, &QWidget::setEnabled);
    // Keeps Add port from taking over as default button when it has focus, so Start stays the
    // default.
    m_addPort->setAutoDefault(false);
    m_repeat->setObjectName(QStringLiteral("repeat"));
    m_repeat->setToolTip(tr("After each radio, waits for the next one on the same port and programs "
                            "it, until Stop. Unplug a radio that is done and plug in the next."));
    m_log->setObjectName(QStringLiteral("fleetLog"));
    m_log->setPlaceholderText(tr("Job log file (one line per radio; optional)"));
    m_log->setAccessibleName(tr("Job log file"));
    m_table->setObjectName(QStringLiteral("fleetResults"));
    m_table->setHorizontalHeaderLabels({tr("Port"), tr("Progress"), tr("Radios"), tr("Result")});
    m_table->setAccessibleName(tr("Result"));
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(true);
    m_status->setObjectName(QStringLiteral("fleetStatus"));
    m_status->setWordWrap(true);
    m_start->setObjectName(QStringLiteral("startButton"));
    m_stop->setObjectName(QStringLiteral("stopButton"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_start->setDefault(true);
    m_stop->setEnabled(false);

    connect(m_start, &QPushButton::clicked, this, &FleetDialog::start);
    connect(m_addPort, &QPushButton::clicked, this, &FleetDialog::addTypedPort);
    connect(m_stop, &QPushButton::clicked, this, &FleetDialog::stop);
    connect(m_close, &QPushButton::clicked, this, &FleetDialog::reject);
    connect(m_browse, &QPushButton::clicked, this, [this] {
        // Lines are added to a file that exists: it is not replaced, so nothing to confirm. The
        // name ends in .csv, so that a plan chosen by mistake is never written into.
        const QString path =
            SaveName::ask(this, tr("Log file"), m_log->text(),
                          {{tr("CSV files (*.csv)"), QStringLiteral("csv")}}, 0, SaveName::Existing::Append);
        // A cancelled dialog leaves the log name as it was.
        if (!path.isEmpty())
            m_log->setText(path);
    });

    auto *options = new QGridLayout;
    options->addWidget(m_verify, 0, 0);
    options->addWidget(m_changedOnly, 0, 1);
    options->addWidget(m_compatible, 1, 0);
    options->addWidget(m_repeat, 1, 1);
    options->addWidget(m_backupRead, 2, 0);
    // The empty third column takes the spare width, so the options stay packed to the left.
    options->setColumnStretch(2, 1);
    // Tab goes through the options row by row, as they stand.
    setTabOrder(m_changedOnly, m_compatible);
    setTabOrder(m_compatible, m_repeat);
    setTabOrder(m_repeat, m_backupRead);
    setTabOrder(m_backupRead, m_log);
    auto *log = new QHBoxLayout;
    log->addWidget(m_log);
    log->addWidget(m_browse);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Tick the ports to program:"), this));
    layout->addWidget(m_ports);
    auto *addPort = new QHBoxLayout;
    addPort->addWidget(m_portName, 1);
    addPort->addWidget(m_addPort);
    layout->addLayout(addPort);
    auto *clone = new QHBoxLayout;
    clone->addWidget(m_cloneBox);
    clone->addWidget(m_master, 1);
    layout->addLayout(clone);
    layout->addLayout(options);
    layout->addLayout(log);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    resize(640, 480);
}

FleetDialog::~FleetDialog()
{
    // The ports' threads call back into this dialog: they end before it goes.
    if (m_thread) {
        // The run is asked to end and waited for before the thread is deleted, so no callback can
        // reach a dialog that is being destroyed.
        m_fleet->stop();
        m_thread->wait();
        delete m_thread;
    }
}

// During a run every setting is locked, so nothing the run was started with can change under it.
// Close is left enabled so that it can stop the run.
void FleetDialog::setBusy(bool busy)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_ports, m_portName, m_addPort, m_cloneBox, m_verify, m_changedOnly,
                                          m_backupRead, m_compatible, m_repeat, m_log, m_browse, m_start})
        w->setEnabled(!busy);
    // Back from a run, the port list for the radio to copy is enabled again only if the copy box
    // is ticked.
    m_master->setEnabled(!busy && m_cloneBox->isChecked());
    m_stop->setEnabled(busy);
}

// With no default path, the placeholder keeps its plain wording and start falls back to an empty
// log path, which means no log. Otherwise the placeholder names the default file.
void FleetDialog::setJobLog(const QString &defaultPath, const JobLog::Job &job)
{
    m_defaultLog = defaultPath;
    m_job = job;
    if (defaultPath.isEmpty())
        return;
    m_log->setPlaceholderText(tr("Job log: %1 in the data folder, unless another file is named")
                                  .arg(QFileInfo(defaultPath).fileName()));
    m_log->setToolTip(displayPath(defaultPath));
}

// m_resolve, when set, turns a label into a device; without it the label is the device itself, so
// "COM3" gives "COM3". A failure or an empty device puts the reason in the status line, and the
// caller gives up.
std::optional<QString> FleetDialog::deviceOf(const QString &label)
{
    const Result<QString> device = m_resolve ? m_resolve(label) : Result<QString>{label};
    if (device.ok() && !device.value.isEmpty())
        return device.value;
    m_status->setText(tr("%1 could not be had: %2").arg(label, device.error));
    return std::nullopt;
}

// The radio to copy is only read, so it may not also be one of the radios to write, compared with
// sameDevice.
bool FleetDialog::chooseMaster(const QStringList &devices, FleetOptions &options)
{
    const QString label = m_master->currentText().trimmed();
    if (label.isEmpty()) {
        m_status->setText(tr("Please choose the port of the radio to copy."));
        return false;
    }
    const std::optional<QString> device = deviceOf(label);
    if (!device)
        return false;
    for (const QString &written : devices) {
        if (SerialPorts::sameDevice(written, *device)) {
            m_status->setText(
                tr("%1 is the radio to copy: it is only read, never written. Untick it.").arg(label));
            return false;
        }
    }
    options.masterPort = *device;
    options.masterLabel = describe(label);
    // The job log records the copy's source as that port instead of the plan given through
    // setJobLog.
    options.job.plan = JobLog::kFromPort + label;
    options.checkMaster = m_masterCheck;
    return true;
}

void FleetDialog::addTypedPort()
{
    const QString port = m_portName->text().trimmed();
    if (port.isEmpty())
        return;
    // A name already listed is ticked instead of added again, so the list holds each port once.
    QListWidgetItem *item = nullptr;
    if (const QList<QListWidgetItem *> listed = m_ports->findItems(port, Qt::MatchExactly);
        !listed.isEmpty()) {
        item = listed.constFirst(); // listed already: ticked, not listed twice
    } else {
        item = addPortItem(m_ports, port);
    }
    item->setCheckState(Qt::Checked);
    m_ports->scrollToItem(item);
    m_portName->clear();
}

// Only Return and Enter in the port-name box are taken; returning true keeps them from reaching
// the default button, Start.
bool FleetDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_portName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addTypedPort();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Every check runs before anything is shown or started: ticked ports, each device, repeats, the
// radio to copy and the log file. The first refusal leaves its reason in the status line and
// returns.
void FleetDialog::start()
{
    QStringList labels;
    for (int row = 0; row < m_ports->count(); ++row) {
        if (m_ports->item(row)->checkState() == Qt::Checked)
            labels << m_ports->item(row)->text();
    }
    if (labels.isEmpty()) {
        m_status->setText(tr("Please tick at least one port."));
        return;
    }
    QStringList devices;
    QStringList names;
    for (const QString &label : labels) {
        const std::optional<QString> device = deviceOf(label);
        if (!device)
            return;
        devices << *device;
        names << describe(label);
    }
    qsizetype earlier = -1;
    // A non-negative result names two ticked labels that lead to the same device, and both are
    // shown so the user can untick one.
    if (const qsizetype repeated = SerialPorts::repeatedDevice(devices, &earlier); repeated >= 0) {
        m_status->setText(
            tr("%1 and %2 are the same port: tick it once.").arg(labels.at(earlier), labels.at(repeated)));
        return;
    }
    FleetOptions options;
    options.write.verifyWrite = m_verify->isChecked();
    options.write.changedOnly = m_changedOnly->isChecked();
    options.write.backupRead = m_backupRead->isChecked();
    options.write.overrideReason = m_overrideReason;
    // The compatible-timing box chooses fixed pacing; unticked, the link paces itself adaptively.
    options.link.pacing = m_compatible->isChecked() ? Pacing::Fixed : Pacing::Adaptive;
    options.repeat = m_repeat->isChecked();
    options.logPath = m_log->text().trimmed();
    // An empty box falls back to the default from setJobLog, which may itself be empty: then no
    // log is kept.
    if (options.logPath.isEmpty())
        options.logPath = m_defaultLog;
    options.backupFolder = m_backupFolder;
    options.job = m_job;
    // One adapter entry per label, in the same order; an empty string when there is no
    // m_adapterOf.
    for (const QString &label : labels)
        options.adapters << (m_adapterOf ? m_adapterOf(label) : QString());
    // This must come after options.job is copied at 395, since chooseMaster overwrites its plan
    // with the source port.
    if (m_cloneBox->isChecked() && !chooseMaster(devices, options))
        return;
    // A log that cannot take the radios' lines stops the run before any radio is touched.
    if (!options.logPath.isEmpty()) {
        if (const Status log = JobLog::check(options.logPath); !log.ok()) {
            m_status->setText(tr("The log file %1 cannot be written: %2").arg(options.logPath, log.error));
            return;
        }
    }
    // The timing choice is remembered only for a run that passed every check.
    TransferDialog::rememberCompatibleTiming(m_compatible);

    // Emptying the table first drops the last run's items and progress bars. Rows follow the label
    // order, so the port number in each callback is its row.
    m_table->setRowCount(0);
    m_table->setRowCount(static_cast<int>(labels.size()));
    for (int row = 0; row < labels.size(); ++row) {
        m_table->setItem(row, PortColumn, new QTableWidgetItem(names.at(row)));
        auto *bar = new QProgressBar(m_table);
        // A range of 0 to 1 at 0 shows an empty bar until showBlocks gets the first real block
        // count.
        bar->setRange(0, 1);
        bar->setValue(0);
        bar->setAccessibleName(tr("Progress")); // until its first block says "block 1 of 135"
        m_table->setCellWidget(row, ProgressColumn, bar);
        m_table->setItem(row, RadiosColumn, new QTableWidgetItem(QStringLiteral("0")));
        m_table->setItem(row, ResultColumn, new QTableWidgetItem());
    }
    // The counters start again with each run; showRadio adds to them.
    m_radios = 0;
    m_failed = 0;
    m_fleet = std::make_unique<FleetRun>(devices, m_image, options);
    m_fleet->setPortLabels(names);
    if (m_makeTransport)
        m_fleet->setTransportMaker(m_makeTransport);
    // The callbacks come from the ports' threads; the widgets are changed in this one.
    m_fleet->onProgress = [this, master = options.masterLabel](int port, int done, int total) {
        QMetaObject::invokeMethod(
            this,
            [this, port, done, total, master] {
                if (port == FleetRun::kMaster) {
                    m_status->setText(tr("Reading the radio to copy on %1: block %2 of %3")
                                          .arg(master)
                                          .arg(done)
                                          .arg(total));
                    return;
                }
                if (auto *bar = qobject_cast<QProgressBar *>(m_table->cellWidget(port, ProgressColumn))) {
                    TransferDialog::showBlocks(bar, done, total);
                }
            },
            Qt::QueuedConnection);
    };
    m_fleet->onWaiting = [this](int port) {
        QMetaObject::invokeMethod(
            this,
            [this, port] {
                // A port whose result cell already holds a text is not touched, so a later wait
                // does not hide the last radio's result.
                if (QTableWidgetItem *item = m_table->item(port, ResultColumn);
                    item && item->text().isEmpty())
                    item->setText(tr("Waiting for a radio..."));
            },
            Qt::QueuedConnection);
    };
    m_fleet->onRadio = [this](const RadioDone &done) {
        // done is copied into the queued call, so it outlives the callback that delivered it.
        QMetaObject::invokeMethod(
            this, [this, done] { showRadio(done); }, Qt::QueuedConnection);
    };
    // The thread holds only a raw pointer; m_fleet owns the run and keeps it until the next start
    // or the dialog's end, after the thread is done with it.
    m_thread = QThread::create([fleet = m_fleet.get()] { fleet->run(); });
    connect(m_thread, &QThread::finished, this, &FleetDialog::runEndedOnAllPorts);
    // The controls are locked before the thread starts, so no setting can change once the run has
    // begun.
    setBusy(true);
    updateStatus();
    m_thread->start();
}

void FleetDialog::showRadio(const RadioDone &done)
{
    const LinkResult &result = done.result;
    ++m_radios;
    if (!result.ok())
        ++m_failed;
    // The Radios column shows the number the run reports for that port's radio, not the dialog's
    // total.
    m_table->item(done.port, RadiosColumn)->setText(QString::number(done.number));
    // A success shows the run's summary and a failure its error text; a warning goes on top, and a
    // log line that could not be written goes below.
    QString text = result.ok() ? result.summary : result.text();
    if (!result.warning.isEmpty())
        text = result.warning + QLatin1Char('\n') + text;
    if (!done.logError.isEmpty())
        text += tr("\nThe log line could not be added: %1").arg(done.logError);
    m_table->item(done.port, ResultColumn)->setText(text);
    m_table->item(done.port, ResultColumn)->setToolTip(text);
    m_table->resizeRowToContents(done.port);
    updateStatus();
}

void FleetDialog::updateStatus()
{
    // Programmed counts only successes: with 5 radios of which 2 failed, the line reads "Radios
    // programmed: 3, failed: 2".
    QString text = tr("Radios programmed: %1").arg(m_radios - m_failed);
    if (m_failed > 0)
        text += tr(", failed: %1").arg(m_failed);
    if (isBusy() && m_fleet && m_fleet->stopped())
        text += tr(". Stopping...");
    m_status->setText(text);
}

void FleetDialog::stop()
{
    // Without a run there is nothing to stop.
    if (!m_fleet)
        return;
    m_fleet->stop();
    // Stop is disabled once pressed; the controls come back only when runEndedOnAllPorts sees the
    // thread finish.
    m_stop->setEnabled(false);
    updateStatus();
}

void FleetDialog::runEndedOnAllPorts()
{
    // The ports' last words are queued behind this: let them land first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The thread has finished, so deleting it here no longer needs a wait.
            delete m_thread;
            m_thread = nullptr;
            setBusy(false);
            updateStatus();
            const LinkResult &master = m_fleet->masterResult();
            // If reading the radio to copy failed, its error is shown; otherwise the run may still
            // have refused that radio's contents. Either reason replaces the count line with a
            // note that nothing was written.
            const QString refused = master.ok() ? m_fleet->masterRefusal() : master.text();
            if (!refused.isEmpty())
                m_status->setText(refused + QLatin1Char('\n') + tr("Nothing was written to any radio."));
            emit runEnded();
            // A close asked for during the run, through reject, is carried out now that the run
            // has ended.
            if (m_closeWhenEnded)
                QDialog::reject();
        },
        Qt::QueuedConnection);
}

void FleetDialog::reject()
{
    // While a run is going, Close or Escape only stops it and asks for the dialog to close when it
    // ends.
    if (isBusy()) {
        m_closeWhenEnded = true;
        stop();
        return;
    }
    QDialog::reject();
}

void FleetDialog::closeEvent(QCloseEvent *event)
{
    // The window's close button is ignored during a run and goes through reject, which stops the
    // run first.
    if (isBusy()) {
        event->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(event);
}
