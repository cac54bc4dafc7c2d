// Comparing documents: the lines of the differences, and radioprog-cli diff's exit codes with files
// and with the simulated radio.
#include "cli/linkverbs.h"
#include "clirunner.h"
#include "documentfixtures.h"
#include "files/csvdocument.h"
#include "files/datfile.h"
#include "files/documentdiff.h"
#include "files/jsondocument.h"
#include "sim/ptyradioserver.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The plan most tests start from.
RadioDocument basePlan()
{
    // Each call builds a new plan, and several tests compare one call's result with a changed copy
    // of another. Those tests need two calls to give equal documents. In that plan, channels 1 and
    // 5 receive on 438.50000, channel 5 is at High power, voice is ON, the step is 25K, the noise
    // level is 2 and dtmf_groups[3] holds 123.
    return Fixtures::planAsRead({1, 5});
}

using Change = std::function<void(RadioDocument &)>;

} // namespace

class TestDocumentDiff : public QObject {
    Q_OBJECT
private:
    // One directory serves the whole test object. Files saved by a data function stay there until
    // the object is destroyed, and a fixed name such as plan.json is overwritten by each test that
    // saves under it.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Picks the writer from the extension: .dat gets the encoded bytes, .csv the channel table,
    // and any other name JSON. If the file cannot be opened, nothing is written but the path is
    // still returned, so the failure shows up later when the CLI reads that path.
    QString saved(const QString &name, const RadioDocument &document) const
    {
        const QString file = path(name);
        QFile f(file);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(name.endsWith(QStringLiteral(".dat"))   ? DatFile::encode(document).value
                    : name.endsWith(QStringLiteral(".csv")) ? CsvDocument::write(document)
                                                            : JsonDocument::write(document));
        }
        return file;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The CLI's backup folder is pointed into the temporary directory before any test runs the
        // CLI.
        Cli::LinkVerbs::setBackupFolder(path(QStringLiteral("backups")));
    }

    // One line for each value that differs, named by the JSON document's keys, in document order.
    void linesOfTheDifferences_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("lines");
        // An empty list here means compare() returns no differences at all for equal documents.
        QTest::newRow("the same") << Change([](RadioDocument &) {}) << QStringList();
        QTest::newRow("a receive frequency") << Change([](RadioDocument &d) {
            // The base value of channel 5's receive frequency is 438.50000, so the line shows the
            // change from there under the key rx.
            d.channels.setText(5, ChannelColumn::Receive, QStringLiteral("439.00000"));
        }) << QStringList{QStringLiteral("channel 5 rx: 438.50000 -> 439.00000")};
        QTest::newRow("a channel taken out of use")
            << Change([](RadioDocument &d) {
                   // Clearing a value reports it as (empty). Clearing both columns gives two
                   // lines, rx before tx, in column order.
                   d.channels.setText(1, ChannelColumn::Receive, {});
                   d.channels.setText(1, ChannelColumn::Transmit, {});
               })
            << QStringList{QStringLiteral("channel 1 rx: 438.50000 -> (empty)"),
                           QStringLiteral("channel 1 tx: 438.50000 -> (empty)")};
        QTest::newRow("a list column")
            << Change([](RadioDocument &d) {
                   // The double space is kept on purpose: the line must carry the text exactly as
                   // stored, with nothing trimmed or collapsed.
                   d.channels.setText(128, ChannelColumn::SilentMode,
                                      QStringLiteral("QT/DQT or  Receives signaling"));
               })
            << QStringList{
                   QStringLiteral("channel 128 silent_mode: (empty) -> QT/DQT or  Receives signaling")};
        QTest::newRow("a function option") << Change([](RadioDocument &d) {
            d.functionOptions[FunctionOption::Voice] = QStringLiteral("OFF");
        }) << QStringList{QStringLiteral("function_options.voice: ON -> OFF")};
        QTest::newRow("a frequency-mode field") << Change([](RadioDocument &d) {
            d.frequencyMode[FrequencyModeField::Step] = QStringLiteral("5K");
        }) << QStringList{QStringLiteral("frequency_mode.step: 25K -> 5K")};
        QTest::newRow("dual-tone groups, counted from 0")
            << Change([](RadioDocument &d) {
                   // The groups are set in reverse order, yet the expected lines list index 0
                   // before index 3. The order comes from the document, not from the order of the
                   // edits.
                   d.dtmfGroups[3] = QStringLiteral("124");
                   d.dtmfGroups[0] = QStringLiteral("*#");
               })
            << QStringList{QStringLiteral("dtmf_groups[0]: (empty) -> *#"),
                           QStringLiteral("dtmf_groups[3]: 123 -> 124")};
        // The expected order is channels by number, then function options, then frequency mode,
        // then DTMF groups, whatever order the edits were made in.
        QTest::newRow("every section, in document order")
            << Change([](RadioDocument &d) {
                   d.dtmfGroups[7] = QStringLiteral("9");
                   d.frequencyMode[FrequencyModeField::Frequency] = QStringLiteral("145.00000");
                   d.functionOptions[FunctionOption::NoiseLevel] = QStringLiteral("9");
                   d.channels.setText(5, ChannelColumn::Power, QStringLiteral("Low"));
                   d.channels.setText(2, ChannelColumn::TxEndSignaling, QStringLiteral("Dual audio group 8"));
               })
            << QStringList{QStringLiteral("channel 2 tx_end_signaling: (empty) -> Dual audio group 8"),
                           QStringLiteral("channel 5 power: High -> Low"),
                           QStringLiteral("function_options.noise_level: 2 -> 9"),
                           QStringLiteral("frequency_mode.frequency: (empty) -> 145.00000"),
                           QStringLiteral("dtmf_groups[7]: (empty) -> 9")};
    }
    void linesOfTheDifferences()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, lines);
        const RadioDocument before = basePlan();
        RadioDocument after = before;
        // Only the copy is changed. Before stays the base plan, so every line reads base value ->
        // new value.
        change(after);
        QStringList got;
        // The two-argument compare is used here, unlike the kRadioHolds call below.
        for (const DocumentDiff::Difference &d : DocumentDiff::compare(before, after))
            got << d.line();
        QCOMPARE(got, lines);
    }

    // A difference knows where it is, for the window to go there.
    void aDifferenceKnowsItsPlace()
    {
        RadioDocument after = basePlan();
        after.channels.setText(5, ChannelColumn::Scan, QStringLiteral("OFF"));
        // Channel 5's Scan value starts as something other than OFF, since exactly one difference
        // is expected.
        const auto differences = DocumentDiff::compare(basePlan(), after, DocumentDiff::kRadioHolds);
        QCOMPARE(differences.size(), 1);
        QCOMPARE(differences.first().section, DocumentDiff::Section::Channels);
        // The channel is the channel's number as the user sees it (5), not a zero-based row.
        QCOMPARE(differences.first().channel, 5);
        QCOMPARE(differences.first().column(), ChannelColumn::Scan);
    }

    void holdsEverything_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("holds");    // the names
        QTest::addColumn<bool>("settings"); // function options, frequency mode, DTMF groups
        QTest::newRow(".json") << QStringLiteral("a.json") << true << true;
        QTest::newRow(".csv") << QStringLiteral("a.csv") << true << false;
        // Per the columns above, a .json file keeps names and settings, a .csv file keeps names
        // but no settings, and a .dat file keeps settings but no names.
        QTest::newRow(".dat") << QStringLiteral("a.dat") << false << true;
    }
    void holdsEverything()
    {
        QFETCH(QString, name);
        QFETCH(bool, holds);
        QFETCH(bool, settings);
        // The format is taken from the file name alone; the file a.json need not exist for this
        // test.
        QCOMPARE(DocumentDiff::holdsOf(DocumentFile::formatOf(name)).names, holds);
        QCOMPARE(DocumentDiff::holdsOf(DocumentFile::formatOf(name)).settings, settings);
    }

    // diff answers as diff(1): 0 the same, 1 different (the lines on standard output), 2 usage,
    // 3 a file refused.
    void exitCodesWithFiles_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // The other plan differs from the base in exactly two places, a channel value and a
        // function option. That lets rows show which of the two each format can see.
        RadioDocument other = basePlan();
        other.channels.setText(5, ChannelColumn::Receive, QStringLiteral("439.00000"));
        other.functionOptions[FunctionOption::Voice] = QStringLiteral("OFF");
        const QString a = saved(QStringLiteral("a.json"), basePlan());
        const QString aDat = saved(QStringLiteral("a.dat"), basePlan());
        const QString b = saved(QStringLiteral("b.json"), other);
        const QString aCsv = saved(QStringLiteral("a.csv"), basePlan());
        RadioDocument named = basePlan();
        named.channels.setText(1, ChannelColumn::Name, QStringLiteral("Gate"));
        // A non-ASCII name checks that the diff's standard output keeps the character unchanged,
        // since r.out is compared exactly.
        named.channels.setText(5, ChannelColumn::Name, QStringLiteral("Hütte"));
        const QString namedJson = saved(QStringLiteral("named.json"), named);
        const QString bad = path(QStringLiteral("bad.json"));
        QFile f(bad);
        // A failing QVERIFY in a _data function stops adding rows, so every row below would be
        // lost.
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The first DTMF group holds a character outside the allowed set. The expected error names
        // it as group 1, so the array index 0 is shown one-based in that message.
        f.write("{\"dtmf_groups\": [\"12X\"]}");
        f.close();
        const QString d = QStringLiteral("diff");
        const QString lines =
            QStringLiteral("channel 5 rx: 438.50000 -> 439.00000\nfunction_options.voice: ON -> OFF\n");
        // For a .dat and a .json of the same plan, only what both formats hold is compared, and it
        // is equal, so the answer is 0.
        QTest::newRow("same file") << QStringList{d, a, a} << 0 << QString() << QString();
        QTest::newRow(".dat and .json of one plan") << QStringList{d, aDat, a} << 0 << QString() << QString();
        QTest::newRow("different") << QStringList{d, a, b} << 1 << lines << QString();
        // A .dat file keeps no names: a plan with names is the same as its .dat file.
        QTest::newRow("a plan with names and its .dat")
            << QStringList{d, namedJson, aDat} << 0 << QString() << QString();
        // The order of the files does not matter: names are left out as soon as either side is a
        // .dat.
        QTest::newRow("a .dat and a plan with names")
            << QStringList{d, aDat, namedJson} << 0 << QString() << QString();
        // Both sides are JSON and keep names, so the names count. Only the name lines appear
        // because named differs from the base in nothing else.
        QTest::newRow("names between two .json")
            << QStringList{d, namedJson, a} << 1
            << QStringLiteral("channel 1 name: Gate -> (empty)\nchannel 5 name: Hütte -> (empty)\n")
            << QString();
        // The .dat side keeps settings, so the voice line appears as it does between two .json
        // files.
        QTest::newRow(".dat against .json") << QStringList{d, aDat, b} << 1 << lines << QString();
        // A channel table holds no settings: they are not taken for differences. This program's own
        // export loses nothing when read, so nothing is noted.
        QTest::newRow(".csv and .json of one plan") << QStringList{d, aCsv, a} << 0 << QString() << QString();
        // Against b, the voice change disappears because the .csv side holds no function options;
        // only the channel line is left.
        QTest::newRow(".csv against .json")
            << QStringList{d, aCsv, b} << 1 << QStringLiteral("channel 5 rx: 438.50000 -> 439.00000\n")
            << QString();
        // Swapping the files swaps the two sides of every arrow.
        QTest::newRow("the other way round")
            << QStringList{d, b, a} << 1
            << QStringLiteral("channel 5 rx: 439.00000 -> 438.50000\nfunction_options.voice: OFF -> ON\n")
            << QString();
        QTest::newRow("one file") << QStringList{d, a} << 2 << QString()
                                  << QStringLiteral("Usage: radioprog-cli diff");
        QTest::newRow("three files") << QStringList{d, a, a, b} << 2 << QString()
                                     << QStringLiteral("Usage: radioprog-cli diff");
        // Only one side may be the radio, so two --port options are a usage error.
        QTest::newRow("two radios") << QStringList{d, QStringLiteral("--port"), QStringLiteral("p"),
                                                   QStringLiteral("--port"), QStringLiteral("q")}
                                    << 2 << QString() << QStringLiteral("Usage: radioprog-cli diff");
        QTest::newRow("--port without a value") << QStringList{d, a, QStringLiteral("--port")} << 2
                                                << QString() << QStringLiteral("Usage: radioprog-cli diff");
        QTest::newRow("unknown option") << QStringList{d, a, b, QStringLiteral("--brief")} << 2 << QString()
                                        << QStringLiteral("unknown option --brief");
        // An unknown extension is a usage error (2), not a refused file (3), and the file is never
        // opened.
        QTest::newRow("unknown file type") << QStringList{d, a, QStringLiteral("b.txt")} << 2 << QString()
                                           << QStringLiteral("b.txt: unknown file type");
        QTest::newRow("a refused file")
            << QStringList{d, a, bad} << 3 << QString()
            << QStringLiteral("Dual audio group 1: \"12X\" is not a dual-tone code");
        // A missing file counts as refused (3). Only the file name is matched, so the rest of the
        // message may vary.
        QTest::newRow("a missing file") << QStringList{d, path(QStringLiteral("none.json")), a} << 3
                                        << QString() << QStringLiteral("none.json");
    }
    void exitCodesWithFiles()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // The CLI runs inside this process with its exit code, standard output and standard error
        // captured.
        const RunResult r = runInProcess(args);
        QCOMPARE(r.code, code);
        QCOMPARE(r.out, out);
        // An empty expected error means standard error must be empty. Otherwise the text only has
        // to contain it, and the real standard error is printed on failure.
        QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.contains(err), qPrintable(r.err));
    }

    // The radio on --port stands for either side; it is only read.
    void comparesWithTheRadio_data()
    {
        QTest::addColumn<bool>("radioFirst");
        QTest::addColumn<bool>("same");
        // In the rows with names, the file side carries a channel name that the radio side cannot
        // hold, and it must not show up as a difference.
        QTest::addColumn<bool>("named"); // the file's channels have names, which the radio keeps not
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        QTest::newRow("same") << false << true << false << 0 << QString();
        QTest::newRow("same, the file with names") << false << true << true << 0 << QString();
        QTest::newRow("radio, then the same file with names") << true << true << true << 0 << QString();
        QTest::newRow("file, then radio")
            << false << false << false << 1 << QStringLiteral("dtmf_groups[3]: 123 -> 124\n");
        QTest::newRow("radio, then file")
            << true << false << false << 1 << QStringLiteral("dtmf_groups[3]: 124 -> 123\n");
        QTest::newRow("radio, then the file with names")
            << true << false << true << 1 << QStringLiteral("dtmf_groups[3]: 124 -> 123\n");
    }
    void comparesWithTheRadio()
    {
        QFETCH(bool, radioFirst);
        QFETCH(bool, same);
        QFETCH(bool, named);
        QFETCH(int, code);
        QFETCH(QString, out);
        RadioDocument inRadio = basePlan();
        // The radio and the file differ only in dtmf_groups[3] (123 in the file, 124 in the radio)
        // when the row says they are not the same.
        if (!same)
            inRadio.dtmfGroups[3] = QStringLiteral("124");
        SimulatedRadio radio(SimulatedRadio::Timing::fast());
        // An empty error means the simulated radio accepted the encoded plan as its memory.
        QCOMPARE(radio.loadDatBytes(DatFile::encode(inRadio).value).error, QString());
        PtyRadioServer server(radio);
        // The server serves the simulated radio on a pseudo-terminal whose device path is passed
        // to --port.
        QVERIFY(server.start());
        RadioDocument inFile = basePlan();
        if (named)
            inFile.channels.setText(5, ChannelColumn::Name, QStringLiteral("Hütte"));
        const QString file = saved(QStringLiteral("plan.json"), inFile);
        const QStringList port{QStringLiteral("--port"), server.devicePath()};
        const QStringList args = QStringList{QStringLiteral("diff")} +
                                 (radioFirst ? port + QStringList{file} : QStringList{file} + port);
        const RunResult r = runInProcess(args);
        // Uses QVERIFY2 rather than QCOMPARE so that a wrong code also prints what the CLI wrote
        // to standard error.
        QVERIFY2(r.code == code, qPrintable(r.err));
        QCOMPARE(r.out, out);
        // The CLI reports the read on standard error, which keeps standard output for the
        // difference lines alone.
        QVERIFY(r.err.contains(QStringLiteral("Read 135 blocks")));
        // Nothing but read requests went to the radio.
        const QByteArray sent = server.bytesToRadio();
        // The check treats any 'W' byte sent to the radio as a sign of a write request.
        QVERIFY(!sent.contains('W'));
    }

    // A radio that cannot be read is not an answer: neither "same" nor "different".
    void aRadioThatCannotBeReadIsNotDifferent()
    {
        const QString file = saved(QStringLiteral("plan.json"), basePlan());
        // The port names a device that does not exist, so the read fails before any comparison.
        const RunResult r = runInProcess(
            {QStringLiteral("diff"), file, QStringLiteral("--port"), QStringLiteral("/dev/ttyNOSUCH4")});
        // Exit code 4 is kept apart from 0 and 1, so a script cannot take a failed read for "same"
        // or "different".
        QCOMPARE(r.code, 4);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(QStringLiteral("Read frequency abnormal!")), qPrintable(r.err));
    }
};

// Runs without a GUI application, because these tests drive only the document code and the CLI.
QTEST_GUILESS_MAIN(TestDocumentDiff)
#include "tst_documentdiff.moc"
