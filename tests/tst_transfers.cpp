// Read, write and the flag write from the main window, against the simulated radio on a
// pseudo-terminal: the dialogs, the prompts, and what reaches the editor and the radio.
#include "app/virtualradioport.h"
#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "codec/imageencoder.h"
#include "editor/documentstore.h"
#include "editor/jobcommands.h"
#include "editor/mainwindow.h"
#include "editor/promptdialog.h"
#include "editor/transferdialog.h"
#include "files/backups.h"
#include "files/joblog.h"
#include "link/radiolink.h"
#include "sim/ptyradioserver.h"
#include "sim/virtualradio.h"
#include "simulatedtransport.h"
#include "transfer/jobrecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

namespace {

// Answers the modal windows as a user would: "Sure" in the confirmation (once), and reads and
// closes every prompt.
class ModalAnswerer {
public:
    ModalAnswerer()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start();
    }
    QStringList prompts;
    QStringList messages;           // message boxes
    QStringList portTexts;          // what each confirmation said of its port
    bool cancelAfterPrompt = false; // close the confirmation after the first prompt

private:
    void step()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *prompt = qobject_cast<PromptDialog *>(modal)) {
            prompts << prompt->text();
            prompt->accept();
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages << box->text();
            box->accept();
            return;
        }
        if (auto *dialog = qobject_cast<TransferDialog *>(modal)) {
            if (!m_pressed) {
                m_pressed = true;
                portTexts << dialog->portText();
                dialog->sureButton()->click();
            } else if (cancelAfterPrompt && !prompts.isEmpty() && !dialog->isBusy()) {
                dialog->reject();
            }
        }
    }
    QTimer m_timer;
    bool m_pressed = false;
};

// The backups of writes kept so far.
QStringList writeBackups()
{
    return QDir(Backups::defaultFolder()).entryList({QStringLiteral("*-write*.dat")}, QDir::Files);
}

// Ports as the system lists them, by name only.
QList<SerialPorts::PortInfo> portInfos(const QStringList &names)
{
    QList<SerialPorts::PortInfo> ports;
    for (const QString &name : names)
        ports << SerialPorts::PortInfo{name, {}, {}};
    return ports;
}

// A window with the given ports listed and none chosen yet, as at a start.
void listPorts(MainWindow &w, const QList<SerialPorts::PortInfo> &ports)
{
    w.setPortLister([ports] { return ports; });
    w.portSelector()->setCurrentIndex(-1);
    w.portSelector()->setEditText(QString());
    w.refreshPorts();
}
void listPorts(MainWindow &w, const QStringList &ports)
{
    listPorts(w, portInfos(ports));
}

SimulatedRadio radioWithChannels()
{
    RadioDocument doc = RadioDocument::startup();
    doc.channels.setText(1, ChannelColumn::Receive, QStringLiteral("438.50000"));
    doc.channels.setText(1, ChannelColumn::Transmit, QStringLiteral("430.10000"));
    doc.dtmfGroups[4] = QStringLiteral("999");
    SimulatedRadio radio(SimulatedRadio::Timing::fast());
    const QStringList records = encodeImage(doc).value.records();
    for (int i = 0; i < records.size(); ++i)
        radio.setMemory(BlockMap::address(i), HexText::toBytes(records.at(i).mid(BlockMap::kHeadDigits)));
    return radio;
}

// The window over a radio that holds channels and misbehaves as faults say, for how the window
// takes a command that fails. Its transfers run over the simulated line on the test's own clock, so
// that a busy machine cannot move the block where a transfer fails; a port that is not there is
// the serial port's own answer.
struct FaultyRadioWindow {
    SimulatedRadio radio = radioWithChannels();
    VirtualClock clock;
    MainWindow window;
    QString port = QStringLiteral("sim0");

    explicit FaultyRadioWindow(const SimulatedRadio::Faults &faults, bool portExists = true)
    {
        radio.setFaults(faults);
        if (portExists) {
            window.radioCommands()->setTransportMaker([this](const QString &) {
                auto transport = std::make_unique<SimulatedTransport>(radio, clock);
                // A hang-up shows as a port that has gone, as the other end of a pseudo-terminal
                // closing or a USB adapter pulled does.
                transport->hangUpFault = Transport::LineFault::Gone;
                return transport;
            });
        } else {
            port = QStringLiteral("/dev/ttyNOSUCH7");
        }
        window.portSelector()->setEditText(port);
    }
};

// The window with channel 2 on 145.5 MHz, pointed at the simulated radio; gives the document.
RadioDocument prepareChannelTwo(MainWindow &w, const PtyRadioServer &server)
{
    RadioDocument doc = w.store()->document();
    doc.channels.setText(2, ChannelColumn::Receive, QStringLiteral("145.50000"));
    w.store()->replaceDocument(doc, QStringLiteral("fixture"));
    w.portSelector()->setEditText(server.devicePath());
    return doc;
}

} // namespace

class TestTransfers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QSettings().remove(QStringLiteral("link/lastPort")); }

    void readFillsTheEditor()
    {
        PtyRadioServer server(radioWithChannels());
        QVERIFY(server.start());
        MainWindow w;
        w.portSelector()->setEditText(server.devicePath());
        ModalAnswerer answerer;
        w.read();
        QVERIFY(answerer.prompts.isEmpty());
        const RadioDocument &doc = w.store()->document();
        QCOMPARE(doc.channels.text(1, ChannelColumn::Transmit), QStringLiteral("430.10000"));
        QCOMPARE(doc.channels.text(1, ChannelColumn::Decode), QStringLiteral("0FF"));
        QCOMPARE(doc.dtmfGroups[4], QStringLiteral("999"));
        QVERIFY(!w.store()->isModified());
        QCOMPARE(w.store()->undoStack()->undoText(), QStringLiteral("Read from radio"));
        w.store()->undoStack()->undo(); // undoing a read gives back exactly what was there
        QVERIFY(w.store()->document() == RadioDocument::startup());
    }

    void failedReadChangesNothing_data()
    {
        QTest::addColumn<SimulatedRadio::Faults>("faults");
        QTest::addColumn<bool>("portExists");
        QTest::addColumn<QString>("cause");
        SimulatedRadio::Faults f;
        f.noWakeAnswer = true;
        QTest::newRow("silent radio")
            << f << true
            << QStringLiteral("No answer from the radio on %1. Check that the cable is plugged in at both "
                              "ends and that the radio is switched on, then try again.");
        f = {};
        f.silentAfter = 100;
        QTest::newRow("stops half-way")
            << f << true << QStringLiteral("Block 101 of 135 could not be read from %1");
        f = {};
        f.hangUpAfter = 50;
        QTest::newRow("cable pulled") << f << true << QStringLiteral("The connection to %1 was lost");
        QTest::newRow("no such port") << SimulatedRadio::Faults{} << false
                                      << QStringLiteral("There is no port %1. Check the name, or plug in the "
                                                        "programming cable and choose its port again.");
    }
    void failedReadChangesNothing()
    {
        QFETCH(SimulatedRadio::Faults, faults);
        QFETCH(bool, portExists);
        QFETCH(QString, cause);
        FaultyRadioWindow radio(faults, portExists);
        MainWindow &w = radio.window;
        ModalAnswerer answerer;
        w.read();
        QCOMPARE(answerer.prompts.size(), 1);
        QVERIFY2(answerer.prompts.first().startsWith(QStringLiteral("Read frequency abnormal!\n") +
                                                     cause.arg(radio.port)),
                 qPrintable(answerer.prompts.first()));
        QVERIFY(w.store()->document() == RadioDocument::startup());
        QCOMPARE(w.store()->undoStack()->count(), 0);
    }

    void cancelDuringARead()
    {
        PtyRadioServer server(SimulatedRadio{}); // at the real line speed, so there is time to cancel
        QVERIFY(server.start());
        MainWindow w;
        w.portSelector()->setEditText(server.devicePath());
        ModalAnswerer answerer;
        QTimer canceller;
        bool cancelled = false;
        QObject::connect(&canceller, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<TransferDialog *>(QApplication::activeModalWidget());
            if (dialog && !cancelled && dialog->isBusy() && dialog->progressBar()->value() >= 10) {
                cancelled = true;
                dialog->cancelButton()->click(); // asks the transfer to stop; the dialog stays until it has
            }
        });
        canceller.start(5);
        w.read();
        QVERIFY(cancelled);
        QCOMPARE(answerer.prompts,
                 QStringList{QStringLiteral("Reading was cancelled; nothing was changed.")});
        QVERIFY(w.store()->document() == RadioDocument::startup());
        QCOMPARE(w.store()->undoStack()->count(), 0);
    }

    void portInUseKeepsTheDialog()
    {
        PtyRadioServer server(radioWithChannels());
        QVERIFY(server.start());
        QSerialPort holder(server.devicePath());
        if (!holder.open(QIODevice::ReadWrite))
            QSKIP("cannot hold the port open");
        MainWindow w;
        w.portSelector()->setEditText(server.devicePath());
        ModalAnswerer answerer;
        answerer.cancelAfterPrompt = true;
        w.read();
        // The radio's own words, then why and the way out (on Linux also the modem manager's part).
        QCOMPARE(
            answerer.prompts,
            QStringList{QStringLiteral("The port is already in use, please select again!\n") +
                        LinkMessages::openFailure(LinkResult::Cause::InUse, server.devicePath(), QString())});
        QVERIFY(answerer.prompts.constFirst().contains(
            QStringLiteral("%1 is in use by another program. Close that program, or choose another port.")
                .arg(server.devicePath())));
        QVERIFY(w.store()->document() == RadioDocument::startup());
        QCOMPARE(server.bytesToRadio(), QByteArray()); // no byte reached the radio
    }

    void writeStoresTheEditor()
    {
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        MainWindow w;
        const RadioDocument doc = prepareChannelTwo(w, server);
        ModalAnswerer answerer;
        w.write();
        QVERIFY2(answerer.prompts.isEmpty(), qPrintable(answerer.prompts.join(QLatin1Char('|'))));
        // 145.5 MHz is 14550000 counts of 10 Hz.
        QCOMPARE(HexText::fromBytes(server.memory(BlockMap::address(1)).left(4)), QStringLiteral("00DE03F0"));
        QVERIFY(w.store()->document() == doc); // writing changes nothing in the editor
    }

    // Read and Write run over the transport the window is given: the simulated radio on a clock of
    // the test's own, with no pseudo-terminal between. The transport is made for the port chosen.
    void transfersUseTheTransportGiven()
    {
        SimulatedRadio radio = radioWithChannels();
        VirtualClock clock;
        QStringList made;
        MainWindow w;
        w.radioCommands()->setTransportMaker([&](const QString &port) {
            made << port;
            return std::make_unique<SimulatedTransport>(radio, clock);
        });
        w.portSelector()->setEditText(QStringLiteral("fake0"));
        {
            ModalAnswerer answerer;
            w.read();
            QVERIFY2(answerer.prompts.isEmpty(), qPrintable(answerer.prompts.join(QLatin1Char('|'))));
        }
        QCOMPARE(w.store()->document().channels.text(1, ChannelColumn::Transmit),
                 QStringLiteral("430.10000"));
        QCOMPARE(w.store()->document().dtmfGroups[4], QStringLiteral("999"));

        RadioDocument doc = w.store()->document();
        doc.channels.setText(2, ChannelColumn::Receive, QStringLiteral("145.50000"));
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        {
            ModalAnswerer answerer;
            w.write();
            QVERIFY2(answerer.prompts.isEmpty(), qPrintable(answerer.prompts.join(QLatin1Char('|'))));
        }
        // 145.5 MHz is 14550000 counts of 10 Hz.
        QCOMPARE(HexText::fromBytes(radio.memory(BlockMap::address(1)).left(4)), QStringLiteral("00DE03F0"));
        QCOMPARE(made, QStringList({QStringLiteral("fake0"), QStringLiteral("fake0")}));
        QVERIFY(w.statusBar()->currentMessage().startsWith(QStringLiteral("Wrote 135 blocks to fake0")));
    }

    // The Virtual radio is behind a pseudo-terminal and keeps its memory in a file: a plan written
    // is there at the next start. Its line spends no time, which is not what this is about.
    void virtualRadioKeepsWhatWasWritten()
    {
        QFile::remove(VirtualRadio::defaultMemoryFile());
        RadioDocument doc = RadioDocument::startup();
        doc.channels.setText(9, ChannelColumn::Receive, QStringLiteral("433.92500"));
        doc.channels.setText(9, ChannelColumn::Decode, QStringLiteral("0FF"));
        doc.channels.setText(9, ChannelColumn::Encode, QStringLiteral("0FF"));
        {
            MainWindow w(std::make_unique<VirtualRadioPort>(SimulatedRadio::Timing::fast()));
            const int virtualEntry = w.portSelector()->findText(VirtualRadio::portLabel());
            QCOMPARE(virtualEntry, w.portSelector()->count() - 1); // at the end of the list
            w.portSelector()->setCurrentIndex(virtualEntry);
            w.store()->replaceDocument(doc, QStringLiteral("fixture"));
            ModalAnswerer answerer;
            w.write();
            QVERIFY2(answerer.prompts.isEmpty(), qPrintable(answerer.prompts.join(QLatin1Char('|'))));
            // Both the question and the account say that this was no real radio.
            const QString simulated =
                QStringLiteral("Virtual radio (simulated in this program, not a real radio)");
            QCOMPARE(answerer.portTexts, QStringList{QStringLiteral("Port: ") + simulated});
            QVERIFY2(w.statusBar()->currentMessage().startsWith(QStringLiteral("Wrote 135 blocks to ") +
                                                                simulated),
                     qPrintable(w.statusBar()->currentMessage()));
            // Never chosen for the user, so not remembered as the port to choose at the next start.
            QVERIFY(!QSettings().contains(QStringLiteral("link/lastPort")));
        }
        // Another start of the program reads the same channels back.
        MainWindow w(std::make_unique<VirtualRadioPort>(SimulatedRadio::Timing::fast()));
        w.portSelector()->setCurrentIndex(w.portSelector()->findText(VirtualRadio::portLabel()));
        ModalAnswerer answerer;
        w.read();
        QVERIFY(answerer.prompts.isEmpty());
        QVERIFY(w.store()->document() == doc);
    }

    // On a small screen (the offscreen one is 800 pixels wide) the dialogs grow to what their check
    // boxes need instead of cutting their texts.
    void transferDialogsShowWholeTexts_data()
    {
        QTest::addColumn<TransferDialog::Kind>("kind");
        QTest::newRow("Read") << TransferDialog::Kind::Read;
        QTest::newRow("Write") << TransferDialog::Kind::Write;
    }
    void transferDialogsShowWholeTexts()
    {
        QFETCH(TransferDialog::Kind, kind);
        TransferDialog dialog(kind);
        dialog.setPort(QStringLiteral("/dev/ttyUSB0"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QList<QCheckBox *> boxes = dialog.findChildren<QCheckBox *>();
        QVERIFY(!boxes.isEmpty());
        for (const QCheckBox *box : boxes)
            QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
    }

    // The check after writing is ticked at every opening of the Write dialog: neither unticking it
    // for one write nor what an earlier version kept in the settings leaves it off for the next.
    void verifyAfterWritingStartsTicked()
    {
        QSettings().setValue(QStringLiteral("link/verifyAfterWriting"), false);
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        MainWindow w;
        w.portSelector()->setEditText(server.devicePath());
        QList<bool> tickedAtOpening;
        QList<bool> verifiedAfterSure;
        // Opens the Write dialog, notes the box, unticks it with the mouse, then presses Sure (or Cancel).
        const auto writeUnticked = [&](bool sure) {
            bool done = false;
            QTimer user;
            QObject::connect(&user, &QTimer::timeout, [&] {
                auto *dialog = qobject_cast<TransferDialog *>(QApplication::activeModalWidget());
                if (!dialog || done)
                    return;
                done = true;
                auto *verify = dialog->findChild<QCheckBox *>(QStringLiteral("verifyAfterWriting"));
                QVERIFY(verify);
                QCOMPARE(verify->text(), QStringLiteral("Verify after writing"));
                tickedAtOpening << verify->isChecked();
                QTest::mouseClick(verify, Qt::LeftButton);
                verifiedAfterSure << dialog->verifyAfterWriting();
                QTest::mouseClick(sure ? dialog->sureButton() : dialog->cancelButton(), Qt::LeftButton);
            });
            user.start(10);
            w.write();
        };
        writeUnticked(true);
        writeUnticked(false);
        QCOMPARE(tickedAtOpening, (QList<bool>{true, true}));
        QCOMPARE(verifiedAfterSure, (QList<bool>{false, false}));
        // The write went through without the check: the radio got frames to store, and was asked for
        // each block once, by the read of what it held before.
        const QByteArray toRadio = server.bytesToRadio();
        QVERIFY(toRadio.contains(QByteArrayLiteral("W\x04\x00\x10")));
        QCOMPARE(toRadio.count(QByteArrayLiteral("R\x04\x00\x10")), 1);
    }

    void writeRefusesWhatCannotBeStored()
    {
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        MainWindow w;
        RadioDocument doc = w.store()->document();
        doc.channels.setText(3, ChannelColumn::Receive, QStringLiteral("."));
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        w.portSelector()->setEditText(server.devicePath());
        // The refusal is a message box, not a prompt: close it too.
        QTimer closer;
        QString message;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                box && !qobject_cast<TransferDialog *>(box)) {
                message = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))
                              ? box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text()
                              : QString();
                box->reject();
            }
        });
        closer.start(10);
        ModalAnswerer answerer;
        w.write();
        QVERIFY(message.contains(QStringLiteral("Channel 3")));
        QCOMPARE(server.bytesToRadio(), QByteArray()); // nothing was sent
    }

    // A job log that cannot take the write's line stops the write before the radio is touched.
    void unwritableJobLogStopsTheWrite()
    {
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        MainWindow w;
        prepareChannelTwo(w, server);
        const QString log = JobCommands::logPath();
        const QString aside = log + QStringLiteral(".aside");
        QFile::remove(aside);
        QVERIFY(!QFileInfo::exists(log) || QFile::rename(log, aside));
        QVERIFY(QDir().mkdir(log)); // a folder where the log goes
        const auto restore = qScopeGuard([&] {
            QDir().rmdir(log);
            QFile::rename(aside, log);
        });
        // The message comes up from within the click on Sure: another timer answers it.
        QStringList messages;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                messages << box->text();
                box->accept();
            }
        });
        closer.start(10);
        ModalAnswerer answerer;
        w.write();
        QTRY_VERIFY(!w.isTransferRunning());
        QCOMPARE(messages,
                 QStringList{QStringLiteral(
                                 "The job log %1 cannot be written: it is a folder\nNothing was written to "
                                 "the radio.")
                                 .arg(QDir::toNativeSeparators(log))});
        QCOMPARE(server.bytesToRadio(), QByteArray());
    }

    // The Virtual radio is listed but never chosen for the user: with no real port nothing is
    // chosen, and every command says so instead of talking to it.
    void noRealPortChoosesNothing_data()
    {
        QTest::addColumn<MainWindow::Command>("command");
        QTest::newRow("Read") << MainWindow::Command::Read;
        QTest::newRow("Write") << MainWindow::Command::Write;
        QTest::newRow("On") << MainWindow::Command::FlagOn;
        QTest::newRow("OFF") << MainWindow::Command::FlagOff;
    }
    void noRealPortChoosesNothing()
    {
        QFETCH(MainWindow::Command, command);
        QFile::remove(VirtualRadio::defaultMemoryFile());
        MainWindow w(std::make_unique<VirtualRadioPort>());
        listPorts(w, QStringList{});
        QCOMPARE(w.portSelector()->count(), 1);
        QCOMPARE(w.portSelector()->itemText(0), VirtualRadio::portLabel());
        QCOMPARE(w.portSelector()->currentIndex(), -1);
        QCOMPARE(w.selectedPort(), QString());
        const QStringList backupsBefore = writeBackups();
        ModalAnswerer answerer;
        w.action(command)->trigger();
        QVERIFY(answerer.portTexts.isEmpty()); // no confirmation was asked: nothing to confirm
        QCOMPARE(answerer.prompts,
                 QStringList{QStringLiteral(
                     "No serial port was found. Connect the programming cable, then open the "
                     "port list to look again; or choose \"Virtual radio\" in the port list to "
                     "try the program without a radio.")});
        QVERIFY(!w.isTransferRunning());
        QVERIFY(!QFile::exists(VirtualRadio::defaultMemoryFile())); // the Virtual radio never started
        QCOMPARE(writeBackups(), backupsBefore);
    }

    // A window given no port provider lists the system's ports only, and with none says so without
    // naming a port it does not have.
    void withoutProviderOnlyRealPorts()
    {
        MainWindow w;
        listPorts(w, {QStringLiteral("/dev/ttyS0")});
        QCOMPARE(w.portSelector()->count(), 1);
        QCOMPARE(w.portSelector()->findText(VirtualRadio::portLabel()), -1);
        QCOMPARE(w.portLabel(), QStringLiteral("/dev/ttyS0"));
        listPorts(w, QStringList{});
        QCOMPARE(w.portSelector()->count(), 0);
        ModalAnswerer answerer;
        w.read();
        QCOMPARE(answerer.prompts,
                 QStringList{QStringLiteral("No serial port was found. Connect the programming "
                                            "cable, then open the port list to look again.")});
        QVERIFY(!w.isTransferRunning());
    }

    void portChosenAtStart_data()
    {
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("chosen");
        const QStringList two{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB0")};
        QTest::newRow("the first port") << two << QString() << QStringLiteral("/dev/ttyS0");
        QTest::newRow("the last port used")
            << two << QStringLiteral("/dev/ttyUSB0") << QStringLiteral("/dev/ttyUSB0");
        QTest::newRow("the last port used is gone")
            << two << QStringLiteral("/dev/ttyUSB1") << QStringLiteral("/dev/ttyS0");
        // Typed by hand (a pseudo-terminal, a by-id link): not listed, yet still there.
        QTest::newRow("a typed port still there")
            << two << QStringLiteral("/dev/null") << QStringLiteral("/dev/null");
        QTest::newRow("a typed port that has gone")
            << two << QStringLiteral("/dev/pts/NOSUCH") << QStringLiteral("/dev/ttyS0");
        QTest::newRow("no port") << QStringList{} << QStringLiteral("/dev/ttyUSB0") << QString();
    }
    void portChosenAtStart()
    {
        QFETCH(QStringList, ports);
        QFETCH(QString, remembered);
        QFETCH(QString, chosen);
        if (!remembered.isEmpty())
            QSettings().setValue(QStringLiteral("link/lastPort"), remembered);
        MainWindow w(std::make_unique<VirtualRadioPort>());
        listPorts(w, ports);
        QCOMPARE(w.selectedPort(), chosen);
        QCOMPARE(w.portSelector()->itemText(w.portSelector()->count() - 1), VirtualRadio::portLabel());
    }

    // The port of the last transfer that reached a port is chosen at the next start; a port that
    // would not open is not remembered.
    void lastPortUsedIsRemembered()
    {
        PtyRadioServer server(radioWithChannels());
        QVERIFY(server.start());
        const QStringList ports{QStringLiteral("/dev/ttyNOSUCH3"), server.devicePath()};
        {
            MainWindow w;
            listPorts(w, ports);
            QCOMPARE(w.selectedPort(), ports.first());
            w.portSelector()->setCurrentIndex(1);
            ModalAnswerer answerer;
            w.read();
            QVERIFY2(answerer.prompts.isEmpty(), qPrintable(answerer.prompts.join(QLatin1Char('|'))));
        }
        {
            MainWindow w;
            listPorts(w, ports);
            QCOMPARE(w.selectedPort(), server.devicePath());
            w.portSelector()->setCurrentIndex(0); // does not exist
            ModalAnswerer answerer;
            w.read();
            QCOMPARE(answerer.prompts.size(), 1);
        }
        MainWindow w;
        listPorts(w, ports);
        QCOMPARE(w.selectedPort(), server.devicePath());
    }

    // Opening the list looks for ports again; what was chosen or typed stays.
    void portListRefreshesWhenOpened()
    {
        MainWindow w(std::make_unique<VirtualRadioPort>());
        QStringList ports{QStringLiteral("/dev/ttyS0")};
        listPorts(w, ports);
        w.setPortLister([&ports] { return portInfos(ports); });
        w.portSelector()->setEditText(QStringLiteral("/dev/pts/9"));
        ports << QStringLiteral("/dev/ttyUSB0"); // a cable plugged in
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.portSelector()->showPopup();
        QCOMPARE(w.portSelector()->count(), 3);
        QCOMPARE(w.portSelector()->itemText(1), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(w.portSelector()->itemText(2), VirtualRadio::portLabel());
        QCOMPARE(w.selectedPort(), QStringLiteral("/dev/pts/9"));
        w.portSelector()->hidePopup();
    }

    // A port shows its adapter beside its name, and an adapter known for trouble says so; what is
    // opened and remembered is the port's name alone.
    void portsShowTheirAdapters()
    {
        PtyRadioServer server(radioWithChannels());
        QVERIFY(server.start());
        const QString adapter = QStringLiteral("Prolific Technology Inc. USB-Serial Controller (067b:2303)");
        const QString warning = QStringLiteral("Many cables carry a copy of this chip.");
        const QList<SerialPorts::PortInfo> ports{{QStringLiteral("/dev/ttyS0"), {}, {}},
                                                 {server.devicePath(), adapter, warning}};
        QSettings().remove(QStringLiteral("link/lastPort"));
        MainWindow w;
        listPorts(w, ports);
        QComboBox *box = w.portSelector();
        QCOMPARE(box->itemText(0), QStringLiteral("/dev/ttyS0")); // as ever, where nothing is known
        QCOMPARE(box->itemText(1), server.devicePath() + QStringLiteral(" - ") + adapter);
        QCOMPARE(box->itemData(0, Qt::ToolTipRole).toString(), QString());
        QCOMPARE(box->itemData(1, Qt::ToolTipRole).toString(), warning);
        QCOMPARE(w.selectedPort(), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(box->toolTip(), QString());

        box->setCurrentIndex(1);
        QCOMPARE(box->currentText(), server.devicePath() + QStringLiteral(" - ") + adapter);
        QCOMPARE(box->lineEdit()->cursorPosition(), 0); // the name shows, however narrow the box
        QCOMPARE(w.selectedPort(), server.devicePath());
        QCOMPARE(box->toolTip(), warning); // still there once the list is closed
        {
            ModalAnswerer answerer;
            w.read();
            QVERIFY2(answerer.prompts.isEmpty(), qPrintable(answerer.prompts.join(QLatin1Char('|'))));
        }
        QVERIFY(w.statusBar()->currentMessage().contains(server.devicePath()));
        QCOMPARE(QSettings().value(QStringLiteral("link/lastPort")).toString(), server.devicePath());

        // The next start chooses it again.
        MainWindow next;
        listPorts(next, ports);
        QCOMPARE(next.portSelector()->currentIndex(), 1);
        QCOMPARE(next.selectedPort(), server.devicePath());
        // Typed by hand, the port's name is the port too.
        next.portSelector()->setEditText(QStringLiteral("/dev/ttyS0"));
        QCOMPARE(next.selectedPort(), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(next.portSelector()->toolTip(), QString());
    }

    // After every command that worked, the status bar says what was done, where and how fast.
    void successIsReported_data()
    {
        QTest::addColumn<MainWindow::Command>("command");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("Read") << MainWindow::Command::Read << QStringLiteral("Read 135 blocks from %1 in ")
                              << QStringLiteral(" s.");
        QTest::newRow("Write") << MainWindow::Command::Write << QStringLiteral("Wrote 135 blocks to %1 in ")
                               << QStringLiteral("-held.dat.");
        QTest::newRow("On") << MainWindow::Command::FlagOn
                            << QStringLiteral("Wrote the on/off flag On (0x00) to %1 in ")
                            << QStringLiteral(" s.");
        QTest::newRow("OFF") << MainWindow::Command::FlagOff
                             << QStringLiteral("Wrote the on/off flag OFF (0x01) to %1 in ")
                             << QStringLiteral(" s.");
    }
    void successIsReported()
    {
        QFETCH(MainWindow::Command, command);
        QFETCH(QString, start);
        QFETCH(QString, end);
        PtyRadioServer server(radioWithChannels());
        QVERIFY(server.start());
        MainWindow w;
        w.portSelector()->setEditText(server.devicePath());
        ModalAnswerer answerer;
        w.action(command)->trigger();
        QTRY_VERIFY(!w.isTransferRunning());
        QVERIFY2(answerer.prompts.isEmpty(), qPrintable(answerer.prompts.join(QLatin1Char('|'))));
        const QString shown = w.statusBar()->currentMessage();
        QVERIFY2(shown.startsWith(start.arg(server.devicePath())) && shown.endsWith(end), qPrintable(shown));
        if (command == MainWindow::Command::Read || command == MainWindow::Command::Write)
            QCOMPARE(answerer.portTexts, QStringList{QStringLiteral("Port: ") + server.devicePath()});
    }

    // What the radio held is read and kept before every write unless the box is unticked, and the
    // status bar says where; the box is ticked again at the next opening.
    void writeKeepsWhatTheRadioHeld_data()
    {
        QTest::addColumn<bool>("untick");
        QTest::newRow("ticked") << false;
        QTest::newRow("unticked") << true;
    }
    void writeKeepsWhatTheRadioHeld()
    {
        QFETCH(bool, untick);
        const SimulatedRadio before = radioWithChannels();
        PtyRadioServer server(before);
        QVERIFY(server.start());
        MainWindow w;
        prepareChannelTwo(w, server);
        // The job log records the write with who did it and for whom.
        JobCommands::setOperatorName(QStringLiteral("Li Wei"));
        LicenceProfile licence;
        licence.customer = QStringLiteral("港口出租车");
        licence.number = QStringLiteral("L-77");
        w.store()->setLicence(licence);
        const QString log = JobCommands::logPath();
        const qsizetype loggedBefore = JobLog::load(log).value.entries.size();
        const QDir backups(Backups::defaultFolder());
        const QStringList heldBefore = backups.entryList({QStringLiteral("*-held.dat")});
        bool tickedAtOpening = false;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<TransferDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog->isBusy() || !dialog->sureButton()->isEnabled())
                return;
            auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("backupRead"));
            QVERIFY(box);
            QCOMPARE(box->text(), QStringLiteral("Keep what the radio held"));
            tickedAtOpening = box->isChecked();
            if (untick)
                QTest::mouseClick(box, Qt::LeftButton);
            dialog->sureButton()->click();
        });
        user.start(10);
        w.write();
        QTRY_VERIFY(!w.isTransferRunning());
        QVERIFY(tickedAtOpening);
        QStringList held = backups.entryList({QStringLiteral("*-held.dat")});
        held.removeIf([&heldBefore](const QString &name) { return heldBefore.contains(name); });
        const QString shown = w.statusBar()->currentMessage();
        QVERIFY2(shown.startsWith(QStringLiteral("Wrote 135 blocks")), qPrintable(shown));
        const Result<JobLog::Read> logged = JobLog::load(log);
        QVERIFY2(logged.ok(), qPrintable(logged.error));
        QCOMPARE(logged.value.entries.size(), loggedBefore + 1);
        const JobLog::Entry &entry = logged.value.entries.last();
        QCOMPARE(entry.job.operatorName, QStringLiteral("Li Wei"));
        QCOMPARE(entry.job.customer, QStringLiteral("港口出租车"));
        QCOMPARE(entry.job.licence, QStringLiteral("L-77"));
        QCOMPARE(entry.job.planSha256, JobRecorder::sha256(encodeImage(w.store()->document()).value));
        QCOMPARE(entry.radio.port, server.devicePath());
        QCOMPARE(entry.radio.result, QStringLiteral("ok"));
        QVERIFY(entry.radio.checked);
        if (untick) {
            QVERIFY(entry.radio.beforeSha256.isEmpty());
            QVERIFY(entry.radio.beforeBackup.isEmpty());
            QVERIFY(held.isEmpty());
            QVERIFY2(shown.endsWith(QStringLiteral("checked: the radio holds what was written.")),
                     qPrintable(shown));
            return;
        }
        QCOMPARE(held.size(), 1);
        QFile file(backups.filePath(held.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before.datBytes());
        QCOMPARE(entry.radio.beforeBackup, file.fileName());
        QCOMPARE(entry.radio.beforeSha256,
                 QString::fromLatin1(
                     QCryptographicHash::hash(before.datBytes(), QCryptographicHash::Sha256).toHex()));
        QVERIFY2(shown.endsWith(QStringLiteral(" What the radio held before is kept in %1.")
                                    .arg(QDir::toNativeSeparators(file.fileName()))),
                 qPrintable(shown));
        QCOMPARE(w.statusBar()->toolTip(), shown); // whole, however narrow the window
    }

    // Every failed command leaves its message in the status bar, in one line, after its prompt;
    // a line lost under a write says what happened to the port, and where the way back is kept.
    void failureLeavesAStatusLine_data()
    {
        QTest::addColumn<MainWindow::Command>("command");
        QTest::addColumn<SimulatedRadio::Faults>("faults");
        QTest::addColumn<QString>("start");
        SimulatedRadio::Faults silent;
        silent.noWakeAnswer = true;
        QTest::newRow("Read, silent radio")
            << MainWindow::Command::Read << silent
            << QStringLiteral("Read frequency abnormal! No answer from the radio on %1.");
        QTest::newRow("Write, silent radio")
            << MainWindow::Command::Write << silent
            << QStringLiteral("Write frequency abnormal! No answer from the radio on %1.");
        QTest::newRow("OFF, silent radio") << MainWindow::Command::FlagOff << silent
                                           << QStringLiteral("Abnormal! No answer from the radio on %1.");
        SimulatedRadio::Faults pulled;
        // The radio read first, then 41 frames: the line ends with the 41st's acknowledgement, which
        // the simulated line hands over with the hang-up, so that frame is not known to be written.
        pulled.hangUpAfter = BlockMap::kBlockCount + 41;
        QTest::newRow("Write, cable pulled")
            << MainWindow::Command::Write << pulled
            << QStringLiteral(
                   "Write frequency abnormal! The connection to %1 was lost: the port is gone (its USB "
                   "cable or adapter was unplugged, or the program serving it ended). 40 of 135 blocks "
                   "were written: the radio is partly written. Write it again. Plug the cable in again, "
                   "choose its port and try again. What the radio held before is kept in ");
    }
    void failureLeavesAStatusLine()
    {
        QFETCH(MainWindow::Command, command);
        QFETCH(SimulatedRadio::Faults, faults);
        QFETCH(QString, start);
        FaultyRadioWindow radio(faults);
        MainWindow &w = radio.window;
        w.statusBar()->showMessage(QStringLiteral("an earlier account"));
        ModalAnswerer answerer;
        w.action(command)->trigger();
        QTRY_VERIFY(!w.isTransferRunning());
        QTRY_COMPARE(answerer.prompts.size(), 1);
        const QString shown = w.statusBar()->currentMessage();
        QCOMPARE(shown, QString(answerer.prompts.first()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        QVERIFY2(shown.startsWith(start.arg(radio.port)), qPrintable(shown));
    }

    // A write is backed up once the radio has answered, not before: a port that is not there or a
    // radio that does not answer leave no backup of a write that never happened.
    void writeBackupOnlyOnceTheRadioAnswered_data()
    {
        QTest::addColumn<bool>("portExists");
        QTest::addColumn<bool>("radioAnswers");
        QTest::addColumn<int>("backups");
        QTest::newRow("a radio that answers") << true << true << 1;
        QTest::newRow("a silent radio") << true << false << 0;
        QTest::newRow("no such port") << false << true << 0;
    }
    void writeBackupOnlyOnceTheRadioAnswered()
    {
        QFETCH(bool, portExists);
        QFETCH(bool, radioAnswers);
        QFETCH(int, backups);
        SimulatedRadio::Faults faults;
        faults.noWakeAnswer = !radioAnswers;
        FaultyRadioWindow radio(faults, portExists);
        MainWindow &w = radio.window;
        const QStringList before = writeBackups();
        ModalAnswerer answerer;
        w.write();
        QCOMPARE(writeBackups().size(), before.size() + backups);
        QCOMPARE(answerer.prompts.size(), backups == 1 ? 0 : 1);
    }

    // A backups folder that cannot be made is reported; the write itself goes on.
    void backupFolderThatCannotBeMade()
    {
        const QString folder = Backups::defaultFolder();
        QDir(folder).removeRecursively();
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile blocker(folder); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        MainWindow w;
        prepareChannelTwo(w, server);
        ModalAnswerer answerer;
        w.write();
        QFile::remove(folder);
        QCOMPARE(answerer.messages,
                 QStringList{
                     QStringLiteral("The backup of this image could not be kept: the folder %1 could not be "
                                    "made (a file of that name is in the way).")
                         .arg(QDir::toNativeSeparators(folder))});
        QVERIFY(answerer.prompts.isEmpty());
        QCOMPARE(HexText::fromBytes(server.memory(BlockMap::address(1)).left(4)), QStringLiteral("00DE03F0"));
        QVERIFY(w.statusBar()->currentMessage().contains(QStringLiteral("checked")));
    }

    // Closing while the On/OFF flag is being written waits for it; the window goes once it is done.
    void closingWaitsForARunningCommand()
    {
        PtyRadioServer server(SimulatedRadio{}); // at the line's speed: the write takes a while
        QVERIFY(server.start());
        auto *w = new MainWindow;
        w->portSelector()->setEditText(server.devicePath());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->action(MainWindow::Command::FlagOff)->trigger();
        QVERIFY(w->isTransferRunning());
        QVERIFY(!w->close()); // not yet
        QVERIFY(w->isVisible());
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(!w->isTransferRunning());
        QCOMPARE(server.flag(), quint8(0x01));
        delete w;
    }

    // A window destroyed with a command running (the program ended another way) waits for it
    // instead of destroying its thread under it.
    void destroyingWaitsForARunningCommand()
    {
        PtyRadioServer server(SimulatedRadio{});
        QVERIFY(server.start());
        auto *w = new MainWindow;
        w->portSelector()->setEditText(server.devicePath());
        w->action(MainWindow::Command::FlagOn)->trigger();
        QVERIFY(w->isTransferRunning());
        delete w;
        QCOMPARE(server.flag(), quint8(0x00));
    }
};

QTEST_MAIN(TestTransfers)
#include "tst_transfers.moc"
