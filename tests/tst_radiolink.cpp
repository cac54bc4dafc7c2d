// The programming link against the simulated radio on a real pseudo-terminal, through the same
// QSerialPort code a cable uses: what goes on the wire, byte for byte, and what every fault does.
#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "codec/radiodocument.h"
#include "codec/xiepin.h"
#include "link/radiolink.h"
#include "link/serialtransport.h"
#include "sim/ptyradioserver.h"

#include <QElapsedTimer>
#include <QTest>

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
QString richImage()
{
    RadioDocument doc = RadioDocument::startup();
    for (int row = 1; row <= kChannelCount; ++row)
        doc.channels.setText(row, ChannelColumn::Receive, QStringLiteral("%1.12500").arg(400 + row));
    doc.dualToneGroups[0] = QStringLiteral("123");
    return Xiepin::xiepin_shuju(doc).text;
}

struct Server {
    PtyRadioServer server;
    explicit Server(const SimulatedRadio &radio) : server(radio)
    {
        QString error;
        if (!server.start(&error))
            qFatal("cannot start the simulated radio: %s", qPrintable(error));
    }
    QString port() const { return server.devicePath(); }
};

} // namespace

class TestRadioLink : public QObject {
    Q_OBJECT
private slots:
    void readsEveryBlockInOrder()
    {
        const SimulatedRadio radio = filledRadio();
        Server s(radio);
        SerialTransport transport;
        RadioLink link(transport);
        QList<int> progress;
        link.setProgress([&](int done, int) { progress << done; });
        QStringList records;
        const LinkResult result = link.readImage(s.port(), &records);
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
        const QString image = richImage();
        SerialTransport transport;
        RadioLink link(transport);
        const LinkResult result = link.writeImage(s.port(), image);
        QVERIFY2(result.ok(), qPrintable(result.message));
        const QStringList records = image.split(QLatin1Char(','));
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
                            << QByteArray::fromHex("7036401882896378" "5702400100" "45" "3179280337075470");
        QTest::newRow("OFF") << quint8(0x01)
                             << QByteArray::fromHex("7036401882896378" "5702400101" "45" "3179280337075470");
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

    void flagWriteWithoutAnswer()
    {
        Faults deaf;
        deaf.noWakeAnswer = true;
        Server s(SimulatedRadio(SimulatedRadio::Timing::fast(), deaf));
        SerialTransport transport;
        RadioLink link(transport);
        const LinkResult result = link.writeFlag(s.port(), 0x01);
        QCOMPARE(result.message, QStringLiteral("Abnormal!"));
        QVERIFY(s.server.waitForBytesToRadio(8, 2000));
        QTest::qWait(50);
        QCOMPARE(s.server.bytesToRadio(), QByteArray::fromHex("7036401882896378")); // nothing more
        QCOMPARE(s.server.flag(), quint8(0xFF));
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
        Server s(radio);
        SerialTransport transport;
        RadioLink link(transport);
        QStringList records{QStringLiteral("untouched")};
        const LinkResult result = link.readImage(s.port(), &records);
        QVERIFY(!transport.isOpen());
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
        QTest::addColumn<QString>("message");
        Faults f;
        f.noWakeAnswer = true;
        QTest::newRow("no answer to the wake") << f << QStringLiteral("Write frequency abnormal!");
        f = {};
        f.ignoreWrites = true;
        // Blocks 129 to 131 (empty groups) already match an erased radio; the other 132 do not.
        QTest::newRow("radio ignores writes")
            << f << QStringLiteral("Write frequency abnormal! 132 of 135 blocks differ from what was written.");
        f = {};
        f.hangUpAfter = 40;
        QTest::newRow("line closed after block 40") << f << QStringLiteral("Write frequency abnormal!");
    }
    void writeFaults()
    {
        QFETCH(Faults, faults);
        QFETCH(QString, message);
        Server s(SimulatedRadio(SimulatedRadio::Timing::fast(), faults));
        SerialTransport transport;
        RadioLink link(transport);
        const LinkResult result = link.writeImage(s.port(), richImage());
        QCOMPARE(result.status, LinkResult::Failed);
        QCOMPARE(result.message, message);
        QVERIFY(!transport.isOpen());
    }

    void writeWithoutVerifyTrustsTheRadio()
    {
        Faults f;
        f.ignoreWrites = true;
        Server s(SimulatedRadio(SimulatedRadio::Timing::fast(), f));
        SerialTransport transport;
        RadioLink link(transport, LinkOptions{Pacing::Adaptive, 0, false});
        QVERIFY(link.writeImage(s.port(), richImage()).ok());
        // No read-back: after the 135 frames nothing more went out.
        QVERIFY(s.server.waitForBytesToRadio(8 + 135 * 20, 2000));
        QTest::qWait(50);
        QCOMPARE(s.server.bytesToRadio().size(), 8 + 135 * 20);
    }

    void portProblems()
    {
        SerialTransport transport;
        RadioLink link(transport);
        QStringList records;
        const LinkResult missing = link.readImage(QStringLiteral("/dev/does-not-exist"), &records);
        QCOMPARE(missing.status, LinkResult::Failed);
        QCOMPARE(missing.message, QStringLiteral("Read frequency abnormal!"));
        const LinkResult none = link.readImage(QString(), &records);
        QCOMPARE(none.status, LinkResult::Failed);
        QVERIFY(records.isEmpty());
    }

    void cancelStopsAtTheNextBlock_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::newRow("read") << false;
        QTest::newRow("write") << true;
    }
    void cancelStopsAtTheNextBlock()
    {
        QFETCH(bool, writing);
        Server s(filledRadio());
        SerialTransport transport;
        RadioLink link(transport);
        std::atomic_bool cancel = false;
        link.setCancelFlag(&cancel);
        link.setProgress([&](int done, int) {
            if (done == 10)
                cancel = true;
        });
        QStringList records;
        const LinkResult result = writing ? link.writeImage(s.port(), richImage()) : link.readImage(s.port(), &records);
        QCOMPARE(result.status, LinkResult::Cancelled);
        QVERIFY(records.isEmpty());
        QVERIFY(result.message.contains(writing ? QStringLiteral("partly written") : QStringLiteral("nothing")));
        QVERIFY(!transport.isOpen());
    }

    // The original rhythm for radios that need it: a fixed 70 ms after every frame.
    void fixedPacingReadsTheSame()
    {
        const SimulatedRadio radio = filledRadio();
        Server s(radio);
        SerialTransport transport;
        RadioLink link(transport, LinkOptions{Pacing::Fixed, 0, false});
        QStringList records;
        QElapsedTimer clock;
        clock.start();
        const LinkResult result = link.readImage(s.port(), &records);
        QVERIFY2(result.ok(), qPrintable(result.message));
        QVERIFY(clock.elapsed() >= BlockMap::kBlockCount * 70); // it really waited
        QCOMPARE(records.at(128), expectedRecord(radio, 128));
        QCOMPARE(records.last(), expectedRecord(radio, 134));
    }

    // One transfer at the real line speed, as a radio on a cable would pace it.
    void pacedReadAndWrite()
    {
        Server s(SimulatedRadio{});
        SerialTransport transport;
        RadioLink link(transport);
        const QString image = richImage();
        const LinkResult written = link.writeImage(s.port(), image);
        QVERIFY2(written.ok(), qPrintable(written.message));
        QStringList records;
        const LinkResult read = link.readImage(s.port(), &records);
        QVERIFY2(read.ok(), qPrintable(read.message));
        QCOMPARE(records.join(QLatin1Char(',')), image);
    }
};

QTEST_GUILESS_MAIN(TestRadioLink)
#include "tst_radiolink.moc"
