// The programming link, and the writes the transfer service builds on it, against the simulated
// radio: what goes on the wire, byte for byte, and what every fault does. A few transfers run on a real
// pseudo-terminal through the same QSerialPort code a cable uses; the rest, and every rule about waiting, run
// at the line's speed on the test's clock.
#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "codec/imageencoder.h"
#include "codec/radiodocument.h"
#include "link/radiolink.h"
#include "simulatedtransport.h"
#include "transfer/radiowriter.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>

// Windows has neither pseudo-terminals nor QSerialPort: there the link runs against the fake
// transport only.
#ifndef Q_OS_WIN
#include "link/serialtransport.h"
#include "sim/ptyradioserver.h"

#include <QSerialPort>
#endif

namespace {

using Faults = SimulatedRadio::Faults;

// A radio whose every block holds something different, so that a block read from the wrong
// address or put into the wrong record shows.
SimulatedRadio filledRadio(const SimulatedRadio::Timing &timing = SimulatedRadio::Timing::fast())
{
    SimulatedRadio radio(timing);
    for (int index = 0; index < BlockMap::kBlockCount; ++index) {
        QByteArray block(BlockMap::kBlockBytes, 0);
        for (int b = 0; b < BlockMap::kBlockBytes; ++b)
            block[b] = static_cast<char>((index * 7 + b) & 0xFF);
        radio.setMemory(BlockMap::address(index), block);
    }
    return radio;
}

QString expectedRecord(const SimulatedRadio &radio, int index)
{
    return BlockMap::writeHead(index) + HexText::fromBytes(radio.memory(BlockMap::address(index)));
}

// An image whose blocks differ from an erased radio.
RadioImage richImage()
{
    RadioDocument doc = RadioDocument::startup();
    for (int row = 1; row <= kChannelCount; ++row)
        doc.channels.setText(row, ChannelColumn::Receive, QStringLiteral("%1.12500").arg(400 + row));
    doc.dtmfGroups[0] = QStringLiteral("123");
    return encodeImage(doc).value;
}

enum class Command { Read, Write, WriteUnchecked, WriteReadFirst, Flag };

// One command on a link, as the front ends run it.
LinkResult run(RadioLink &link, const RadioWriteOptions &write, Command command,
               const QString &port = QStringLiteral("COM9"))
{
    RadioImage image;
    switch (command) {
    case Command::Read:
        return link.readImage(port, &image);
    case Command::Write:
    case Command::WriteUnchecked:
    case Command::WriteReadFirst:
        return RadioWriter(link, write).write(port, richImage());
    case Command::Flag:
        return link.writeFlag(port, 0x01);
    }
    return {};
}

// The write on its own. The read a write starts with unless told not to is a read, pinned by the
// read's own cases; where it goes and what it costs are pinned in backupReadComesFirst.
RadioWriteOptions writeAlone(RadioWriteOptions options = {})
{
    options.backupRead = false;
    return options;
}

RadioWriteOptions optionsFor(Command command)
{
    RadioWriteOptions options = command == Command::WriteReadFirst ? RadioWriteOptions{} : writeAlone();
    options.verifyWrite = command != Command::WriteUnchecked;
    return options;
}

// The simulated radio at the real line speed, on the test's clock.
struct VirtualLine {
    SimulatedRadio radio;
    VirtualClock clock;
    SimulatedTransport transport{radio, clock};
    RadioLink link;
    RadioWriter writer;
    explicit VirtualLine(const SimulatedRadio &r = filledRadio(SimulatedRadio::Timing{}),
                         RadioWriteOptions options = writeAlone(), LinkOptions pacing = {})
        : radio(r), link(transport, pacing), writer(link, options)
    {
        link.setClock(&clock);
    }
};

// The seconds an account of a transfer gives.
double secondsIn(const QString &summary)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(" in (\\d+\\.\\d) s")).match(summary);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

#ifndef Q_OS_WIN
struct Server {
    PtyRadioServer server;
    explicit Server(const SimulatedRadio &radio) : server(radio)
    {
        if (const Status started = server.start(); !started.ok())
            qFatal("cannot start the simulated radio: %s", qPrintable(started.error));
    }
    QString port() const { return server.devicePath(); }
};
#endif

} // namespace

class TestRadioLink : public QObject {
    Q_OBJECT
private slots:
#ifndef Q_OS_WIN
    void readsEveryBlockInOrder()
    {
        const SimulatedRadio radio = filledRadio();
        Server s(radio);
        SerialTransport transport;
        RadioLink link(transport);
        QList<int> progress;
        link.setProgress([&](int done, int) { progress << done; });
        RadioImage image = RadioImage::fromRecords({});
        const LinkResult result = link.readImage(s.port(), &image);
        const QStringList records = image.records();
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(records.size(), BlockMap::kBlockCount);
        for (int index = 0; index < BlockMap::kBlockCount; ++index)
            QCOMPARE(records.at(index), expectedRecord(radio, index));
        QCOMPARE(progress.last(), BlockMap::kBlockCount);
        QVERIFY(!transport.isOpen());

        // On the wire: the wake bytes, then the 135 read requests in block order.
        QVERIFY(s.server.waitForBytesToRadio(8 + 135 * 4, 2000));
        QByteArray expected = QByteArray::fromHex("9082378809084676");
        for (int index = 0; index < BlockMap::kBlockCount; ++index)
            expected += HexText::toBytes(BlockMap::readRequest(index));
        QCOMPARE(s.server.bytesToRadio().toHex(' '), expected.toHex(' '));
        QVERIFY(s.server.bytesToRadio().mid(8, 4) == QByteArray::fromHex("52040010"));
        QVERIFY(s.server.bytesToRadio().right(4) == QByteArray::fromHex("5203F010"));
    }

    void writesEveryBlockAndChecksIt()
    {
        Server s(SimulatedRadio(SimulatedRadio::Timing::fast()));
        const RadioImage image = richImage();
        SerialTransport transport;
        RadioLink link(transport);
        const LinkResult result = RadioWriter(link, writeAlone()).write(s.port(), image);
        QVERIFY2(result.ok(), qPrintable(result.message));
        const QStringList records = image.records();
        for (int index = 0; index < BlockMap::kBlockCount; ++index) {
            QCOMPARE(HexText::fromBytes(s.server.memory(BlockMap::address(index))),
                     records.at(index).mid(BlockMap::kHeadDigits));
        }
        // The first frame after the wake is channel 1, the last the second frequency-mode block.
        const QByteArray wire = s.server.bytesToRadio();
        QCOMPARE(wire.mid(8, 20), HexText::toBytes(records.first()));
        QCOMPARE(wire.mid(8 + 134 * 20, 20), HexText::toBytes(records.last()));
        QVERIFY(wire.mid(8 + 134 * 20, 4) == QByteArray::fromHex("5703F010"));
        // Then the read-back: a new wake and the 135 requests.
        QCOMPARE(wire.mid(8 + 135 * 20, 8), QByteArray::fromHex("9082378809084676"));
    }

    void flagWriteBytes_data()
    {
        QTest::addColumn<quint8>("value");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("On") << quint8(0x00)
                            << QByteArray::fromHex("7036401882896378"
                                                   "5702400100"
                                                   "45"
                                                   "3179280337075470");
        QTest::newRow("OFF") << quint8(0x01)
                             << QByteArray::fromHex("7036401882896378"
                                                    "5702400101"
                                                    "45"
                                                    "3179280337075470");
    }
    void flagWriteBytes()
    {
        QFETCH(quint8, value);
        QFETCH(QByteArray, wire);
        Server s(SimulatedRadio(SimulatedRadio::Timing::fast()));
        SerialTransport transport;
        RadioLink link(transport);
        const LinkResult result = link.writeFlag(s.port(), value);
        QVERIFY2(result.ok(), qPrintable(result.message));
        QVERIFY(s.server.waitForBytesToRadio(wire.size(), 2000));
        QCOMPARE(s.server.bytesToRadio().toHex(' '), wire.toHex(' '));
        QCOMPARE(s.server.flag(), value);
    }

#endif

    void flagWriteWithoutAnswer()
    {
        Faults deaf;
        deaf.noWakeAnswer = true;
        VirtualLine line(SimulatedRadio(SimulatedRadio::Timing{}, deaf));
        const LinkResult result = line.link.writeFlag(QStringLiteral("COM9"), 0x01);
        QCOMPARE(result.message, QStringLiteral("Abnormal!"));
        QCOMPARE(line.transport.sent(), QByteArray::fromHex("7036401882896378")); // nothing more
        QCOMPARE(line.radio.flag(), quint8(0xFF));
    }

    // Every fault of a read: the message, and the proof that nothing was handed out.
    void readFaults_data()
    {
        QTest::addColumn<Faults>("faults");
        QTest::addColumn<bool>("succeeds");
        Faults f;
        f.noWakeAnswer = true;
        QTest::newRow("no answer to the wake") << f << false;
        f = {};
        f.nakFirst = true;
        QTest::newRow("0x15 before 0x06") << f << false;
        f = {};
        f.lateAckMs = 250;
        QTest::newRow("late acknowledgement within 350 ms") << f << true;
        f = {};
        f.lateAckMs = 450;
        QTest::newRow("acknowledgement too late") << f << false;
        f = {};
        f.silentAfter = 60;
        QTest::newRow("silent after block 60") << f << false;
        f = {};
        f.longAnswerAt = 0x0400;
        QTest::newRow("21 bytes, every time") << f << false;
        f.addressFaultTimes = 2;
        QTest::newRow("21 bytes twice, then right") << f << true;
        f = {};
        // The last block has no next answer to show its extra byte: it is waited for.
        f.longAnswerAt = 0x03F0;
        QTest::newRow("21 bytes from the last block, every time") << f << false;
        f.addressFaultTimes = 1;
        QTest::newRow("21 bytes from the last block once") << f << true;
        f = {};
        f.wrongHeaderAt = 0x0340;
        QTest::newRow("wrong header, every time") << f << false;
        f.addressFaultTimes = 1;
        QTest::newRow("wrong header once") << f << true;
        f = {};
        f.hangUpAfter = 20;
        QTest::newRow("line closed after block 20") << f << false;
        f = {};
        f.garbageSeed = 7;
        QTest::newRow("garbage after every answer") << f << false;
    }
    void readFaults()
    {
        QFETCH(Faults, faults);
        QFETCH(bool, succeeds);
        SimulatedRadio radio = filledRadio();
        radio.setFaults(faults);
        VirtualLine line(radio);
        RadioImage image = RadioImage::fromRecords({QStringLiteral("untouched")});
        const LinkResult result = line.link.readImage(QStringLiteral("COM9"), &image);
        const QStringList records = image.records();
        QVERIFY(!line.transport.isOpen());
        if (succeeds) {
            QVERIFY2(result.ok(), qPrintable(result.message));
            QCOMPARE(records.size(), BlockMap::kBlockCount);
            QCOMPARE(records.first(), expectedRecord(radio, 0));
            QCOMPARE(records.at(132), expectedRecord(radio, 132));
        } else {
            QCOMPARE(result.status, LinkResult::Failed);
            QCOMPARE(result.message, QStringLiteral("Read frequency abnormal!"));
            QCOMPARE(records, QStringList{QStringLiteral("untouched")});
        }
    }

    void writeFaults_data()
    {
        QTest::addColumn<Faults>("faults");
        QTest::addColumn<LinkResult::Cause>("cause");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<int>("differing"); // blocks the check found differing
        Faults f;
        f.noWakeAnswer = true;
        QTest::newRow("no answer to the wake")
            << f << LinkResult::Cause::NoAnswer << QStringLiteral("No answer from the radio") << 0;
        f = {};
        f.ignoreWrites = true;
        // Blocks 129 to 131 (empty groups) already match an erased radio; the other 132 do not.
        QTest::newRow("radio ignores writes")
            << f << LinkResult::Cause::Differs
            << QStringLiteral("132 of 135 blocks differ from what was written.") << 132;
        f = {};
        f.stuckAt = BlockMap::address(77);
        QTest::newRow("one block not kept")
            << f << LinkResult::Cause::Differs
            << QStringLiteral("1 of 135 blocks differ from what was written.") << 1;
        f = {};
        f.silentAfter = 50;
        QTest::newRow("radio stops answering while it is read first")
            << f << LinkResult::Cause::BlockFailed
            << QStringLiteral(
                   "Block 51 of 135 could not be read from COM9 to keep what it holds before writing. "
                   "Check the cable and that the radio is switched on, then write again. Nothing was "
                   "written.")
            << 0;
        // The 135 reads of what the radio held come first, then the frames; the 41st frame's answer
        // is the line's last, so 40 blocks are known written.
        f = {};
        f.hangUpAfter = BlockMap::kBlockCount + 41;
        QTest::newRow("line closed after block 40")
            << f << LinkResult::Cause::LineLost
            << QStringLiteral(
                   "the port is gone (its USB cable or adapter was unplugged, or the program serving "
                   "it ended). 40 of 135 blocks were written: the radio is partly written.")
            << 0;
    }
    void writeFaults()
    {
        QFETCH(Faults, faults);
        QFETCH(LinkResult::Cause, cause);
        QFETCH(QString, detail);
        QFETCH(int, differing);
        // As a user writes: the radio read first.
        VirtualLine line(SimulatedRadio(SimulatedRadio::Timing{}, faults), RadioWriteOptions{});
        // A closed line shows as a USB cable pulled out.
        line.transport.hangUpFault = Transport::LineFault::Gone;
        const LinkResult result = line.writer.write(QStringLiteral("COM9"), richImage());
        const bool leftOpen = line.transport.isOpen();
        QCOMPARE(result.status, LinkResult::Failed);
        QCOMPARE(result.message, QStringLiteral("Write frequency abnormal!"));
        QCOMPARE(result.cause, cause);
        QVERIFY2(result.detail.contains(detail), qPrintable(result.detail));
        if (cause == LinkResult::Cause::Differs) {
            QVERIFY2(result.detail.startsWith(detail), qPrintable(result.detail));
            QCOMPARE(result.differingBlocks, differing);
            QVERIFY(!result.checked);
        }
        QVERIFY(!leftOpen);
    }

    void writeWithoutVerifyTrustsTheRadio()
    {
        Faults f;
        f.ignoreWrites = true;
        VirtualLine line(SimulatedRadio(SimulatedRadio::Timing{}, f), writeAlone({.verifyWrite = false}));
        QVERIFY(line.writer.write(QStringLiteral("COM9"), richImage()).ok());
        // No read-back: after the 135 frames nothing more went out.
        QCOMPARE(line.transport.sent().size(), 8 + 135 * 20);
    }

#ifndef Q_OS_WIN
    void portProblems()
    {
        SerialTransport transport;
        RadioLink link(transport);
        RadioImage image = RadioImage::fromRecords({});
        const LinkResult missing = link.readImage(QStringLiteral("/dev/does-not-exist"), &image);
        QCOMPARE(missing.status, LinkResult::Failed);
        QCOMPARE(missing.message, QStringLiteral("Read frequency abnormal!"));
        QCOMPARE(missing.cause, LinkResult::Cause::NoSuchPort);
        QCOMPARE(missing.text(),
                 QStringLiteral("Read frequency abnormal!\nThere is no port /dev/does-not-exist. Check "
                                "the name, or plug in the programming cable and choose its port again."));
        // A device that is no terminal: the system would only say "Inappropriate ioctl for device".
        const LinkResult notSerial = link.readImage(QStringLiteral("/dev/null"), &image);
        QCOMPARE(notSerial.cause, LinkResult::Cause::NotSerial);
        QVERIFY2(notSerial.detail.startsWith(QStringLiteral("/dev/null is not a serial port")),
                 qPrintable(notSerial.detail));
        QVERIFY(!notSerial.portOpened());
        const LinkResult none = link.readImage(QString(), &image);
        QCOMPARE(none.status, LinkResult::Failed);
        QVERIFY(image.records().isEmpty());
    }

#endif

    void cancelStopsAtTheNextBlock_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    void cancelStopsAtTheNextBlock()
    {
        QFETCH(bool, writing);
        VirtualLine line;
        std::atomic_bool cancel = false;
        line.link.setCancelFlag(&cancel);
        line.link.setProgress([&](int done, int) {
            if (done == 10)
                cancel = true;
        });
        RadioImage image = RadioImage::fromRecords({});
        const LinkResult result = writing ? line.writer.write(QStringLiteral("COM9"), richImage())
                                          : line.link.readImage(QStringLiteral("COM9"), &image);
        const QStringList records = image.records();
        QCOMPARE(result.status, LinkResult::Cancelled);
        QVERIFY(records.isEmpty());
        QVERIFY(
            result.message.contains(writing ? QStringLiteral("partly written") : QStringLiteral("nothing")));
        QCOMPARE(result.cause, LinkResult::Cause::Cancelled);
        QVERIFY(!line.transport.isOpen());
        // Not one request or frame after the tenth block.
        QCOMPARE(line.transport.sent().size(), 8 + 10 * (writing ? 20 : 4));
    }

    // The original rhythm for radios that need it: a fixed 70 ms after every frame.
    void fixedPacingReadsTheSame()
    {
        const SimulatedRadio radio = filledRadio(SimulatedRadio::Timing{});
        VirtualLine line(radio, RadioWriteOptions{.verifyWrite = false}, LinkOptions{Pacing::Fixed});
        RadioImage image = RadioImage::fromRecords({});
        const LinkResult result = line.link.readImage(QStringLiteral("COM9"), &image);
        const QStringList records = image.records();
        QVERIFY2(result.ok(), qPrintable(result.message));
        QVERIFY(line.clock.nowMs() >= BlockMap::kBlockCount * 70); // it waited
        QCOMPARE(records.at(128), expectedRecord(radio, 128));
        QCOMPARE(records.last(), expectedRecord(radio, 134));
    }

    // One transfer at the real line speed, as a radio on a cable would pace it.
    void pacedReadAndWrite()
    {
        VirtualLine line(SimulatedRadio{});
        const RadioImage image = richImage();
        const LinkResult written = line.writer.write(QStringLiteral("COM9"), image);
        QVERIFY2(written.ok(), qPrintable(written.message));
        RadioImage readBack = RadioImage::fromRecords({});
        const LinkResult read = line.link.readImage(QStringLiteral("COM9"), &readBack);
        const QStringList records = readBack.records();
        QVERIFY2(read.ok(), qPrintable(read.message));
        QCOMPARE(records.join(QLatin1Char(',')), image.text());
    }

#ifndef Q_OS_WIN
    // QSerialPort calls a port another program holds and a device this user may not open both a
    // permission error; only the second is the user's to mend.
    void classifiesOpenErrors_data()
    {
        QTest::addColumn<QSerialPort::SerialPortError>("error");
        QTest::addColumn<bool>("userMayUse");
        QTest::addColumn<Transport::OpenStatus>("status");
        QTest::newRow("no such device")
            << QSerialPort::DeviceNotFoundError << true << Transport::OpenStatus::NotFound;
        QTest::newRow("locked by another program")
            << QSerialPort::PermissionError << true << Transport::OpenStatus::InUse;
        QTest::newRow("not in the dialout group")
            << QSerialPort::PermissionError << false << Transport::OpenStatus::PermissionDenied;
        QTest::newRow("not a terminal")
            << QSerialPort::UnsupportedOperationError << true << Transport::OpenStatus::NotSerial;
        QTest::newRow("gone while opening")
            << QSerialPort::ResourceError << true << Transport::OpenStatus::Failed;
    }
    void classifiesOpenErrors()
    {
        QFETCH(QSerialPort::SerialPortError, error);
        QFETCH(bool, userMayUse);
        QFETCH(Transport::OpenStatus, status);
        QCOMPARE(SerialTransport::classifyOpenError(error, userMayUse), status);
    }

#endif

    // Every way a port fails to open keeps the radio's own words and adds the cause and the way
    // out; nothing reaches the line.
    void openFailuresSayWhy_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<Transport::OpenStatus>("open");
        QTest::addColumn<LinkResult::Status>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<LinkResult::Cause>("cause");
        QTest::addColumn<QString>("advice");
        QTest::newRow("read, no such port")
            << Command::Read << Transport::OpenStatus::NotFound << LinkResult::Failed
            << QStringLiteral("Read frequency abnormal!") << LinkResult::Cause::NoSuchPort
            << QStringLiteral("There is no port COM9. Check the name");
        QTest::newRow("write, permission denied")
            << Command::Write << Transport::OpenStatus::PermissionDenied << LinkResult::Failed
            << QStringLiteral("Write frequency abnormal!") << LinkResult::Cause::PermissionDenied
#ifdef Q_OS_LINUX
            << QStringLiteral(
                   "this user may not open COM9. Add yourself to the dialout group with \"sudo adduser "
                   "$USER dialout\", then log out and in again.");
#else
            << QStringLiteral("this user may not open COM9. Ask the administrator for access to the port.");
#endif
        QTest::newRow("flag, in use")
            << Command::Flag << Transport::OpenStatus::InUse << LinkResult::PortInUse
            << QStringLiteral("The port is already in use, please select again!") << LinkResult::Cause::InUse
            << QStringLiteral(
                   "COM9 is in use by another program. Close that program, or choose another port.");
#ifdef Q_OS_LINUX
        QTest::newRow("write, in use: a modem manager probing")
            << Command::Write << Transport::OpenStatus::InUse << LinkResult::PortInUse
            << QStringLiteral("The port is already in use, please select again!") << LinkResult::Cause::InUse
            << QStringLiteral(
                   "probed by ModemManager for a few seconds: wait and try again, or keep ModemManager "
                   "away from the cable with a udev rule that sets ID_MM_DEVICE_IGNORE=1");
#endif
        QTest::newRow("read, port in use")
            << Command::Read << Transport::OpenStatus::InUse << LinkResult::PortInUse
            << QStringLiteral("The port is already in use, please select again!") << LinkResult::Cause::InUse
            << QStringLiteral("in use by another program");
        QTest::newRow("write, not a serial port")
            << Command::Write << Transport::OpenStatus::NotSerial << LinkResult::Failed
            << QStringLiteral("Write frequency abnormal!") << LinkResult::Cause::NotSerial
            << QStringLiteral(
                   "COM9 is not a serial port (a console or a plain file, say). Choose the port of the "
                   "programming cable.");
        QTest::newRow("flag, other failure")
            << Command::Flag << Transport::OpenStatus::Failed << LinkResult::Failed
            << QStringLiteral("Abnormal!") << LinkResult::Cause::PortError
            << QStringLiteral("COM9 could not be opened (Inappropriate ioctl for device).");
    }
    void openFailuresSayWhy()
    {
        QFETCH(Command, command);
        QFETCH(Transport::OpenStatus, open);
        QFETCH(LinkResult::Status, status);
        QFETCH(QString, message);
        QFETCH(LinkResult::Cause, cause);
        QFETCH(QString, advice);
        VirtualLine line;
        line.transport.openStatus = open;
        line.transport.openError = QStringLiteral("Inappropriate ioctl for device");
        const LinkResult result = run(line.link, line.writer.options(), command);
        QCOMPARE(result.status, status);
        QCOMPARE(result.message, message);
        QCOMPARE(result.cause, cause);
        QVERIFY2(result.detail.contains(advice), qPrintable(result.detail));
        QVERIFY(result.text().startsWith(message + QLatin1Char('\n')));
        QVERIFY(!result.portOpened());
        QCOMPARE(line.transport.sent(), QByteArray());
    }

    // A radio that does not answer, refuses, or goes away says so, after the radio's own words.
    void radioFailuresSayWhy_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<Faults>("faults");
        QTest::addColumn<QString>("message");
        QTest::addColumn<LinkResult::Cause>("cause");
        QTest::addColumn<QString>("advice");
        Faults f;
        f.noWakeAnswer = true;
        const QString noAnswer =
            QStringLiteral("No answer from the radio on COM9. Check that the cable is plugged in at "
                           "both ends and that the radio is switched on");
        QTest::newRow("read, silent radio")
            << Command::Read << f << QStringLiteral("Read frequency abnormal!") << LinkResult::Cause::NoAnswer
            << noAnswer;
        QTest::newRow("write, silent radio")
            << Command::Write << f << QStringLiteral("Write frequency abnormal!")
            << LinkResult::Cause::NoAnswer << noAnswer;
        QTest::newRow("flag, silent radio")
            << Command::Flag << f << QStringLiteral("Abnormal!") << LinkResult::Cause::NoAnswer << noAnswer;
        f = {};
        f.nakFirst = true;
        QTest::newRow("read, refused")
            << Command::Read << f << QStringLiteral("Read frequency abnormal!") << LinkResult::Cause::Refused
            << QStringLiteral("Switch the radio off and on");
        f = {};
        f.silentAfter = 60;
        QTest::newRow("read, stops answering")
            << Command::Read << f << QStringLiteral("Read frequency abnormal!")
            << LinkResult::Cause::BlockFailed
            << QStringLiteral("Block 61 of 135 could not be read from COM9");
        f = {};
        f.hangUpAfter = 20;
        QTest::newRow("read, line lost")
            << Command::Read << f << QStringLiteral("Read frequency abnormal!") << LinkResult::Cause::LineLost
            << QStringLiteral("The connection to COM9 was lost: the port reported an "
                              "input/output error (a loose plug or a failing USB adapter). "
                              "Nothing was changed.");
    }
    void radioFailuresSayWhy()
    {
        QFETCH(Command, command);
        QFETCH(Faults, faults);
        QFETCH(QString, message);
        QFETCH(LinkResult::Cause, cause);
        QFETCH(QString, advice);
        SimulatedRadio radio = filledRadio(SimulatedRadio::Timing{});
        radio.setFaults(faults);
        VirtualLine line(radio);
        const LinkResult result = run(line.link, line.writer.options(), command);
        QCOMPARE(result.status, LinkResult::Failed);
        QCOMPARE(result.message, message);
        QCOMPARE(result.cause, cause);
        QVERIFY2(result.detail.contains(advice), qPrintable(result.detail));
        QVERIFY(result.portOpened());
        QVERIFY(!line.transport.isOpen());
    }

    // What a command that worked did: the port as the user knows it, the blocks, the seconds, and
    // for a write whether it was checked.
    void successSaysWhatWasDone_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<double>("minSeconds");
        QTest::addColumn<double>("maxSeconds");
        // 24 bytes a block at 9600 baud: 3.4 s for a read, twice that for a checked write.
        QTest::newRow("read") << Command::Read << QStringLiteral("Read 135 blocks from Virtual radio in ")
                              << QStringLiteral(" s.") << 3.0 << 5.0;
        QTest::newRow("write, checked")
            << Command::Write << QStringLiteral("Wrote 135 blocks to Virtual radio in ")
            << QStringLiteral(" s, checked: the radio holds what was written.") << 6.0 << 10.0;
        QTest::newRow("write, not checked")
            << Command::WriteUnchecked << QStringLiteral("Wrote 135 blocks to Virtual radio in ")
            << QStringLiteral(" s (not checked).") << 2.5 << 5.0;
        // A read more: half as long again.
        QTest::newRow("write, checked, the radio read first")
            << Command::WriteReadFirst << QStringLiteral("Wrote 135 blocks to Virtual radio in ")
            << QStringLiteral(" s, checked: the radio holds what was written.") << 9.0 << 14.0;
        QTest::newRow("flag") << Command::Flag
                              << QStringLiteral("Wrote the on/off flag OFF (0x01) to Virtual radio in ")
                              << QStringLiteral(" s.") << 0.0 << 0.5;
    }
    void successSaysWhatWasDone()
    {
        QFETCH(Command, command);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(double, minSeconds);
        QFETCH(double, maxSeconds);
        VirtualLine line(SimulatedRadio(SimulatedRadio::Timing{}), optionsFor(command));
        line.link.setPortLabel(QStringLiteral("Virtual radio"));
        const LinkResult result = run(line.link, line.writer.options(), command);
        QVERIFY2(result.ok(), qPrintable(result.text()));
        QVERIFY2(result.summary.startsWith(start) && result.summary.endsWith(end),
                 qPrintable(result.summary));
        const double seconds = secondsIn(result.summary);
        QVERIFY2(seconds >= minSeconds && seconds <= maxSeconds, qPrintable(result.summary));
        QCOMPARE(seconds, std::round(double(line.clock.nowMs()) / 100.0) / 10.0); // the time it took
        QCOMPARE(result.checked, command == Command::Write || command == Command::WriteReadFirst);
        QCOMPARE(result.blocks, command == Command::Flag ? 0 : 135);
    }

    // A radio that goes quiet after the write is given up within seconds, and the user is told
    // that the write could not be checked, not that blocks differ.
    void readBackGivesUpOnASilentRadio_data()
    {
        QTest::addColumn<int>("answeredBlocks"); // of the read-back, before the radio goes quiet
        QTest::addColumn<bool>("wakeAnswered");
        QTest::newRow("quiet from the first block") << 0 << true;
        QTest::newRow("quiet after 60 blocks") << 60 << true;
        QTest::newRow("quiet from the wake on") << 0 << false;
    }
    void readBackGivesUpOnASilentRadio()
    {
        QFETCH(int, answeredBlocks);
        QFETCH(bool, wakeAnswered);
        VirtualLine line(SimulatedRadio(SimulatedRadio::Timing{}));
        const qsizetype writeBytes = 8 + 135 * 20;
        double writtenAtMs = -1;
        line.transport.afterSend = [&](const QByteArray &sent) {
            if (writtenAtMs < 0 && sent.size() == writeBytes) {
                writtenAtMs = line.clock.exactMs();
                Faults quiet;
                quiet.silentAfter = answeredBlocks; // counted from the read-back's wake
                quiet.noWakeAnswer = !wakeAnswered;
                line.radio.setFaults(quiet);
            }
        };
        const LinkResult result = line.writer.write(QStringLiteral("COM9"), richImage());
        QCOMPARE(result.status, LinkResult::Failed);
        QCOMPARE(result.message, QStringLiteral("Write frequency abnormal!"));
        QCOMPARE(result.cause, LinkResult::Cause::NotReadBack);
        // The blocks read back before the radio fell quiet were compared, and are said to be so.
        QCOMPARE(result.differingBlocks, answeredBlocks > 0 ? 0 : -1);
        QCOMPARE(result.blocks, 135);
        QVERIFY2(result.detail.startsWith(QStringLiteral("All 135 blocks were written, but ")),
                 qPrintable(result.detail));
        const QString compared = answeredBlocks > 0
                                     ? QStringLiteral("so %1 of them were not compared; the other %2 hold "
                                                      "what was written.")
                                           .arg(135 - answeredBlocks)
                                           .arg(answeredBlocks)
                                     : QStringLiteral("none were compared");
        QVERIFY2(result.detail.contains(compared), qPrintable(result.detail));
        QVERIFY(!result.detail.contains(QStringLiteral("differ")));
        // Within seconds of the last block: the answered blocks, then a few silent ones.
        const double checkMs = line.clock.exactMs() - writtenAtMs;
        QVERIFY2(checkMs < 3000 + answeredBlocks * 30, qPrintable(QString::number(checkMs)));
        // The silent blocks asked for after the read-back's wake: a few, each tried three times.
        const QByteArray readBack = line.transport.sent().mid(writeBytes);
        const qsizetype requests = readBack.count(char(BlockMap::kReadCommand)); // "R" starts every request
        if (wakeAnswered)
            QCOMPARE(requests, qsizetype(answeredBlocks + RadioLink::kSilentBlocksToGiveUp * 3));
        else
            QCOMPARE(requests, qsizetype(0));
        QVERIFY(!line.transport.isOpen());
    }

    // The check says "does not keep" only of blocks read back whole with other contents; blocks
    // whose answers were garbled or missing are said to be so, and a line that garbles every
    // answer is given up on within a few blocks instead of three tries of each.
    void checkTellsGarbledFromNotKept_data()
    {
        QTest::addColumn<int>("stuckBlock");   // acknowledged and not kept; -1: none
        QTest::addColumn<int>("garbledAfter"); // blocks of the read-back answered cleanly; -1: all
        QTest::addColumn<LinkResult::Cause>("cause");
        QTest::addColumn<int>("differing");
        QTest::addColumn<QString>("detail");
        QTest::newRow("garbled from the first block")
            << -1 << 0 << LinkResult::Cause::NotReadBack << -1
            << QStringLiteral(
                   "All 135 blocks were written, but the read-back was garbled or missed blocks, so none "
                   "were compared. Check the cable");
        QTest::newRow("garbled after 60 blocks")
            << -1 << 60 << LinkResult::Cause::NotReadBack << 0
            << QStringLiteral(
                   "All 135 blocks were written, but the read-back was garbled or missed blocks, so 75 of "
                   "them were not compared; the other 60 hold what was written. Check the cable");
        QTest::newRow("a block not kept, then garbled")
            << 10 << 60 << LinkResult::Cause::Differs << 1
            << QStringLiteral(
                   "1 of 135 blocks differ from what was written. Write again; if they still differ, the "
                   "radio does not keep what it is sent. 75 more could not be compared: the read-back was "
                   "garbled or missed blocks.");
        QTest::newRow("a block not kept, read back cleanly")
            << 10 << -1 << LinkResult::Cause::Differs << 1
            << QStringLiteral(
                   "1 of 135 blocks differ from what was written. Write again; if they still differ, the "
                   "radio does not keep what it is sent.");
    }
    void checkTellsGarbledFromNotKept()
    {
        QFETCH(int, stuckBlock);
        QFETCH(int, garbledAfter);
        QFETCH(LinkResult::Cause, cause);
        QFETCH(int, differing);
        QFETCH(QString, detail);
        Faults faults;
        faults.stuckAt = stuckBlock < 0 ? -1 : BlockMap::address(stuckBlock);
        VirtualLine line(SimulatedRadio(SimulatedRadio::Timing{}, faults));
        const qsizetype writeBytes = 8 + 135 * 20;
        double writtenAtMs = -1;
        line.transport.afterSend = [&](const QByteArray &sent) {
            if (writtenAtMs < 0 && sent.size() >= writeBytes)
                writtenAtMs = line.clock.exactMs();
        };
        // Every block's answer after the first garbledAfter of the read-back comes whole in length
        // but with a byte of its head changed, as a noisy line would deliver it.
        int answers = 0;
        line.transport.onTheLine = [&](QByteArray &answer) {
            if (writtenAtMs >= 0 && answer.size() == 20 && garbledAfter >= 0 && answers++ >= garbledAfter)
                answer[1] = static_cast<char>(answer.at(1) ^ 0x5A);
        };
        const LinkResult result = line.writer.write(QStringLiteral("COM9"), richImage());
        QCOMPARE(result.cause, cause);
        QCOMPARE(result.differingBlocks, differing);
        QVERIFY2(result.detail.startsWith(detail), qPrintable(result.detail));
        if (garbledAfter < 0)
            QVERIFY2(!result.detail.contains(QStringLiteral("compared")), qPrintable(result.detail));
        // The blocks read back cleanly, then a few garbled ones tried three times: not every block's
        // three tries and pauses (19 s at the line's speed).
        const double checkMs = line.clock.exactMs() - writtenAtMs;
        const double cleanMs = (garbledAfter < 0 ? 135 : garbledAfter) * 30.0;
        QVERIFY2(checkMs < cleanMs + 2000, qPrintable(QString::number(checkMs)));
    }

    // Cancel says how far the write got: partly written, or all written and the check cancelled.
    void cancelSaysWhatWasWritten_data()
    {
        QTest::addColumn<bool>("backupRead");
        QTest::addColumn<int>("cancelAt"); // progress steps: (135 read,) 135 written, then 135 read back
        QTest::addColumn<LinkResult::Cause>("cause");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("written");
        QTest::newRow("while the radio is read first")
            << true << 10 << LinkResult::Cause::Cancelled
            << QStringLiteral("Writing was cancelled while the radio was read; nothing was written.") << 0;
        QTest::newRow("during the write")
            << false << 10 << LinkResult::Cause::Cancelled
            << QStringLiteral("Writing was cancelled: the radio is partly written. Please write it again.")
            << 10;
        QTest::newRow("during the check")
            << false << 150 << LinkResult::Cause::Cancelled
            << QStringLiteral(
                   "All 135 blocks were written; the check was cancelled, so they were not compared.")
            << 135;
    }
    void cancelSaysWhatWasWritten()
    {
        QFETCH(bool, backupRead);
        QFETCH(int, cancelAt);
        QFETCH(LinkResult::Cause, cause);
        QFETCH(QString, message);
        QFETCH(int, written);
        VirtualLine line(SimulatedRadio(SimulatedRadio::Timing{}),
                         backupRead ? RadioWriteOptions{} : writeAlone());
        std::atomic_bool cancel = false;
        line.link.setCancelFlag(&cancel);
        line.link.setProgress([&](int done, int) {
            if (done == cancelAt)
                cancel = true;
        });
        const LinkResult result = line.writer.write(QStringLiteral("COM9"), richImage());
        QCOMPARE(result.status, LinkResult::Cancelled);
        QCOMPARE(result.cause, cause);
        QCOMPARE(result.message, message);
        QCOMPARE(result.blocks, written);
        QVERIFY(!line.transport.isOpen());
        if (backupRead)
            QVERIFY(!line.transport.sent().contains(richImage().writeFrame(0)));
    }

    // A block whose answers are wrong is asked for three times in all, then the read gives up on
    // it; an answer that comes right on a later try is taken.
    void aFailingBlockIsAskedThreeTimes_data()
    {
        QTest::addColumn<int>("spoiledAnswers"); // -1: every one
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<int>("requests");
        QTest::newRow("right on the second try") << 1 << true << 2;
        QTest::newRow("right on the third try") << 2 << true << 3;
        QTest::newRow("wrong every time") << -1 << false << 3;
    }
    void aFailingBlockIsAskedThreeTimes()
    {
        QFETCH(int, spoiledAnswers);
        QFETCH(bool, succeeds);
        QFETCH(int, requests);
        Faults f;
        f.wrongHeaderAt = 0x0340;
        f.addressFaultTimes = spoiledAnswers;
        SimulatedRadio radio = filledRadio(SimulatedRadio::Timing{});
        radio.setFaults(f);
        VirtualLine line(radio);
        RadioImage image = RadioImage::fromRecords({});
        const LinkResult result = line.link.readImage(QStringLiteral("COM9"), &image);
        const QStringList records = image.records();
        QCOMPARE(result.ok(), succeeds);
        int index = 0;
        while (BlockMap::address(index) != 0x0340)
            ++index;
        QCOMPARE(line.transport.sent().count(RadioLink::readRequest(index)), qsizetype(requests));
        if (succeeds)
            QCOMPARE(records.at(index), expectedRecord(radio, index));
        else
            QVERIFY2(
                result.detail.startsWith(QStringLiteral("Block %1 of 135 could not be read").arg(index + 1)),
                qPrintable(result.detail));
    }

    // Every write acknowledgement is waited for while the radio gives them, a late one included.
    // Only a radio silent from the first three writes on is taken as one that does not acknowledge:
    // then the frames follow each other at the line's pace, and the read-back checks them.
    void writeAcknowledgementsAreWaitedFor_data()
    {
        QTest::addColumn<double>("answerMs");     // from a frame's last byte to its acknowledgement
        QTest::addColumn<int>("firstUnanswered"); // the first frame whose acknowledgement never comes
        QTest::addColumn<int>("unanswered");      // frames from there on without one
        QTest::addColumn<bool>("keepsWaiting");   // for the frames after those
        QTest::newRow("every frame answered") << 40.0 << 10 << 0 << true;
        QTest::newRow("answered late, inside the wait") << 85.0 << 10 << 0 << true;
        QTest::newRow("one frame unanswered") << 40.0 << 10 << 1 << true;
        QTest::newRow("two frames unanswered") << 40.0 << 10 << 2 << true;
        QTest::newRow("no frame ever answered") << 40.0 << 1 << 135 << false;
    }
    void writeAcknowledgementsAreWaitedFor()
    {
        QFETCH(double, answerMs);
        QFETCH(int, firstUnanswered);
        QFETCH(int, unanswered);
        QFETCH(bool, keepsWaiting);
        SimulatedRadio::Timing timing;
        timing.thinkMs = answerMs;
        VirtualLine line(SimulatedRadio(timing), writeAlone({.verifyWrite = false}));
        QList<double> frameEndMs; // the end of every block frame on the line
        const auto ignoreFrom = [&](qsizetype framesSent) {
            Faults f;
            f.ignoreWrites =
                framesSent >= firstUnanswered - 1 && framesSent < firstUnanswered - 1 + unanswered;
            line.radio.setFaults(f);
        };
        ignoreFrom(0);
        line.transport.afterSend = [&](const QByteArray &sent) {
            const qsizetype frames = (sent.size() - RadioLink::wakeBytes().size()) / 20;
            if (frames == 0)
                return;
            frameEndMs << line.clock.exactMs();
            ignoreFrom(frames);
        };
        const LinkResult result = line.writer.write(QStringLiteral("COM9"), richImage());
        QVERIFY2(result.ok(), qPrintable(result.text()));
        QCOMPARE(frameEndMs.size(), 135);
        QCOMPARE(result.unacknowledged, unanswered);
        // A frame takes 20.8 ms on the line; waiting for its acknowledgement adds the radio's time.
        const double frameMs = SimulatedRadio::lineTimeMs(20);
        for (int frame = firstUnanswered + std::min(unanswered, 3) + 1; frame < 135; ++frame) {
            const double gapMs = frameEndMs.at(frame) - frameEndMs.at(frame - 1);
            const bool waited = gapMs >= frameMs + answerMs;
            QVERIFY2(waited == keepsWaiting,
                     qPrintable(QStringLiteral("frame %1 followed after %2 ms").arg(frame + 1).arg(gapMs)));
        }
    }

    // A write the radio did not acknowledge says so: left unchecked, its account counts the frames
    // and advises the check; a radio that acknowledged the first frames and then fell quiet has
    // gone under the write, which fails there.
    void unacknowledgedWritesAreTold_data()
    {
        QTest::addColumn<Faults>("faults");
        QTest::addColumn<Pacing>("pacing");
        QTest::addColumn<bool>("verify");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("unacknowledged");
        QTest::addColumn<QString>("text"); // in the summary, or the failure's detail
        const QString none =
            QStringLiteral("135 of 135 frames were not acknowledged by the radio (some radios never "
                           "do): write with the check after writing, or read the radio, to be sure "
                           "it holds the plan.");
        const QString stopped =
            QStringLiteral("The radio on COM9 acknowledged the first frames, then stopped answering: "
                           "43 of 135 blocks were sent and the last 3 not acknowledged, so the radio "
                           "is partly written.");
        Faults f;
        QTest::newRow("every frame acknowledged")
            << f << Pacing::Adaptive << false << true << 0 << QStringLiteral("s (not checked).");
        f.ignoreWrites = true;
        QTest::newRow("no frame acknowledged") << f << Pacing::Adaptive << false << true << 135 << none;
        QTest::newRow("no frame acknowledged, fixed pacing")
            << f << Pacing::Fixed << false << true << 135 << none;
        f = {};
        f.silentAfter = 0;
        QTest::newRow("silent from the wake on") << f << Pacing::Adaptive << false << true << 135 << none;
        f.silentAfter = 40;
        QTest::newRow("quiet after 40 frames") << f << Pacing::Adaptive << false << false << 3 << stopped;
        QTest::newRow("quiet after 40 frames, checked")
            << f << Pacing::Adaptive << true << false << 3 << stopped;
        QTest::newRow("quiet after 40 frames, fixed pacing")
            << f << Pacing::Fixed << false << false << 3 << stopped;
    }
    void unacknowledgedWritesAreTold()
    {
        QFETCH(Faults, faults);
        QFETCH(Pacing, pacing);
        QFETCH(bool, verify);
        QFETCH(bool, ok);
        QFETCH(int, unacknowledged);
        QFETCH(QString, text);
        VirtualLine line(SimulatedRadio(SimulatedRadio::Timing{}, faults),
                         writeAlone({.verifyWrite = verify}), LinkOptions{pacing});
        const LinkResult result = line.writer.write(QStringLiteral("COM9"), richImage());
        QCOMPARE(result.ok(), ok);
        QCOMPARE(result.unacknowledged, unacknowledged);
        if (ok) {
            QVERIFY2(result.summary.endsWith(text), qPrintable(result.summary));
        } else {
            QCOMPARE(result.cause, LinkResult::Cause::StoppedAnswering);
            QCOMPARE(result.blocks, 43);
            QVERIFY2(result.detail.startsWith(text), qPrintable(result.detail));
            // Stopped there: no frame more, no read-back.
            QCOMPARE(line.transport.sent().size(), 8 + 43 * 20);
        }
    }

    // A radio may not answer for a while after it has been written: it is woken again and again
    // for two seconds before the write is reported as not checked.
    void readBackWaitsForTheRadioToSettle_data()
    {
        QTest::addColumn<double>("deafMs"); // after the last frame; negative: for good
        QTest::addColumn<bool>("checked");
        QTest::newRow("answers at once") << 0.0 << true;
        QTest::newRow("deaf for 1.2 s") << 1200.0 << true;
        QTest::newRow("deaf for good") << -1.0 << false;
    }
    void readBackWaitsForTheRadioToSettle()
    {
        QFETCH(double, deafMs);
        QFETCH(bool, checked);
        VirtualLine line(SimulatedRadio(SimulatedRadio::Timing{}));
        const qsizetype writeBytes = 8 + 135 * 20;
        double writtenAtMs = -1;
        line.transport.afterSend = [&](const QByteArray &sent) {
            if (sent.size() < writeBytes)
                return;
            if (writtenAtMs < 0)
                writtenAtMs = line.clock.exactMs();
            Faults f;
            f.noWakeAnswer = deafMs < 0 || line.clock.exactMs() - writtenAtMs < deafMs;
            line.radio.setFaults(f);
        };
        const LinkResult result = line.writer.write(QStringLiteral("COM9"), richImage());
        QVERIFY(writtenAtMs >= 0);
        const QByteArray afterWriting = line.transport.sent().mid(writeBytes);
        if (checked) {
            QVERIFY2(result.ok(), qPrintable(result.text()));
            QVERIFY(result.checked);
            QVERIFY(afterWriting.startsWith(RadioLink::wakeBytes()));
            return;
        }
        QCOMPARE(result.cause, LinkResult::Cause::NotReadBack);
        // Woken again and again for two seconds, and not much longer: no block was asked for.
        QVERIFY2(afterWriting.size() >= 5 * 8, afterWriting.toHex(' ').constData());
        QCOMPARE(afterWriting, afterWriting.left(8).repeated(afterWriting.size() / 8));
        const double waitedMs = line.clock.exactMs() - writtenAtMs;
        QVERIFY2(waitedMs >= 2000 && waitedMs < 2500, qPrintable(QString::number(waitedMs)));
    }

    // With fixed pacing an answer not there after the 70 ms wait gets one more wait as long; an
    // answer later than that fails the block.
    void fixedPacingWaitsOnceMoreForALateAnswer_data()
    {
        QTest::addColumn<double>("answerMs"); // from a request's last byte to the answer's first
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("within the first wait") << 20.0 << true;
        QTest::newRow("within the second wait") << 100.0 << true;
        QTest::newRow("after the second wait") << 130.0 << false;
    }
    void fixedPacingWaitsOnceMoreForALateAnswer()
    {
        QFETCH(double, answerMs);
        QFETCH(bool, succeeds);
        SimulatedRadio::Timing timing;
        timing.thinkMs = answerMs;
        const SimulatedRadio radio = filledRadio(timing);
        VirtualLine line(radio, RadioWriteOptions{.verifyWrite = false}, LinkOptions{Pacing::Fixed});
        RadioImage image = RadioImage::fromRecords({});
        const LinkResult result = line.link.readImage(QStringLiteral("COM9"), &image);
        const QStringList records = image.records();
        QCOMPARE(result.ok(), succeeds);
        if (succeeds) {
            QCOMPARE(records.first(), expectedRecord(radio, 0));
            QCOMPARE(records.last(), expectedRecord(radio, 134));
            // Every block had its fixed wait, and none was asked for twice.
            QVERIFY(line.clock.nowMs() >= BlockMap::kBlockCount * 70);
            QCOMPARE(line.transport.sent().size(), 8 + 135 * 4);
        } else {
            QCOMPARE(result.cause, LinkResult::Cause::BlockFailed);
        }
    }

    // By default a write reads the radio first and hands over what it held, before any frame; a
    // write of only the changed blocks does so whatever the option says, and reads only once. The
    // read costs what a read costs, nothing more.
    void backupReadComesFirst_data()
    {
        QTest::addColumn<bool>("backupRead");
        QTest::addColumn<bool>("changedOnly");
        QTest::addColumn<bool>("readFirst");
        QTest::newRow("read first (the default)") << true << false << true;
        QTest::newRow("not read") << false << false << false;
        QTest::newRow("only changed blocks, read anyway") << false << true << true;
        QTest::newRow("only changed blocks and read first: one read") << true << true << true;
    }
    void backupReadComesFirst()
    {
        QFETCH(bool, backupRead);
        QFETCH(bool, changedOnly);
        QFETCH(bool, readFirst);
        const auto writeMs = [](RadioWriteOptions options, QList<RadioImage> *held, QByteArray *wire,
                                int *total) {
            VirtualLine line(filledRadio(SimulatedRadio::Timing{}), options);
            if (held) {
                line.writer.setHeldBeforeWriting([&](const RadioImage &image) {
                    // Handed over before anything is written: an empty image stands for a frame sent.
                    const bool written = line.transport.sent().contains(richImage().writeFrame(0));
                    *held << (written ? RadioImage() : image);
                    return QString();
                });
            }
            line.link.setProgress([&](int, int all) {
                if (total)
                    *total = all;
            });
            const LinkResult result = line.writer.write(QStringLiteral("COM9"), richImage());
            if (wire)
                *wire = line.transport.sent();
            return result.ok() ? double(line.clock.exactMs()) : -1.0;
        };
        RadioWriteOptions options;
        options.backupRead = backupRead;
        options.changedOnly = changedOnly;
        QList<RadioImage> held;
        QByteArray wire;
        int total = 0;
        const double ms = writeMs(options, &held, &wire, &total);
        QVERIFY(ms > 0);
        QCOMPARE(held.size(), readFirst ? 1 : 0);
        if (readFirst) {
            const SimulatedRadio before = filledRadio();
            for (int index = 0; index < BlockMap::kBlockCount; ++index)
                QCOMPARE(held.first().record(index), expectedRecord(before, index));
        }
        // After the wake: the read of every block, or at once the first frame.
        QCOMPARE(wire.mid(8, 4), readFirst ? RadioLink::readRequest(0) : richImage().writeFrame(0).left(4));
        // Each block is asked for once by the check, and once more when the radio was read first.
        for (const int index : {0, 77, 134})
            QCOMPARE(wire.count(RadioLink::readRequest(index)), qsizetype(readFirst ? 2 : 1));
        QCOMPARE(total, BlockMap::kBlockCount * (readFirst ? 3 : 2));
        // The time it adds is that of a read.
        VirtualLine reader(filledRadio(SimulatedRadio::Timing{}));
        RadioImage read;
        QVERIFY(reader.link.readImage(QStringLiteral("COM9"), &read).ok());
        const double readMs = double(reader.clock.exactMs());
        const double addedMs = ms - writeMs(writeAlone(), nullptr, nullptr, nullptr);
        QVERIFY2(std::abs(addedMs - (readFirst ? readMs : 0.0)) < 0.05 * readMs,
                 qPrintable(QStringLiteral("%1 ms added; a read takes %2 ms").arg(addedMs).arg(readMs)));
    }

#ifndef Q_OS_WIN
    // The system's words for a line that failed are often those of an unrelated call that failed
    // before ("File exists"): the cause is told from what QSerialPort reported and whether the
    // device is still there.
    void classifiesLineFaults_data()
    {
        QTest::addColumn<QSerialPort::SerialPortError>("error");
        QTest::addColumn<bool>("deviceThere");
        QTest::addColumn<Transport::LineFault>("fault");
        QTest::newRow("pseudo-terminal closed: an empty read, the node gone")
            << QSerialPort::ReadError << false << Transport::LineFault::Gone;
        QTest::newRow("USB adapter pulled: I/O error, the node gone")
            << QSerialPort::ResourceError << false << Transport::LineFault::Gone;
        QTest::newRow("hung up, the device still there")
            << QSerialPort::ReadError << true << Transport::LineFault::HungUp;
        QTest::newRow("I/O error, the device still there")
            << QSerialPort::ResourceError << true << Transport::LineFault::IoError;
        QTest::newRow("a write refused") << QSerialPort::WriteError << true << Transport::LineFault::Other;
    }
    void classifiesLineFaults()
    {
        QFETCH(QSerialPort::SerialPortError, error);
        QFETCH(bool, deviceThere);
        QFETCH(Transport::LineFault, fault);
        QCOMPARE(SerialTransport::classifyLineFault(error, deviceThere), fault);
    }

#endif

    // A line lost under a transfer is told by its cause, never in the words of a stale system error;
    // only a failure the program cannot name keeps the system's words.
    void lineLostSaysWhy_data()
    {
        QTest::addColumn<Transport::LineFault>("fault");
        QTest::addColumn<QString>("systemText");
        QTest::addColumn<QString>("detail");
        const QString done =
            QStringLiteral("40 of 135 blocks were written: the radio is partly written. Write it again.");
        QTest::newRow("gone") << Transport::LineFault::Gone << QStringLiteral("File exists")
                              << QStringLiteral(
                                     "The connection to COM9 was lost: the port is gone (its USB cable or "
                                     "adapter was unplugged, or the program serving it ended). %1 Plug the "
                                     "cable in again, choose its port and try again.")
                                     .arg(done);
        QTest::newRow("hung up")
            << Transport::LineFault::HungUp << QStringLiteral("File exists")
            << QStringLiteral("The connection to COM9 was lost: the line was hung up (the USB cable "
                              "or adapter was pulled, or the other end closed the line). %1 Check "
                              "the cable and that the radio is switched on.")
                   .arg(done);
        QTest::newRow("input/output error")
            << Transport::LineFault::IoError << QStringLiteral("Input/output error")
            << QStringLiteral(
                   "The connection to COM9 was lost: the port reported an input/output error (a loose plug "
                   "or a failing USB adapter). %1 Check the cable and that the radio is switched on.")
                   .arg(done);
        QTest::newRow("something else")
            << Transport::LineFault::Other << QStringLiteral("Broken pipe")
            << QStringLiteral("The connection to COM9 was lost (the system said: Broken "
                              "pipe). %1 Check the cable and that the radio is switched on.")
                   .arg(done);
    }
    void lineLostSaysWhy()
    {
        QFETCH(Transport::LineFault, fault);
        QFETCH(QString, systemText);
        QFETCH(QString, detail);
        Faults f;
        f.hangUpAfter = 41; // the 41st frame's answer is the line's last: 40 blocks are known written
        VirtualLine line(SimulatedRadio(SimulatedRadio::Timing{}, f));
        line.transport.hangUpFault = fault;
        line.transport.hangUpError = systemText;
        const LinkResult result = line.writer.write(QStringLiteral("COM9"), richImage());
        QCOMPARE(result.cause, LinkResult::Cause::LineLost);
        QCOMPARE(result.detail, detail);
    }

    // A line lost under a write says how far the write got: nothing written is not "partly
    // written", and a frame that went out without its acknowledgement may have been taken.
    void lineLostSaysHowFarTheWriteGot_data()
    {
        QTest::addColumn<int>(
            "hangUpAfter"); // the block exchange whose answer is the line's last; 0: the wake
        QTest::addColumn<bool>("backupRead");
        QTest::addColumn<QString>("done");
        QTest::newRow("at the wake") << 0 << false << QStringLiteral(" Nothing was written. ");
        QTest::newRow("at the wake, the radio read first")
            << 0 << true << QStringLiteral(" Nothing was written. ");
        QTest::newRow("after the read of what the radio held")
            << 135 << true << QStringLiteral(" Nothing was written. ");
        QTest::newRow("at the first frame")
            << 1 << false
            << QStringLiteral(" The first block was sent, but not known to be written: the radio may be "
                              "partly written. ");
        QTest::newRow("at the second frame")
            << 2 << false << QStringLiteral(" 1 of 135 blocks were written: the radio is partly written. ");
    }
    void lineLostSaysHowFarTheWriteGot()
    {
        QFETCH(int, hangUpAfter);
        QFETCH(bool, backupRead);
        QFETCH(QString, done);
        Faults f;
        f.hangUpAfter = hangUpAfter;
        RadioWriteOptions options;
        options.backupRead = backupRead;
        VirtualLine line(SimulatedRadio(SimulatedRadio::Timing{}, f), options);
        line.transport.hangUpFault = Transport::LineFault::Gone;
        const LinkResult result = line.writer.write(QStringLiteral("COM9"), richImage());
        QCOMPARE(result.cause, LinkResult::Cause::LineLost);
        QVERIFY2(result.detail.contains(done), qPrintable(result.detail));
    }

    // The image about to be written is kept only once the radio has answered the wake: a port
    // that does not open or a radio that does not answer leave no backup of a write that never was.
    void beforeWritingOnlyOnceTheRadioAnswered_data()
    {
        QTest::addColumn<Transport::OpenStatus>("open");
        QTest::addColumn<Faults>("faults");
        QTest::addColumn<bool>("called");
        Faults f;
        QTest::newRow("a radio that answers") << Transport::OpenStatus::Opened << f << true;
        QTest::newRow("no such port") << Transport::OpenStatus::NotFound << f << false;
        QTest::newRow("port in use") << Transport::OpenStatus::InUse << f << false;
        f.noWakeAnswer = true;
        QTest::newRow("a silent radio") << Transport::OpenStatus::Opened << f << false;
        f = {};
        f.nakFirst = true;
        QTest::newRow("a radio that refuses") << Transport::OpenStatus::Opened << f << false;
    }
    void beforeWritingOnlyOnceTheRadioAnswered()
    {
        QFETCH(Transport::OpenStatus, open);
        QFETCH(Faults, faults);
        QFETCH(bool, called);
        VirtualLine line(SimulatedRadio(SimulatedRadio::Timing{}, faults));
        line.transport.openStatus = open;
        QList<QByteArray> sentWhenCalled;
        line.writer.setBeforeWriting([&](const RadioImage &) {
            sentWhenCalled << line.transport.sent();
            return QStringLiteral("The backup of this image could not be kept.");
        });
        const LinkResult result = line.writer.write(QStringLiteral("COM9"), richImage());
        QCOMPARE(sentWhenCalled.size(), called ? 1 : 0);
        if (called) {
            QCOMPARE(sentWhenCalled.first(), RadioLink::wakeBytes()); // after the wake, before any block
            QVERIFY2(result.ok(), qPrintable(result.text()));
            QCOMPARE(result.warning,
                     QStringLiteral("The backup of this image could not be kept.")); // the write went on
        } else {
            QVERIFY(!result.ok());
            QVERIFY(result.warning.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestRadioLink)
#include "tst_radiolink.moc"
