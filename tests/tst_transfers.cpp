// Read, write and the flag write from the main window, against the simulated radio on a
// pseudo-terminal: the dialogs, the prompts, and what reaches the editor and the radio.
#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "codec/xiepin.h"
#include "editor/documentstore.h"
#include "editor/mainwindow.h"
#include "editor/promptdialog.h"
#include "editor/transferdialog.h"
#include "sim/ptyradioserver.h"
#include "sim/virtualradio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QSettings>
#include <QStandardPaths>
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
        if (auto *dialog = qobject_cast<TransferDialog *>(modal)) {
            if (!m_pressed) {
                m_pressed = true;
                dialog->sureButton()->click();
            } else if (cancelAfterPrompt && !prompts.isEmpty() && !dialog->isBusy()) {
                dialog->reject();
            }
        }
    }
    QTimer m_timer;
    bool m_pressed = false;
};

SimulatedRadio radioWithChannels()
{
    RadioDocument doc = RadioDocument::startup();
    doc.channels.setText(1, ChannelColumn::Receive, QStringLiteral("438.50000"));
    doc.channels.setText(1, ChannelColumn::Transmit, QStringLiteral("430.10000"));
    doc.dualToneGroups[4] = QStringLiteral("999");
    SimulatedRadio radio(SimulatedRadio::Timing::fast());
    const QStringList records = Xiepin::xiepin_shuju(doc).text.split(QLatin1Char(','));
    for (int i = 0; i < records.size(); ++i)
        radio.setMemory(BlockMap::address(i), HexText::toBytes(records.at(i).mid(BlockMap::kHeadDigits)));
    return radio;
}

} // namespace

class TestTransfers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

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
        QCOMPARE(doc.dualToneGroups[4], QStringLiteral("999"));
        QVERIFY(!w.store()->isModified());
        QCOMPARE(w.store()->undoStack()->undoText(), QStringLiteral("Read from radio"));
        w.store()->undoStack()->undo(); // undoing a read gives back exactly what was there
        QVERIFY(w.store()->document() == RadioDocument::startup());
    }

    void failedReadChangesNothing_data()
    {
        QTest::addColumn<SimulatedRadio::Faults>("faults");
        SimulatedRadio::Faults f;
        f.noWakeAnswer = true;
        QTest::newRow("silent radio") << f;
        f = {};
        f.silentAfter = 100;
        QTest::newRow("stops half-way") << f;
        f = {};
        f.hangUpAfter = 50;
        QTest::newRow("cable pulled") << f;
    }
    void failedReadChangesNothing()
    {
        QFETCH(SimulatedRadio::Faults, faults);
        SimulatedRadio radio = radioWithChannels();
        radio.setFaults(faults);
        PtyRadioServer server(radio);
        QVERIFY(server.start());
        MainWindow w;
        w.portSelector()->setEditText(server.devicePath());
        ModalAnswerer answerer;
        w.read();
        QCOMPARE(answerer.prompts, QStringList{QStringLiteral("Read frequency abnormal!")});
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
        QCOMPARE(answerer.prompts, QStringList{QStringLiteral("Reading was cancelled; nothing was changed.")});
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
        QCOMPARE(answerer.prompts, QStringList{QStringLiteral("The port is already in use, please select again!")});
        QVERIFY(w.store()->document() == RadioDocument::startup());
        QCOMPARE(server.bytesToRadio(), QByteArray()); // no byte reached the radio
    }

    void writeStoresTheEditor()
    {
        PtyRadioServer server(SimulatedRadio(SimulatedRadio::Timing::fast()));
        QVERIFY(server.start());
        MainWindow w;
        RadioDocument doc = w.store()->document();
        doc.channels.setText(2, ChannelColumn::Receive, QStringLiteral("145.50000"));
        w.store()->replaceDocument(doc, QStringLiteral("fixture"));
        w.portSelector()->setEditText(server.devicePath());
        ModalAnswerer answerer;
        w.write();
        QVERIFY2(answerer.prompts.isEmpty(), qPrintable(answerer.prompts.join(QLatin1Char('|'))));
        // 145.5 MHz is 14550000 counts of 10 Hz.
        QCOMPARE(HexText::fromBytes(server.memory(BlockMap::address(1)).left(4)), QStringLiteral("00DE03F0"));
        QVERIFY(w.store()->document() == doc); // writing changes nothing in the editor
    }

    void virtualRadioKeepsWhatWasWritten()
    {
        QFile::remove(VirtualRadio::defaultMemoryFile());
        RadioDocument doc = RadioDocument::startup();
        doc.channels.setText(9, ChannelColumn::Receive, QStringLiteral("433.92500"));
        doc.channels.setText(9, ChannelColumn::Decode, QStringLiteral("0FF"));
        doc.channels.setText(9, ChannelColumn::Encode, QStringLiteral("0FF"));
        {
            MainWindow w;
            const int virtualEntry = w.portSelector()->findText(VirtualRadio::portLabel());
            QCOMPARE(virtualEntry, w.portSelector()->count() - 1); // at the end of the list
            w.portSelector()->setCurrentIndex(virtualEntry);
            w.store()->replaceDocument(doc, QStringLiteral("fixture"));
            ModalAnswerer answerer;
            w.write();
            QVERIFY2(answerer.prompts.isEmpty(), qPrintable(answerer.prompts.join(QLatin1Char('|'))));
        }
        // Another start of the program reads the same channels back.
        MainWindow w;
        w.portSelector()->setCurrentIndex(w.portSelector()->findText(VirtualRadio::portLabel()));
        ModalAnswerer answerer;
        w.read();
        QVERIFY(answerer.prompts.isEmpty());
        QVERIFY(w.store()->document() == doc);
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
        // The write went through without the check: the radio got frames to store, no read request.
        const QByteArray toRadio = server.bytesToRadio();
        QVERIFY(toRadio.contains(QByteArrayLiteral("W\x04\x00\x10")));
        QVERIFY(!toRadio.contains(QByteArrayLiteral("R\x04\x00\x10")));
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
};

QTEST_MAIN(TestTransfers)
#include "tst_transfers.moc"
