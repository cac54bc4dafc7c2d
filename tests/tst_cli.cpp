// radioprog-cli: arguments and exit status, conversions between the two formats, the show table,
// and an output file that is never left half-written. Most cases run Cli::run in this process;
// the last two run the real executable.

#include "cli/cli.h"
#include "clirunner.h"
#include "documentfixtures.h"
#include "files/datfile.h"
#include "files/documentfile.h"
#include "files/jsondocument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Fixtures;

namespace {

// Runs program to its end and takes what it printed; a hang or a crash leaves the code at its default.
RunResult runProcess(const QString &program, const QStringList &arguments)
{
    // The child is started without a shell, so the arguments reach it unchanged.
    QProcess process;
    process.start(program, arguments);
    RunResult result;
    // Output is read only after a normal exit. A child that fails to start also fails
    // waitForFinished and returns the default.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    // Both streams are read as UTF-8, matching the test's expected strings.
    result.code = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The executable run by a shell script, as a user types it: "$0" is the executable, "$1" the
// test's folder. Byte-exact file names and ulimit need the shell.
RunResult runInShell(const QString &script, const QString &folder)
{
    // With sh -c, the words after the script become $0 and $1, so the paths reach the script as
    // arguments and are never parsed as shell text.
    return runProcess(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), script, QStringLiteral(RADIOPROG_CLI_PATH), folder});
}

RunResult runExecutable(const QStringList &arguments)
{
    // The built executable, run directly with its arguments.
    return runProcess(QStringLiteral(RADIOPROG_CLI_PATH), arguments);
}

// A newline is allowed, because messages are split into lines. Every other character below 0x20,
// tab included, and DEL (0x7F) counts: an escape (0x1B) gives true.
bool hasControlCharacters(const QString &text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char('\n') && (c.unicode() < 0x20 || c.unicode() == 0x7F))
            return true;
    }
    return false;
}

// "%d" in each argument stands for the test's folder.
QStringList inFolder(const QStringList &arguments, const QString &folder)
{
    // Every "%d" is replaced, not only the first.
    QStringList out;
    for (const QString &a : arguments)
        out << QString(a).replace(QStringLiteral("%d"), folder);
    return out;
}

// Each C string is read as UTF-8, so non-ASCII text in a row arrives as written.
QStringList list(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *item : items)
        out << QString::fromUtf8(item);
    return out;
}

// Two channels in use, three groups: small enough to spell the whole show output out.
const QByteArray kShowFixture = R"({"channels": [
  {"channel": 2, "rx": "438.5", "tx": "438.5", "decode": "0FF", "encode": "67.0HZ", "bandwidth": "Wide",
   "power": "High", "scan": "ON", "busy_lockout": "OFF", "silent_mode": "QT/DQT", "rx_signaling": "OFF",
   "tx_start_signaling": "Dual audio group 1", "tx_end_signaling": "OFF", "name": "Gate 2"},
  {"channel": 100, "rx": "145", "scan": "OFF"}],
 "dtmf_groups": ["123", "", "*#"]})";

// show's whole output for kShowFixture. "438.5" and "145" come out with five decimals, and the
// columns channel 100 does not set stay blank. Settings absent from the fixture show their
// start-up values, and groups 4 to 8 print empty.
const QString kShowOutput = QStringLiteral(
    R"(Channels
  Channel  Receiving frequency  Transmitting frequency  CT/DCS Decode  CT/DCS Code  Wide Narrow  Powe  Scanning  Busy lockout  Silent mode  Receives signaling  Transmitter start signaling  Transmitter end signaling  Name
        2  438.50000            438.50000               0FF            67.0HZ       Wide         High  ON        OFF           QT/DQT       OFF                 Dual audio group 1           OFF                        Gate 2
      100  145.00000                                                                                   OFF

Function options
  Optional mode :           Channel mode
  Channel number:           1
  Voice switch:             ON
  Background light switch:  ON
  Background light color:   Highlight
  Send timeout:             120
  Companding switch:        OFF
  Scrambling switch:        OFF
  Noise level:              2

Frequency mode
  Receive mode:
  Receiving sub audio:             0FF
  Emission sub audio:              0FF
  Wide Narrow:                     Wide
  Power:                           High
  Busy lockout:                    OFF
  Silent mode:                     QT/DQT
  Receives signaling:              OFF
  Transmitter start signaling:     OFF
  Transmitter end signaling:       OFF
  Difference frequency direction:  OFF
  Difference frequency Frequency:  10.000000
  Step frequency:                  25K

Dual audio groups
  group1: 123
  group2:
  group3: *#
  group4:
  group5:
  group6:
  group7:
  group8:
)");

} // namespace

// Each slot with a _data partner runs once per row of its table.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void convert_data();
    void convert();
    void convertCsv_data();
    void convertCsv();
    void convertToCsvSaysWhyAChannelIsLeftOut_data();
    void convertToCsvSaysWhyAChannelIsLeftOut();
    void convertNames_data();
    void convertNames();
    void convertFailureKeepsOutput_data();
    void convertFailureKeepsOutput();
    void show();
    void executableRoundTrip();
    void executableFailures_data();
    void executableFailures();
    void partialDatFile_data();
    void partialDatFile();
    void echoedInputIsEscaped_data();
    void echoedInputIsEscaped();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void fileSizeLimitIsReported();
    void namesKeepTheirBytes();
};

// The rows cover help, version, usage faults, unknown file types, unreadable inputs and two
// conversions that succeed.
void TestCli::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("outFragments"); // none: nothing on stdout
    QTest::addColumn<QStringList>("errFragments"); // none: nothing on stderr

    // An empty list means the stream must be empty.
    const QStringList none;
    // The version line, trailing newline included, must appear as one fragment.
    const QString version = QStringLiteral("radioprog-cli %1\n").arg(QLatin1String(RADIOPROG_VERSION));
    // No verb at all is a usage fault: exit 2, with the usage on standard error.
    QTest::newRow("nothing") << none << 2 << none << list({"Usage: radioprog-cli VERB"});
    // Help goes to standard output with exit 0, and it lists the verbs and the exit statuses.
    QTest::newRow("--help") << list({"--help"}) << 0
                            << list({"convert [--partial] [--skip-invalid] [--renumber] IN OUT",
                                     "show [--partial] IN", "Exit status"})
                            << none;
    // -h and help print the same general usage as --help.
    QTest::newRow("-h") << list({"-h"}) << 0 << list({"Usage: radioprog-cli VERB"}) << none;
    QTest::newRow("help") << list({"help"}) << 0 << list({"Usage: radioprog-cli VERB"}) << none;
    QTest::newRow("--version") << list({"--version"}) << 0 << QStringList{version} << none;
    // The unknown verb is echoed in quotes before the general usage.
    QTest::newRow("unknown verb") << list({"frobnicate", "a.dat"}) << 2 << none
                                  << list({"unknown verb 'frobnicate'", "Usage: radioprog-cli VERB"});
    // A verb's own help describes only that verb.
    QTest::newRow("convert --help")
        << list({"convert", "--help"}) << 0
        << list({"Usage: radioprog-cli convert [--partial] [--skip-invalid] [--renumber] IN OUT\n",
                 "OUT is replaced only"})
        << none;
    // Help wins over files given with it: nothing is converted, and the exit is 0.
    QTest::newRow("convert with files and -h")
        << list({"convert", "%d/good.dat", "%d/out.json", "-h"}) << 0
        << list({"Usage: radioprog-cli convert [--partial] [--skip-invalid] [--renumber] IN OUT\n"}) << none;
    QTest::newRow("show --help") << list({"show", "--help"}) << 0
                                 << list({"Usage: radioprog-cli show [--partial] IN\n", "as a table"})
                                 << none;
    // A wrong count of files for convert or show gives that verb's own usage and exit 2.
    QTest::newRow("convert nothing")
        << list({"convert"}) << 2 << none
        << list({"Usage: radioprog-cli convert [--partial] [--skip-invalid] [--renumber] IN OUT\n"});
    QTest::newRow("convert one file")
        << list({"convert", "%d/good.dat"}) << 2 << none
        << list({"Usage: radioprog-cli convert [--partial] [--skip-invalid] [--renumber] IN OUT\n"});
    QTest::newRow("convert three files")
        << list({"convert", "%d/good.dat", "%d/out.json", "%d/out.dat"}) << 2 << none
        << list({"Usage: radioprog-cli convert [--partial] [--skip-invalid] [--renumber] IN OUT\n"});
    QTest::newRow("show nothing") << list({"show"}) << 2 << none
                                  << list({"Usage: radioprog-cli show [--partial] IN\n"});
    QTest::newRow("show two files") << list({"show", "%d/good.dat", "%d/good.json"}) << 2 << none
                                    << list({"Usage: radioprog-cli show [--partial] IN\n"});
    // One argument too many is a usage error for every verb, and nothing is done.
    QTest::newRow("print with an extra argument")
        << list({"print", "%d/good.dat", "%d/sheet.pdf", "%d/more.pdf"}) << 2 << none
        << list({"Usage: radioprog-cli print IN OUT.pdf|OUT.html"});
    QTest::newRow("print with a title and an extra argument")
        << list({"print", "--title", "Shop", "%d/good.dat", "%d/sheet.html", "extra"}) << 2 << none
        << list({"Usage: radioprog-cli print IN OUT.pdf|OUT.html"});
    // ports takes no argument at all.
    QTest::newRow("ports with an argument")
        << list({"ports", "/dev/ttyS0"}) << 2 << none << list({"Usage: radioprog-cli ports"});
    QTest::newRow("read with an extra argument")
        << list({"read", "--port", "/dev/ttyNOSUCH7", "%d/out.json", "%d/more.json"}) << 2 << none
        << list({"Usage: radioprog-cli read --port PORT OUT"});
    QTest::newRow("write with an extra argument")
        << list({"write", "--port", "/dev/ttyNOSUCH7", "%d/good.dat", "%d/good.json"}) << 2 << none
        << list({"Usage: radioprog-cli write --port PORT IN"});
    QTest::newRow("flag with an extra argument")
        << list({"flag", "on", "off", "--port", "/dev/ttyNOSUCH7"}) << 2 << none
        << list({"Usage: radioprog-cli flag on|off --port PORT"});
    // The file type comes from the extension, before the file is read. An unknown extension, or
    // none, is a usage fault with exit 2.
    QTest::newRow("unknown input type") << list({"convert", "%d/good.txt", "%d/out.dat"}) << 2 << none
                                        << list({"%d/good.txt: unknown file type"});
    QTest::newRow("unknown output type") << list({"convert", "%d/good.dat", "%d/out.txt"}) << 2 << none
                                         << list({"%d/out.txt: unknown file type"});
    QTest::newRow("output without extension")
        << list({"convert", "%d/good.dat", "%d/out"}) << 2 << none << list({"%d/out: unknown file type"});
    QTest::newRow("show unknown type")
        << list({"show", "%d/good.txt"}) << 2 << none << list({"%d/good.txt: unknown file type"});
    // A file that cannot be read gives exit 3, and the message starts with the program's name and
    // the path.
    QTest::newRow("missing input") << list({"convert", "%d/missing.dat", "%d/out.json"}) << 3 << none
                                   << list({"radioprog-cli: %d/missing.dat: "});
    QTest::newRow("show missing") << list({"show", "%d/missing.json"}) << 3 << none
                                  << list({"radioprog-cli: %d/missing.json: "});
    // A folder named like a data file is refused, and the message calls it a folder.
    QTest::newRow("input is a folder") << list({"convert", "%d/folder.dat", "%d/out.json"}) << 3 << none
                                       << list({"%d/folder.dat: ", "folder"});
    // Extensions match in either case.
    QTest::newRow("upper-case extensions")
        << list({"convert", "%d/GOOD.DAT", "%d/out.JSON"}) << 0 << none << none;
    // The plain case: a start-up .dat file becomes a JSON document.
    QTest::newRow("dat to json") << list({"convert", "%d/good.dat", "%d/out.json"}) << 0 << none << none;
}

void TestCli::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QStringList, outFragments);
    QFETCH(QStringList, errFragments);

    // A fresh folder per row, so no row sees another's output.
    QTemporaryDir dir;
    QVERIFY(writeAll(dir.filePath(QStringLiteral("good.dat")), startupFile()));
    // A separate file from good.dat on a case-sensitive file system.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("GOOD.DAT")), startupFile()));
    // Valid .dat content under a .txt name, so the only fault in those rows is the extension.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("good.txt")), startupFile()));
    // good.json is never read as a document; the "show two files" row fails on the count of files.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("good.json")), "{}"));
    // A folder with a data file's name, for the "input is a folder" row.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.dat")));
    // The folder's contents before the run.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const RunResult result = runInProcess(inFolder(arguments, dir.path()));
    QCOMPARE(result.code, code);
    // Standard output is checked against its fragments, then standard error against its own.
    for (auto [stream, fragments] :
         {std::pair{result.out, outFragments}, std::pair{result.err, errFragments}}) {
        // With no fragments the stream must be empty. Otherwise each fragment, with %d replaced,
        // must appear in it.
        if (fragments.isEmpty())
            QCOMPARE(stream, QString());
        for (const QString &fragment : inFolder(fragments, dir.path()))
            QVERIFY2(stream.contains(fragment), qPrintable(stream));
    }
    // Only a successful conversion writes a file.
    const QStringList after = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // A convert that exits 0 and prints no help adds exactly one file. Every other row leaves the
    // folder as it was, "convert with files and -h" among them, since it has output fragments.
    if (code != 0 || arguments.value(0) != QStringLiteral("convert") || outFragments.size() > 0)
        QCOMPARE(after, before);
    else
        QCOMPARE(after.size(), before.size() + 1);
}

void TestCli::convert_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QByteArray>("expected");

    // richJson is the rich document in JSON. richFile is its .dat form; both are compared byte for
    // byte.
    const QByteArray richJson = JsonDocument::write(richDocument());
    // Each direction, and each format into itself, must give the expected bytes exactly.
    QTest::newRow("dat to json") << QStringLiteral("a.dat") << richFile() << QStringLiteral("b.json")
                                 << richJson;
    QTest::newRow("json to dat") << QStringLiteral("a.json") << richJson << QStringLiteral("b.dat")
                                 << richFile();
    QTest::newRow("dat to dat") << QStringLiteral("a.dat") << richFile() << QStringLiteral("b.dat")
                                << richFile();
    QTest::newRow("json to json") << QStringLiteral("a.json") << richJson << QStringLiteral("b.json")
                                  << richJson;

    // So does a JSON subset; what it does not name keeps its start-up value.
    QTest::newRow("empty JSON") << QStringLiteral("a.json") << QByteArray("{}") << QStringLiteral("b.dat")
                                << startupFile();
    QStringList oneFrequency = startupRecords();
    // Only the first record differs from the start-up file.
    oneFrequency[0] = QStringLiteral("57040010029D1910FFFFFFFFFFFFFFFFFFFFFFFF");
    QStringList groupAndOption = startupRecords();
    // Only the records at indices 129 and 132 differ from the start-up file.
    groupAndOption[129] = QStringLiteral("57031010FFFFFFFFFFFFFFFF0100FFFFFFFFFFFF");
    groupAndOption[132] = QStringLiteral("57034010010001010204000009FFFFFFFFFFFFFF");
    QTest::newRow("JSON with one frequency")
        << QStringLiteral("a.json") << QByteArray(R"({"channels": [{"channel": 1, "rx": "438.5"}]})")
        << QStringLiteral("b.dat") << fileOf(oneFrequency);
    QTest::newRow("JSON with a group and an option")
        << QStringLiteral("a.json")
        << QByteArray(R"({"dtmf_groups": ["", "", "", "D"], "function_options": {"noise_level": "9"}})")
        << QStringLiteral("b.dat") << fileOf(groupAndOption);
    // 45 MHz is stored by its value, 4500000 = 0x0044AA20, not as 450 MHz.
    QStringList fortyFive = startupRecords();
    fortyFive[133] = QStringLiteral("5703E0100044AA20FFFFFFFF0101010000000000");
    QTest::newRow("JSON frequency below 100 MHz")
        << QStringLiteral("a.json") << QByteArray(R"({"frequency_mode": {"frequency": "45"}})")
        << QStringLiteral("b.dat") << fileOf(fortyFive);
}

void TestCli::convert()
{
    QFETCH(QString, in);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    QVERIFY(writeAll(dir.filePath(in), input));
    // Input and output both in the row's own folder.
    const RunResult result = runInProcess({QStringLiteral("convert"), dir.filePath(in), dir.filePath(out)});
    // A conversion that succeeds prints nothing on either stream.
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out, QString());
    QCOMPARE(result.code, 0);
    // The whole output is compared, byte for byte.
    QCOMPARE(readAll(dir.filePath(out)), expected);
}

void TestCli::convertCsv_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("channels"); // receive frequency of channels 1..5 in the output
    QTest::addColumn<QStringList>("errLines");
    QTest::addColumn<QByteArray>("input");

    // A header and three CRLF lines. Locations 5 and 3 are FM or NFM; location 6 is AM.
    const QByteArray input = "Location,Frequency,Mode,Comment\r\n"
                             "5,145.5,FM,\r\n"
                             "6,118.1,AM,tower\r\n"
                             "3,446.00625,NFM,\r\n";
    // Messages about the input begin with its path.
    const QString csv = QStringLiteral("%d/in.csv: ");
    // A plan of no channels is never what a conversion was for.
    QTest::newRow("skip invalid, no row fits")
        << QStringList{QStringLiteral("--skip-invalid")} << 3 << QStringList{}
        << QStringList{csv + QStringLiteral("Nothing was imported: the radio cannot hold these rows."),
                       QStringLiteral("Line 2: mode AM is not FM or NFM."),
                       QStringLiteral("Line 3: frequency \"145 500\": a frequency has no blanks inside.")}
        << QByteArray("Location,Frequency,Mode\r\n6,118.1,AM\r\n7,145 500,FM\r\n");
    // A row of empty fields is not a channel row, so nothing is there to import.
    QTest::newRow("no rows at all") << QStringList{QStringLiteral("--skip-invalid")} << 3 << QStringList{}
                                    << QStringList{csv + QStringLiteral("The file has no channel rows.")}
                                    << QByteArray("Location,Frequency,Mode\r\n,,\r\n");
    QTest::newRow("refused")
        << QStringList{} << 3 << QStringList{}
        << QStringList{csv + QStringLiteral("Nothing was imported: the radio cannot hold these rows."),
                       QStringLiteral("Line 3: mode AM is not FM or NFM.")}
        << input;
    // With --skip-invalid the AM row is dropped and noted. Locations keep their channel numbers,
    // so channel 3 gets 446.00625 and channel 5 gets 145.50000.
    QTest::newRow("skip invalid")
        << QStringList{QStringLiteral("--skip-invalid")} << 0 << list({"", "", "446.00625", "", "145.50000"})
        << QStringList{csv + QStringLiteral("Line 3: mode AM is not FM or NFM."),
                       csv + QStringLiteral("Comment is not kept: the radio has no place for it.")}
        << input;
    // --renumber fills channels from 1 in file order: location 5 becomes channel 1 and location 3
    // becomes channel 2.
    QTest::newRow("skip invalid, renumbered")
        << QStringList{QStringLiteral("--renumber"), QStringLiteral("--skip-invalid")} << 0
        << list({"145.50000", "446.00625", "", "", ""})
        << QStringList{csv + QStringLiteral("Line 3: mode AM is not FM or NFM.")} << input;
}

void TestCli::convertCsv()
{
    QFETCH(QStringList, options);
    QFETCH(int, code);
    QFETCH(QStringList, channels);
    QFETCH(QStringList, errLines);
    QFETCH(QByteArray, input);

    QTemporaryDir dir;
    QVERIFY(writeAll(dir.filePath(QStringLiteral("in.csv")), input));
    // The options come before the two files.
    const RunResult result =
        runInProcess(QStringList{QStringLiteral("convert")} + options +
                     inFolder({QStringLiteral("%d/in.csv"), QStringLiteral("%d/out.json")}, dir.path()));
    QCOMPARE(result.code, code);
    QCOMPARE(result.out, QString());
    for (const QString &line : inFolder(errLines, dir.path()))
        QVERIFY2(result.err.contains(line), qPrintable(result.err));
    // A refused file leaves no output behind.
    if (code != 0) {
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.json"))));
        return;
    }
    RadioDocument document = RadioDocument::startup();
    QVERIFY(JsonDocument::read(readAll(dir.filePath(QStringLiteral("out.json"))), document).ok());
    // Channels 1 to 5 are compared with the expected list, empty where no row landed.
    for (int row = 1; row <= channels.size(); ++row)
        QCOMPARE(document.channels.text(row, ChannelColumn::Receive), channels.at(row - 1));
    // Channel 6, the AM row's location, stays empty in every row that succeeds.
    QVERIFY(!document.channels.hasContent(6));

    // Back to CSV: the rows that were taken.
    const RunResult back = runInProcess(
        inFolder({QStringLiteral("convert"), QStringLiteral("%d/out.json"), QStringLiteral("%d/back.csv")},
                 dir.path()));
    QCOMPARE(back.code, 0);
    // Three CRLFs: the header and the two channels taken.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("back.csv"))).count("\r\n"), 3);
    // And this program's own export read again: nothing in it is lost, so nothing is noted.
    const RunResult again = runInProcess(
        inFolder({QStringLiteral("convert"), QStringLiteral("%d/back.csv"), QStringLiteral("%d/again.json")},
                 dir.path()));
    QCOMPARE(again.err, QString());
    QCOMPARE(again.code, 0);
}

void TestCli::convertToCsvSaysWhyAChannelIsLeftOut_data()
{
    QTest::addColumn<QByteArray>("channels");
    QTest::addColumn<QString>("note");

    // Channel 2 has only a transmit frequency.
    QTest::newRow("no receive frequency")
        << QByteArray(R"({"channel": 2, "tx": "145.5"})")
        << QStringLiteral(
               "Left out of the CSV file, since a row needs a receive frequency: channels without one (2).");
    // One past the largest frequency the note allows.
    QTest::newRow("a receive frequency too large to store")
        << QByteArray(R"({"channel": 3, "rx": "42949.67295"})")
        << QStringLiteral(
               "Left out of the CSV file, since their receive frequency is not a number of MHz up to "
               "42949.67294: channels 3 (42949.67295).");
    // The receive frequency fits, so channel 4 is still written, without its transmit side.
    QTest::newRow("a transmit frequency too large to store")
        << QByteArray(R"({"channel": 4, "rx": "145.5", "tx": "42949.67295"})")
        << QStringLiteral(
               "Written as receive only (Duplex off), since their transmit frequency is not a number of "
               "MHz up to 42949.67294: channels 4 (42949.67295).");
}

void TestCli::convertToCsvSaysWhyAChannelIsLeftOut()
{
    QFETCH(QByteArray, channels);
    QFETCH(QString, note);
    QTemporaryDir dir;
    // Channel 1 always has a valid receive frequency. The conversion therefore succeeds, and the
    // note about the second channel is the only message.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("in.json")),
                     R"({"channels": [{"channel": 1, "rx": "438.5"}, )" + channels + "]}"));
    const RunResult result = runInProcess(inFolder(
        {QStringLiteral("convert"), QStringLiteral("%d/in.json"), QStringLiteral("%d/out.csv")}, dir.path()));
    QCOMPARE(result.code, 0);
    // Standard error holds exactly one line: the output's path and the note.
    QCOMPARE(result.err,
             inFolder({QStringLiteral("radioprog-cli: %d/out.csv: ") + note + QLatin1Char('\n')}, dir.path())
                 .constFirst());
}

void TestCli::convertNames_data()
{
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("note"); // "" for nothing on standard error

    // Quotes and an umlaut check that the name survives JSON escaping and UTF-8.
    const QByteArray named = R"({"channel": 4, "rx": "145.5", "name": "Bergwacht \"Süd\""})";
    const QByteArray nameless = R"({"channel": 4, "rx": "145.5"})";
    // Only a .dat output gets this note, and only when a name is there to lose.
    const QString leftOut =
        QStringLiteral("%d/out.dat: The channel names are not saved in a .dat file: names are "
                       "kept only in JSON documents (.json).\n");
    QTest::newRow("names to .dat") << named << QStringLiteral("out.dat") << leftOut;
    // No name means nothing is lost, so no note is printed.
    QTest::newRow("no names to .dat") << nameless << QStringLiteral("out.dat") << QString();
    QTest::newRow("names to .csv") << named << QStringLiteral("out.csv") << QString();
    QTest::newRow("names to .json") << named << QStringLiteral("out.json") << QString();
}

void TestCli::convertNames()
{
    QFETCH(QByteArray, channel);
    QFETCH(QString, out);
    QFETCH(QString, note);

    QTemporaryDir dir;
    QVERIFY(writeAll(dir.filePath(QStringLiteral("in.json")), R"({"channels": [)" + channel + "]}"));
    const RunResult result = runInProcess(inFolder(
        {QStringLiteral("convert"), QStringLiteral("%d/in.json"), QStringLiteral("%d/") + out}, dir.path()));
    QCOMPARE(result.code, 0);
    if (note.isEmpty())
        QCOMPARE(result.err, QString());
    else
        QVERIFY2(result.err.endsWith(inFolder({note}, dir.path()).constFirst()), qPrintable(result.err));
    // Whatever the note says, the file is written, and the name reaches the files that keep names.
    RadioDocument document = RadioDocument::startup();
    // load picks the reader from the extension, so one check covers all three outputs.
    QVERIFY(DocumentFile::load(dir.filePath(out), document).ok());
    // "145.5" comes back as "145.50000" in every format.
    QCOMPARE(document.channels.text(4, ChannelColumn::Receive), QStringLiteral("145.50000"));
    // Only a .dat file drops names; .csv and .json keep them.
    const bool keepsNames = !out.endsWith(QStringLiteral(".dat"));
    QCOMPARE(document.channels.text(4, ChannelColumn::Name),
             keepsNames && channel.contains("name") ? QStringLiteral("Bergwacht \"Süd\"") : QString());
}

void TestCli::convertFailureKeepsOutput_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QStringList>("errFragments");

    // The text each refused .dat file's message must contain.
    const QStringList contentError{QStringLiteral("文件内容出错!")};
    // Seven bytes, far short of a whole record.
    QTest::newRow("dat of seven bytes")
        << QStringLiteral("a.dat") << QByteArray("5704001") << QStringLiteral("b.json") << contentError;
    // A whole rich file whose first two characters are replaced.
    QTest::newRow("dat with a read head") << QStringLiteral("a.dat") << QByteArray("52" + richFile().mid(2))
                                          << QStringLiteral("b.dat") << contentError;
    QTest::newRow("empty dat") << QStringLiteral("a.dat") << QByteArray() << QStringLiteral("b.json")
                               << contentError;
    // An unclosed array is not JSON at all.
    QTest::newRow("JSON syntax") << QStringLiteral("a.json") << QByteArray(R"({"channels": [)")
                                 << QStringLiteral("b.dat") << list({"Not a JSON document"});
    // "0FF" is not a scan value; the message names the channel and the key.
    QTest::newRow("JSON value") << QStringLiteral("a.json")
                                << QByteArray(R"({"channels": [{"channel": 6, "scan": "0FF"}]})")
                                << QStringLiteral("b.json") << list({"Channel 6", "scan"});
    // Valid JSON, but the frequency cannot be stored in a .dat record.
    QTest::newRow("JSON that cannot be stored")
        << QStringLiteral("a.json") << QByteArray(R"({"channels": [{"channel": 7, "rx": "42949.67295"}]})")
        << QStringLiteral("b.dat") << list({"Channel 7", "42949.67295"});
    // The output's folder does not exist.
    QTest::newRow("output folder missing")
        << QStringLiteral("a.dat") << richFile() << QStringLiteral("none/b.json") << list({"none/b.json"});
    QTest::newRow("output is a folder")
        << QStringLiteral("a.dat") << richFile() << QStringLiteral("folder.json") << list({"folder.json"});
}

void TestCli::convertFailureKeepsOutput()
{
    QFETCH(QString, in);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(QStringList, errFragments);

    QTemporaryDir dir;
    QVERIFY(writeAll(dir.filePath(in), input));
    // Made in every row, so the listing has the same entries for all rows. The "output is a
    // folder" row names it as its output.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.json")));
    const QString output = dir.filePath(out);
    // Only a plain file name other than folder.json gets an old file to keep.
    const bool outputIsFile = !out.contains(QLatin1Char('/')) && out != QStringLiteral("folder.json");
    if (outputIsFile)
        QVERIFY(writeAll(output, "the old file"));
    // Hidden entries are listed too, so a temporary file left beside the output would show in the
    // comparison.
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    const RunResult result = runInProcess({QStringLiteral("convert"), dir.filePath(in), output});
    // Every row here fails with exit 3 and prints nothing on standard output.
    QCOMPARE(result.code, 3);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.startsWith(QStringLiteral("radioprog-cli: ")), qPrintable(result.err));
    for (const QString &fragment : errFragments)
        QVERIFY2(result.err.contains(fragment), qPrintable(result.err));
    // The old file keeps its bytes.
    if (outputIsFile)
        QCOMPARE(readAll(output), QByteArray("the old file"));
    // Nothing was added or removed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

void TestCli::show()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.json"));
    QVERIFY(writeAll(path, kShowFixture));
    RunResult result = runInProcess({QStringLiteral("show"), path});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.code, 0);
    // Compared in full, character for character.
    QCOMPARE(result.out, kShowOutput);

    // A document without channels says so instead of printing an empty table.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("empty.dat")), startupFile()));
    result = runInProcess({QStringLiteral("show"), dir.filePath(QStringLiteral("empty.dat"))});
    QCOMPARE(result.code, 0);
    // Only the start is checked: the table is replaced by one line, and the settings follow.
    QVERIFY(result.out.startsWith(QStringLiteral("Channels\n  (no channel in use)\n\nFunction options\n")));
}

void TestCli::executableRoundTrip()
{
    QTemporaryDir dir;
    const auto path = [&dir](const char *name) {
        return dir.filePath(QLatin1String(name));
    };
    QVERIFY(writeAll(path("a.dat"), richFile()));

    // .dat -> .json -> .dat gives the same bytes; so does the next .json.
    for (const auto &[from, to] : {std::pair{"a.dat", "a.json"}, {"a.json", "b.dat"}, {"b.dat", "b.json"}}) {
        const RunResult result = runExecutable({QStringLiteral("convert"), path(from), path(to)});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
    }
    // The second .dat file is byte for byte the first.
    QCOMPARE(readAll(path("b.dat")), richFile());
    QCOMPARE(readAll(path("b.json")), readAll(path("a.json")));
    // Both JSON files equal what JsonDocument writes for the rich document.
    QCOMPARE(readAll(path("a.json")), JsonDocument::write(richDocument()));

    // A hand-written JSON file becomes a whole data file.
    QVERIFY(writeAll(path("hand.json"), R"({"channels": [{"channel": 1, "rx": "438.5"}]})"));
    QCOMPARE(runExecutable({QStringLiteral("convert"), path("hand.json"), path("hand.dat")}).code, 0);
    QStringList expected = startupRecords();
    // The same record as in convert_data's "JSON with one frequency" row.
    expected[0] = QStringLiteral("57040010029D1910FFFFFFFFFFFFFFFFFFFFFFFF");
    QCOMPARE(readAll(path("hand.dat")), fileOf(expected));

    // The executable prints what the verb prints.
    QVERIFY(writeAll(path("two.json"), kShowFixture));
    const RunResult shown = runExecutable({QStringLiteral("show"), path("two.json")});
    QCOMPARE(shown.code, 0);
    // The child's standard output equals the in-process result.
    QCOMPARE(shown.out, kShowOutput);
}

void TestCli::executableFailures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("outFragment");
    QTest::addColumn<QString>("errFragment");
    QTest::newRow("unknown extension") << list({"convert", "%d/in.txt", "%d/kept.json"}) << 2 << QString()
                                       << QStringLiteral("unknown file type");
    QTest::newRow("missing file") << list({"convert", "%d/missing.dat", "%d/kept.json"}) << 3 << QString()
                                  << QStringLiteral("%d/missing.dat");
    // The whole message line, ending in a newline.
    QTest::newRow("refused file")
        << list({"convert", "%d/short.dat", "%d/kept.json"}) << 3 << QString()
        << QStringLiteral("radioprog-cli: %d/short.dat: 文件内容出错! (The file content is wrong!)\n");
    QTest::newRow("convert --help")
        << list({"convert", "--help"}) << 0
        << QStringLiteral("Usage: radioprog-cli convert [--partial] [--skip-invalid] [--renumber] IN OUT\n")
        << QString();
    QTest::newRow("show --help") << list({"show", "--help"}) << 0
                                 << QStringLiteral("Usage: radioprog-cli show [--partial] IN\n") << QString();
    QTest::newRow("no verb") << QStringList() << 2 << QString()
                             << QStringLiteral("Usage: radioprog-cli VERB");
}

void TestCli::executableFailures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, outFragment);
    QFETCH(QString, errFragment);
    QTemporaryDir dir;
    // Valid data, refused only for its extension.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("in.txt")), startupFile()));
    // Seven bytes, refused for their content.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("short.dat")), "5704001"));
    // Every row names kept.json as output or names no output; either way it must keep its bytes.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("kept.json")), "the old file"));

    const RunResult result = runExecutable(inFolder(arguments, dir.path()));
    QCOMPARE(result.code, code);
    for (auto [stream, fragment] : {std::pair{result.out, outFragment}, std::pair{result.err, errFragment}}) {
        if (fragment.isEmpty())
            QCOMPARE(stream, QString());
        else
            QVERIFY2(stream.contains(QString(fragment).replace(QStringLiteral("%d"), dir.path())),
                     qPrintable(stream));
    }
    QCOMPARE(readAll(dir.filePath(QStringLiteral("kept.json"))), QByteArray("the old file"));
}

void TestCli::partialDatFile_data()
{
    QTest::addColumn<QStringList>("arguments"); // %d/in.dat holds three channel records
    QTest::addColumn<int>("code");
    QTest::newRow("convert refuses") << list({"convert", "%d/in.dat", "%d/out.json"}) << 3;
    // --partial may come before the files or after them.
    QTest::newRow("convert --partial") << list({"convert", "--partial", "%d/in.dat", "%d/out.json"}) << 0;
    QTest::newRow("convert, --partial last")
        << list({"convert", "%d/in.dat", "%d/out.json", "--partial"}) << 0;
    QTest::newRow("show refuses") << list({"show", "%d/in.dat"}) << 3;
    QTest::newRow("show --partial") << list({"show", "--partial", "%d/in.dat"}) << 0;
    // Never into a radio unnoticed: refused before any port is opened.
    QTest::newRow("write refuses") << list({"write", "--port", "%d/no-such-port", "%d/in.dat"}) << 3;
}

void TestCli::partialDatFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QTemporaryDir dir;
    // The first three records of the rich file, joined by commas and closed with CRLF.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("in.dat")),
                     recordsOf(richFile()).mid(0, 3).join(QLatin1Char(',')).toLatin1() + "\r\n"));
    QVERIFY(writeAll(dir.filePath(QStringLiteral("out.json")), "the old file"));

    const RunResult result = runInProcess(inFolder(arguments, dir.path()));
    QCOMPARE(result.code, code);
    // The account is given either way.
    const QString account = QStringLiteral("radioprog-cli: %1: The file holds 3 of 135 records; channels "
                                           "4-128, the function options, the frequency "
                                           "mode and the DTMF groups were left as they were.\n")
                                .arg(dir.filePath(QStringLiteral("in.dat")));
    QVERIFY2(result.err.startsWith(account), qPrintable(result.err));
    // What --partial should give: the start-up plan with rows 1 to 3 taken from the rich document.
    RadioDocument threeRows = RadioDocument::startup();
    for (int row = 1; row <= 3; ++row)
        setRow(threeRows.channels, row, rowOf(richDocument().channels, row));
    // Refused, including the write row: the message points to --partial, nothing is printed, and
    // the old output stays.
    if (code != 0) {
        QVERIFY2(result.err.contains(QStringLiteral("--partial")), qPrintable(result.err));
        QCOMPARE(result.out, QString());
        QCOMPARE(readAll(dir.filePath(QStringLiteral("out.json"))), QByteArray("the old file"));
    } else if (arguments.first() == QStringLiteral("convert")) {
        QCOMPARE(result.err, account);
        QCOMPARE(readAll(dir.filePath(QStringLiteral("out.json"))), JsonDocument::write(threeRows));
    } else {
        // Show allowed: the note alone on standard error, and the table holds the three rows'
        // frequencies.
        QCOMPARE(result.err, account);
        QVERIFY(result.out.startsWith(QStringLiteral("Channels\n")));
        QVERIFY(result.out.contains(QStringLiteral("438.50000")));
        QVERIFY(
            !result.out.contains(QStringLiteral("\n        4  "))); // channel 4 keeps its empty start-up row
    }
}

void TestCli::echoedInputIsEscaped_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("json"); // written to %d/in.json
    QTest::addColumn<QString>("errFragment");
    const QByteArray none;
    // The escape byte is shown as \x1b, so the terminal receives no control sequence.
    QTest::newRow("verb") << QStringList{QStringLiteral("sh\x1b[2Jow")} << none
                          << QStringLiteral("unknown verb 'sh\\x1b[2Jow'");
    // 500 characters are shown as the first 28, "..." and the last 28.
    QTest::newRow("long verb") << QStringList{QString(500, QLatin1Char('v'))} << none
                               << QStringLiteral("unknown verb '%1...%2'")
                                      .arg(QString(28, QLatin1Char('v')), QString(28, QLatin1Char('v')));
    QTest::newRow("file name") << QStringList{QStringLiteral("show"), QStringLiteral("%d/a\rb\u202e.txt")}
                               << none << QStringLiteral("a\\x0db\\u202e.txt: unknown file type");
    // An unknown option is echoed escaped as well.
    QTest::newRow("option") << QStringList{QStringLiteral("flag"), QStringLiteral("on"),
                                           QStringLiteral("--port"), QStringLiteral("x"),
                                           QStringLiteral("--\x07")}
                            << none << QStringLiteral("unknown option --\\x07");
    const QStringList showJson{QStringLiteral("show"), QStringLiteral("%d/in.json")};
    // Inside a JSON value even the newline is escaped, as \x0a.
    QTest::newRow("JSON value") << showJson
                                << QByteArray(R"({"channels": [{"channel": 3, "scan": "O\u001bN\n"}]})")
                                << QStringLiteral("Channel 3, \"scan\": \"O\\x1bN\\x0a\" is not a value");
    // A 300-character key is cut the same way as the long verb.
    QTest::newRow("JSON key") << showJson << QByteArray("{\"" + QByteArray(300, 'k') + "\": 1}")
                              << QStringLiteral("unknown key \"%1...%2\"")
                                     .arg(QString(28, QLatin1Char('k')), QString(28, QLatin1Char('k')));
    // A NUL is shown as \x00.
    QTest::newRow("DTMF code") << showJson << QByteArray(R"({"dtmf_groups": ["12\u0000"]})")
                               << QStringLiteral("\"12\\x00\" is not a dual-tone code");
    // The version is echoed as JSON: a number bare, text in quotes, a list in brackets.
    QTest::newRow("JSON version number")
        << showJson << QByteArray(R"({"version": 7})")
        << QStringLiteral("This document has version 7; this radioprog reads version 1.");
    QTest::newRow("JSON version text")
        << showJson << QByteArray(R"({"version": "1"})")
        << QStringLiteral("This document has version \"1\"; this radioprog reads version 1.");
    QTest::newRow("JSON version list")
        << showJson << QByteArray(R"({"version": [2]})")
        << QStringLiteral("This document has version [2]; this radioprog reads version 1.");
}

void TestCli::echoedInputIsEscaped()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, json);
    QFETCH(QString, errFragment);
    QTemporaryDir dir;
    // Rows whose json is a null array write no file.
    if (!json.isNull())
        QVERIFY(writeAll(dir.filePath(QStringLiteral("in.json")), json));
    const RunResult result = runInProcess(inFolder(arguments, dir.path()));
    // Every row is a failure of some kind.
    QVERIFY(result.code != 0);
    QVERIFY2(result.err.contains(errFragment), qPrintable(result.err));
    QVERIFY2(!hasControlCharacters(result.err), qPrintable(result.err));
    // No line may be 200 characters longer than the folder's path, which messages may include.
    for (const QString &line : result.err.split(QLatin1Char('\n')))
        QVERIFY2(line.size() < 200 + dir.path().size(), qPrintable(line));
}

void TestCli::specialFilesAreRefused_data()
{
    QTest::addColumn<QString>("node");     // made in the test's folder as %d/node
    QTest::addColumn<bool>("throughLink"); // named through %d/link.dat (or .json) instead
    QTest::addColumn<bool>("asOutput");
    QTest::addColumn<QString>("reason");
    // Devices are made in the test's folder with the numbers of the null and the zero device: a
    // fault here must never cost the machine its /dev/null.
    QTest::newRow("output FIFO") << "fifo" << false << true << "pipe (FIFO)";
    QTest::newRow("output link to a FIFO") << "fifo" << true << true << "pipe (FIFO)";
    QTest::newRow("output device") << "device" << false << true << "device";
    QTest::newRow("output link to a device") << "device" << true << true << "device";
    QTest::newRow("output folder") << "folder" << false << true << "folder";
    QTest::newRow("input FIFO") << "fifo" << false << false << "pipe (FIFO)";
    QTest::newRow("input link to a device") << "device" << true << false << "device";
    // Four rich files and one byte more.
    QTest::newRow("input .dat too large") << "big" << false << false << "too large";
    QTest::newRow("input .json too large") << "bigjson" << false << false << "too large";
}

void TestCli::specialFilesAreRefused()
{
    QFETCH(QString, node);
    QFETCH(bool, throughLink);
    QFETCH(bool, asOutput);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const bool json = node == QStringLiteral("bigjson");
    // The name ends in .dat or .json, so the extension passes and the refusal must come from what
    // the node is.
    QString target = dir.filePath(json ? QStringLiteral("node.json") : QStringLiteral("node.dat"));
    const QByteArray nativeTarget = QFile::encodeName(target);
    if (node == QStringLiteral("fifo")) {
        // mkfifo must succeed; a FIFO needs no privilege.
        QCOMPARE(::mkfifo(nativeTarget.constData(), 0600), 0);
    } else if (node == QStringLiteral("device")) {
        // The output rows get the null device's numbers and the input row gets the zero device's.
        const dev_t numbers = asOutput ? makedev(1, 3) : makedev(1, 5);
        // Making a device node needs privilege; without it the row is skipped, not failed.
        if (::mknod(nativeTarget.constData(), S_IFCHR | 0666, numbers) != 0)
            QSKIP("this process may not make a device node");
    } else if (node == QStringLiteral("folder")) {
        QVERIFY(QDir().mkdir(target));
    } else if (node == QStringLiteral("big")) {
        QVERIFY(writeAll(target, richFile().repeated(4) + "x"));
    } else if (json) {
        // Far more than any document, but still valid JSON: refused for its size alone.
        QVERIFY(writeAll(target, "{\"channels\": [" + QByteArray(300 * 1024, ' ') + "]}"));
    }
    QString named = target;
    // The link is named link.dat and points at the node, so the path given looks like an ordinary
    // data file.
    if (throughLink) {
        named = dir.filePath(QStringLiteral("link.dat"));
        QVERIFY(QFile::link(target, named));
    }
    // lstat on the node itself, not on the link, records what it is before the run.
    struct stat before {};
    QCOMPARE(::lstat(nativeTarget.constData(), &before), 0);
    // The valid input for the rows that convert into the node.
    QVERIFY(writeAll(dir.filePath(QStringLiteral("in.dat")), richFile()));
    // System entries are listed too, so FIFOs and devices count.
    const QStringList entries =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);

    QElapsedTimer timer;
    timer.start();
    // As an output the node receives a conversion; as an input, show reads it.
    const RunResult result =
        asOutput ? runExecutable({QStringLiteral("convert"), dir.filePath(QStringLiteral("in.dat")), named})
                 : runExecutable({QStringLiteral("show"), named});
    QVERIFY(timer.elapsed() < 20000); // a FIFO does not block the read
    // Exit 3, nothing on standard output, the program's prefix and the reason.
    QCOMPARE(result.code, 3);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.startsWith(QStringLiteral("radioprog-cli: ")), qPrintable(result.err));
    QVERIFY2(result.err.contains(reason), qPrintable(result.err));
    struct stat after {};
    QCOMPARE(::lstat(nativeTarget.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode); // still the node it was
    QCOMPARE(after.st_ino, before.st_ino);
    // The same device numbers as before.
    QCOMPARE(after.st_rdev, before.st_rdev);
    // Nothing was made beside it.
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
        entries);
}

void TestCli::fileSizeLimitIsReported()
{
    QTemporaryDir dir;
    QVERIFY(writeAll(dir.filePath(QStringLiteral("in.dat")), richFile()));
    QVERIFY(writeAll(dir.filePath(QStringLiteral("out.json")), "the old file"));
    const QStringList entries =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // 2 blocks: far less than the JSON document.
    const RunResult result = runInShell(
        QStringLiteral(R"(ulimit -f 2 && exec "$0" convert "$1/in.dat" "$1/out.json")"), dir.path());
    QCOMPARE(result.code, 3); // not ended by SIGXFSZ
    // The message says the write failed and gives the system's reason.
    QVERIFY2(result.err.contains(QStringLiteral("Cannot write ")), qPrintable(result.err));
    QVERIFY2(result.err.contains(QStringLiteral("File too large")), qPrintable(result.err));
    // The old output is untouched, and no temporary file remains.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("out.json"))), QByteArray("the old file"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
}

void TestCli::namesKeepTheirBytes()
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // "café" in Latin-1: the é is the byte 0xE9, which is not UTF-8.
    const QByteArray in = folder + "/caf\xe9.dat";
    // stdio with the raw bytes, so no text encoding touches the name.
    FILE *file = std::fopen(in.constData(), "wb");
    QVERIFY(file);
    const QByteArray bytes = richFile();
    QCOMPARE(std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), file),
             static_cast<size_t>(bytes.size()));
    std::fclose(file);

    // printf turns octal 351 into the byte 0xE9, so both names given are not valid UTF-8.
    RunResult result = runInShell(
        QStringLiteral(
            R"sh(exec "$0" convert "$1/$(printf 'caf\351.dat')" "$1/$(printf 'plan\351.json')")sh"),
        dir.path());
    QCOMPARE(result.err, QString());
    QCOMPARE(result.code, 0);
    // Written under the very name given, and under no other.
    QByteArrayList names;
    // readdir gives the names as raw bytes, with no decoding.
    DIR *listing = ::opendir(folder.constData());
    QVERIFY(listing);
    while (const dirent *entry = ::readdir(listing)) {
        // Skips every entry starting with a dot, "." and ".." among them.
        if (entry->d_name[0] != '.')
            names << QByteArray(entry->d_name);
    }
    ::closedir(listing);
    // readdir gives no set order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    // Exactly the input and the output, each under its own bytes.
    QCOMPARE(names, QByteArrayList({"caf\xe9.dat", "plan\xe9.json"}));

    // And back again; a message shows the stray byte as an escape.
    result = runInShell(QStringLiteral(R"sh(exec "$0" show "$1/$(printf 'plan\351.json')")sh"), dir.path());
    // The output written under that name can be read back.
    QCOMPARE(result.code, 0);
    // A file that is not there gives exit 3, and the message shows its byte as \xe9.
    result = runInShell(QStringLiteral(R"sh(exec "$0" show "$1/$(printf 'gone\351.dat')")sh"), dir.path());
    QCOMPARE(result.code, 3);
    QVERIFY2(result.err.contains(QStringLiteral("gone\\xe9.dat")), qPrintable(result.err));
}

// No GUI application object: the executable must work without a display.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
