/*
 * Runs radioprog-cli's verbs. run takes the first argument as the verb's name, answers help and
 * --version itself, finds the verb in a table built once, checks the argument count and hands the
 * verb the remaining arguments. The verbs defined here (convert, show, print, check) load their
 * plan through loadDocument, which starts from the start-up document and refuses a file with
 * missing records unless --partial was given. print and check get their licence profile through
 * loadLicence. Results go to the out stream and messages to err, and run flushes both before it
 * returns the exit code.
 */
#include "cli/cli.h"

#include "cli/linkverbs.h"
#include "cli/reportverb.h"
#include "codec/radiodocument.h"
#include "files/atomicfile.h"
#include "files/displaytext.h"
#include "files/documentfile.h"
#include "files/licencefile.h"
#include "sheet/channelsheet.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <map>

namespace Cli {

namespace {

// One entry of the verb table: what the usage line and --help print, how many plain arguments run
// allows, and the function that does the work and returns the exit code.
struct Verb {
    QString synopsis;
    QString help;
    int argumentCount; // -1: the verb checks its own arguments
    // Called with the arguments after the verb's name, options included; it writes its result to
    // out and its messages to err.
    std::function<int(const QStringList &, QTextStream &, QTextStream &)> run;
    QStringList options; // options without a value that may come anywhere, beside argumentCount arguments
};

const QString kProgram = QStringLiteral("radioprog-cli");
const QString kPartialOption = QStringLiteral("--partial");
const QString kSkipInvalidOption = QStringLiteral("--skip-invalid");
const QString kRenumberOption = QStringLiteral("--renumber");

// The arguments without option, and whether it was given.
QStringList without(const QString &option, const QStringList &args, bool *given)
{
    // removeAll drops every occurrence, so ["a", "--partial", "b", "--partial"] becomes ["a", "b"]
    // with given set to true; the other arguments keep their order.
    QStringList rest = args;
    *given = rest.removeAll(option) > 0;
    return rest;
}

QStringList withoutPartial(const QStringList &args, bool *partial)
{
    return without(kPartialOption, args, partial);
}

// Used both for the first argument and for any argument after a verb's name.
bool isHelp(const QString &argument)
{
    return argument == QStringLiteral("--help") || argument == QStringLiteral("-h");
}

// Before this is called, run has checked that exactly two arguments remain once the three options
// are discounted, so at(0) and at(1) exist. Each call to without removes its option wherever it
// stands, so the options may come in any order and place.
int convert(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    bool partial = false;
    CsvDocument::Options csv;
    const QStringList args = without(
        kRenumberOption, without(kSkipInvalidOption, withoutPartial(arguments, &partial), &csv.skipInvalid),
        &csv.renumber);
    const QString &in = args.at(0);
    const QString &out = args.at(1);
    // The output's type is checked before the input is read, so a wrong OUT extension fails as a
    // usage error without IN being opened.
    if (!knownFileType(out, err))
        return UsageError;
    // Left default here; loadDocument resets it to the start-up document before loading.
    RadioDocument document;
    if (const int loaded = loadDocument(in, document, err, partial, csv); loaded != Success)
        return loaded;
    const DocumentFile::Saved saved = DocumentFile::save(out, document);
    if (!saved.ok()) {
        err << kProgram << ": " << displayPath(out) << ": " << saved.error << "\n";
        return FileError;
    }
    // These notes are messages only: the file has already been saved and the exit status stays
    // Success.
    if (const QString note = DocumentFile::namesLeftOut(out, document); !note.isEmpty())
        err << kProgram << ": " << displayPath(out) << ": " << note << "\n";
    if (DocumentFile::formatOf(out) == DocumentFile::Format::Csv) {
        if (const QString note = CsvDocument::channelsLeftOut(document); !note.isEmpty())
            err << kProgram << ": " << displayPath(out) << ": " << note << "\n";
    }
    return Success;
}

// Only spaces are removed, not tabs; a line of blanks ends up empty.
QString withoutTrailingBlanks(QString line)
{
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

} // namespace

// Works in two passes. The first takes each column's widest cell, growing widths whenever a row
// has more cells than any row before it; the second pads every cell. The first column is
// right-justified and every other column is left-justified behind two spaces. With widths 3 and 5,
// the row ["7", "abc"] prints as four spaces, "7", two spaces and "abc", and the trailing padding
// is dropped.
void printTable(const QList<QStringList> &rows, QTextStream &out)
{
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (widths.size() <= c)
                widths << 0;
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    for (const QStringList &row : rows) {
        QString line = QStringLiteral("  ");
        for (qsizetype c = 0; c < row.size(); ++c) {
            line += c == 0 ? row[c].rightJustified(widths[c])
                           : QStringLiteral("  ") + row[c].leftJustified(widths[c]);
        }
        out << withoutTrailingBlanks(line) << "\n";
    }
}

namespace {

// Prints one titled block of settings. The caption column is as wide as the longest trimmed
// caption among the N fields, and each field's stored text is shown as OptionLists::shownText
// presents it. info maps a field to its caption and options.
template<typename Field, int N>
void printFields(const QString &title, const FieldTexts<Field, N> &texts, const FieldInfo &(*info)(Field),
                 QTextStream &out)
{
    out << "\n" << title << "\n";
    qsizetype width = 0;
    for (int i = 0; i < N; ++i)
        width = std::max(width, info(static_cast<Field>(i)).caption().trimmed().size());
    for (int i = 0; i < N; ++i) {
        const auto f = static_cast<Field>(i);
        out << withoutTrailingBlanks(QStringLiteral("  ") + info(f).caption().trimmed().leftJustified(width) +
                                     QStringLiteral("  ") + OptionLists::shownText(info(f), texts[f]))
            << "\n";
    }
}

// Takes one file once --partial is discounted. Only channels with content are listed, under a
// header row of trimmed captions. Because the header is always in rows, a size of 1 means no
// channel is in use.
int show(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    bool partial = false;
    const QStringList args = withoutPartial(arguments, &partial);
    RadioDocument document;
    if (const int loaded = loadDocument(args.at(0), document, err, partial); loaded != Success)
        return loaded;

    out << Text::tr("Channels") << "\n";
    QList<QStringList> rows;
    QStringList header;
    for (int c = 0; c < kChannelColumnCount; ++c)
        header << OptionLists::channelColumn(static_cast<ChannelColumn>(c)).caption().trimmed();
    rows << header;
    for (int row = 1; row <= kChannelCount; ++row) {
        if (!document.channels.hasContent(row))
            continue;
        QStringList cells;
        // A table for people, in their language as its headers are; convert and diff give the entries.
        for (int c = 0; c < kChannelColumnCount; ++c) {
            const auto column = static_cast<ChannelColumn>(c);
            cells << OptionLists::shownText(OptionLists::channelColumn(column),
                                            document.channels.text(row, column));
        }
        rows << cells;
    }
    if (rows.size() == 1)
        out << "  " << Text::tr("(no channel in use)") << "\n";
    else
        printTable(rows, out);

    printFields(Text::tr("Function options"), document.functionOptions, &OptionLists::functionOption, out);
    printFields(Text::tr("Frequency mode"), document.frequencyMode, &OptionLists::frequencyModeField, out);
    out << "\n" << Text::tr("Dual audio groups") << "\n";
    // Groups are numbered from 1 here, while diff's names count them from 0.
    for (int g = 0; g < kDtmfGroupCount; ++g)
        out << withoutTrailingBlanks(
                   QStringLiteral("  ") +
                   Text::tr("group%1: %2").arg(g + 1).arg(document.dtmfGroups[static_cast<size_t>(g)]))
            << "\n";
    return Success;
}

// Parses its own arguments (argumentCount -1). --title takes the next word even when it is empty,
// and --licence needs a non-empty one. Any other word starting with "--" is refused, and exactly
// two plain words must remain. The output type is checked before loading, and the PDF font check
// comes only after the plan and licence are loaded, so their errors are reported first.
int print(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    const QString usage =
        Text::tr("Usage: %1")
            .arg(kProgram + QStringLiteral(" print IN OUT.pdf|OUT.html [--title TEXT] [--licence FILE]")) +
        QLatin1Char('\n');
    QString licencePath;
    QStringList args;
    // Without --title the heading reads "Channel sheet"; its date is always the current day.
    ChannelSheet::Heading heading{Text::tr("Channel sheet"), {}, QDate::currentDate()};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QStringLiteral("--title")) {
            if (i + 1 >= arguments.size()) {
                err << kProgram << ": " << Text::tr("--title needs a text") << "\n" << usage;
                return UsageError;
            }
            // ++i consumes the value, so the loop does not read it again as a plain argument.
            heading.title = arguments.at(++i);
        } else if (a == QStringLiteral("--licence")) {
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
                err << kProgram << ": " << Text::tr("%1 needs a value").arg(a) << "\n" << usage;
                return UsageError;
            }
            licencePath = arguments.at(++i);
        } else if (a.startsWith(QStringLiteral("--"))) {
            err << kProgram << ": " << Text::tr("unknown option %1").arg(displayText(a)) << "\n" << usage;
            return UsageError;
        } else {
            args << a;
        }
    }
    if (args.size() != 2) {
        err << usage;
        return UsageError;
    }
    const QString &in = args.at(0);
    const QString &out = args.at(1);
    // An empty optional means an unknown suffix, which isPdfOutput has already reported on err.
    const std::optional<bool> pdf =
        isPdfOutput(out, Text::tr("unknown sheet type; use a .pdf or .html file"), err);
    if (!pdf)
        return UsageError;
    RadioDocument document;
    if (const int loaded = loadDocument(in, document, err); loaded != Success)
        return loaded;
    // Only the file name, without its folders, goes on the sheet.
    heading.fileName = QFileInfo(in).fileName();
    std::optional<LicenceProfile> licence;
    if (const int loaded = loadLicence(in, licencePath, licence, err); loaded != Success)
        return loaded;
    // When neither source gives a profile, the heading gets a default-constructed one.
    heading.licence = licence.value_or(LicenceProfile{});
    // Only the PDF needs a GUI application; HTML is written under any application object.
    if (*pdf && !canLayOutPdf(err))
        return FileError;
    const Status written = *pdf ? ChannelSheet::writePdf(out, document, heading)
                                : ChannelSheet::writeHtml(out, document, heading);
    if (!written.ok()) {
        err << kProgram << ": " << displayPath(out) << ": " << written.error << "\n";
        return FileError;
    }
    return Success;
}

// Follows the same parsing pattern as print: --licence needs a non-empty value, --json is a
// switch, other "--" words are refused, and exactly one plan must remain. The plan and its licence
// are then loaded as print loads them.
int check(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const QString usage =
        Text::tr("Usage: %1").arg(kProgram + QStringLiteral(" check PLAN [--licence FILE] [--json]"));
    QString licencePath;
    bool json = false;
    QStringList args;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QStringLiteral("--licence")) {
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
                err << kProgram << ": " << Text::tr("%1 needs a value").arg(a) << "\n";
                return UsageError;
            }
            licencePath = arguments.at(++i);
        } else if (a == QStringLiteral("--json")) {
            json = true;
        } else if (a.startsWith(QStringLiteral("--"))) {
            err << kProgram << ": " << Text::tr("unknown option %1").arg(displayText(a)) << "\n"
                << usage << "\n";
            return UsageError;
        } else {
            args << a;
        }
    }
    if (args.size() != 1) {
        err << usage << "\n";
        return UsageError;
    }
    RadioDocument document;
    if (const int loaded = loadDocument(args.first(), document, err); loaded != Success)
        return loaded;
    std::optional<LicenceProfile> licence;
    if (const int loaded = loadLicence(args.first(), licencePath, licence, err); loaded != Success)
        return loaded;
    const QList<PlanCheck::Finding> findings =
        PlanCheck::check(document, licence ? &*licence : nullptr, QDate::currentDate());
    if (json) {
        QJsonArray list;
        for (const PlanCheck::Finding &f : findings) {
            QJsonObject finding{{QStringLiteral("severity"), PlanCheck::severityKey(f.severity)},
                                {QStringLiteral("check"), PlanCheck::kindKey(f.kind)},
                                {QStringLiteral("channel"), f.channel},
                                {QStringLiteral("text"), f.text}};
            // Findings on channel 0 carry no column key. Neither do those on the Number column,
            // which printFindings shows as the channel alone.
            if (f.channel > 0 && f.column != ChannelColumn::Number)
                finding.insert(QStringLiteral("column"), OptionLists::channelColumn(f.column).jsonKey);
            list << finding;
        }
        out << QJsonDocument(QJsonObject{{QStringLiteral("findings"), list}}).toJson(QJsonDocument::Indented);
    } else {
        printFindings(findings, out);
    }
    // Errors outrank warnings; findings of neither kind, such as notes only, still give
    // CheckClean.
    if (PlanCheck::hasErrors(findings))
        return CheckErrors;
    return PlanCheck::hasWarnings(findings) ? CheckWarnings : CheckClean;
}

// Built on the first call and kept for the rest of the run, so the help texts pass through
// Text::tr only then. std::map keeps the names sorted, so printUsage lists the verbs
// alphabetically, check first and write last. Verbs with argumentCount -1 parse their own
// arguments, ports takes none, and convert and show list the options that run discounts.
const std::map<QString, Verb> &verbs()
{
    static const std::map<QString, Verb> table = {
        {QStringLiteral("convert"),
         {QStringLiteral("convert [--partial] [--skip-invalid] [--renumber] IN OUT"),
          Text::tr("Converts a document between the .dat data file, the JSON document and the CSV\n"
                   "channel table, chosen by the extensions (.dat, .json, .csv).\n"
                   "A .dat file is decoded onto the start-up document, as a freshly started\n"
                   "radioprog would open it. OUT is replaced only by a complete file, and only\n"
                   "when it is a regular file or a new name.\n"
                   "A .dat file with missing or damaged records is refused (exit status 3) with\n"
                   "an account of what it lacks; --partial converts it anyway, keeping the\n"
                   "start-up values for what it lacks.\n"
                   "A .csv file fills the channels its rows name. When a row cannot be held by\n"
                   "the radio, nothing is converted (exit status 3) and every such row is listed;\n"
                   "--skip-invalid converts the rows that fit and lists the others. --renumber\n"
                   "puts the rows in file order from channel 1, whatever their Location.\n"
                   "What a .csv file holds but the radio does not keep is noted on standard error.\n"
                   "Channel names are kept in .json and .csv files only; a .dat file is written\n"
                   "without them, with a note on standard error."),
          2,
          convert,
          {kPartialOption, kSkipInvalidOption, kRenumberOption}}},
        {QStringLiteral("check"),
         {QStringLiteral("check PLAN [--licence FILE] [--json]"),
          Text::tr("Checks a plan (.dat, .json or .csv) before it goes into radios and prints one\n"
                   "finding a line: the channel and column, error, warning or note, and what to do.\n"
                   "Errors are against the licence profile: transmit frequencies, bandwidth or\n"
                   "power it does not allow, or a licence that has ended. Warnings: frequencies the\n"
                   "radio does not show exactly (outside 100 to 999.99999 MHz) or off the channel\n"
                   "steps, odd offsets, channels or names given twice, tones only decoded on a\n"
                   "shared frequency, empty DTMF groups. Notes: receive-only channels and the like.\n"
                   "--licence FILE checks against that profile (a .json profile or a JSON plan's);\n"
                   "without it, a JSON plan's own profile is used. --json prints the findings as\n"
                   "JSON. The plan is never changed.\n"
                   "Exit status: 0 no errors or warnings, 4 warnings only, 5 errors, 2 usage\n"
                   "error, 3 a file refused or unreadable."),
          -1,
          check,
          {}}},
        {QStringLiteral("show"),
         {QStringLiteral("show [--partial] IN"),
          Text::tr("Prints the channels in use of a .dat, .json or .csv file as a table, then the\n"
                   "function options, the frequency mode and the dual audio groups.\n"
                   "A .dat file with missing or damaged records is refused unless --partial is\n"
                   "given, as with convert."),
          1,
          show,
          {kPartialOption}}},
        {QStringLiteral("print"),
         {QStringLiteral("print IN OUT.pdf|OUT.html [--title TEXT] [--licence FILE]"),
          Text::tr("Makes the channel sheet of IN (.dat, .json or .csv): the title, the file name and\n"
                   "the date, the channels in use, then the function options, the frequency mode\n"
                   "and the dual audio groups. A .pdf is laid out landscape on the locale's paper\n"
                   "(A4, or Letter where that is used); a .html file is one page that needs nothing\n"
                   "beside it. --title sets the title (\"Channel sheet\" without it).\n"
                   "The customer, licence number and end date are printed from the licence profile\n"
                   "(--licence FILE, else a JSON plan's own)."),
          -1,
          print,
          {}}},
        {QStringLiteral("report"),
         {reportSynopsis(),
          Text::tr("Makes the job report of LOG, a job log kept by radioprog or by write --log: the\n"
                   "title, then a section per job in time order with the customer, the licence\n"
                   "number, the plan (its file name, or the radio it was copied from) and its\n"
                   "SHA-256, the operator, an override's reason, radioprog's version and how many\n"
                   "radios succeeded; then a line per radio: its time (UTC, as in the log), port,\n"
                   "adapter, result, whether it was checked, seconds, and the SHA-256 of what was\n"
                   "written and of what the radio held before. A .pdf is laid out landscape on the\n"
                   "locale's paper; a .html file is one page that needs nothing beside it.\n"
                   "--title sets the title (\"Job report\" without it). --since DATE (yyyy-MM-dd)\n"
                   "keeps the radios written on that day (UTC) or later; --customer NAME keeps the\n"
                   "jobs of that customer (the whole name, in any case).\n"
                   "Lines of LOG that are not records of a job log are left out, each with a\n"
                   "warning on standard error.\n"
                   "Exit status: 0 written, 2 usage error, 3 LOG cannot be read or is not a job\n"
                   "log, or OUT cannot be written, 4 no job of LOG passes the filters (then no\n"
                   "file is written)."),
          -1,
          report,
          {}}},
        {QStringLiteral("ports"),
         {QStringLiteral("ports"),
          Text::tr("Lists the serial ports this machine reports, one a line."),
          0,
          LinkVerbs::ports,
          {}}},
        {QStringLiteral("read"),
         {QStringLiteral("read --port PORT OUT [--pacing fixed] [--delay-ms N]"),
          Text::tr("Reads the radio on PORT into OUT (.dat or .json). OUT is written only when every\n"
                   "block arrived whole; the image is also kept in the backups folder.\n"
                   "--pacing fixed waits 70 ms after every frame, as the radio's original software\n"
                   "did; --delay-ms adds a pause between frames for slow cables."),
          -1,
          LinkVerbs::read,
          {}}},
        {QStringLiteral("write"),
         {QStringLiteral("write --port PORT [--port PORT...] IN [--no-verify] [--no-backup-read]\n"
                         "      [--changed-only] [--repeat] [--log FILE] [--partial] [--pacing fixed]\n"
                         "      [--delay-ms N] [--licence FILE] [--override REASON] [--operator NAME]\n"
                         "write --from-port MASTER --port PORT [--port PORT...] [the same options]"),
          Text::tr("Writes IN (.dat or .json) into the radio on PORT, then reads the radio back and\n"
                   "compares (--no-verify skips that). The image is kept in the backups folder.\n"
                   "The radio is read first and what it held is kept there too, so that a wrong\n"
                   "write can be undone; the last line says where. --no-backup-read skips that\n"
                   "read, about a third of the whole write's time.\n"
                   "A .dat file with missing or damaged records is refused unless --partial is\n"
                   "given.\n"
                   "Several --port: one radio on each at the same time, then a table of results;\n"
                   "exit 1 when any failed. --changed-only reads the radio first (kept as a\n"
                   "backup) and writes and checks only the blocks that differ. --repeat programs\n"
                   "one radio after another on each port until Ctrl+C: unplug a radio and plug\n"
                   "in the next.\n"
                   "--log FILE keeps the job log there: a CSV file with a header line and one line\n"
                   "per radio (time, job, operator, customer, licence, plan, the SHA-256 of what\n"
                   "was written, port, adapter, the SHA-256 of what the radio held before and its\n"
                   "backup, result, checked, seconds, the override's reason, version). Lines are\n"
                   "only ever added. --operator NAME says who programs the radios. A log that\n"
                   "cannot be written stops the job before any radio (exit 3); exit 3 as well\n"
                   "when a line could not be added and every radio succeeded.\n"
                   "The plan is checked against its licence profile first (--licence FILE, else\n"
                   "a JSON plan's own): a plan with licence errors is refused (exit status 5)\n"
                   "unless --override gives the reason, which then goes into the last line, the\n"
                   "log and the backup's name.\n"
                   "--from-port MASTER takes the plan from a radio: the one on MASTER is read (and\n"
                   "kept as a backup), never written, and what it holds is written byte for byte\n"
                   "into the radios on the --port ports."),
          -1,
          LinkVerbs::write,
          {}}},
        {QStringLiteral("diff"),
         {QStringLiteral("diff A B | diff --port PORT B | diff A --port PORT"),
          Text::tr("Compares two documents, each a .dat, .json or .csv file or the radio on PORT\n"
                   "(read only: nothing is written to it), and prints one line for every value\n"
                   "that differs, named as in the JSON document:\n"
                   "  channel 5 rx: 438.50000 -> 439.00000\n"
                   "  function_options.voice: ON -> OFF\n"
                   "  dtmf_groups[3]: 123 -> 124   (the fourth group; the list counts from 0)\n"
                   "Channel names are compared only when both sides are .json or .csv files, the\n"
                   "settings only when neither side is a .csv file (a channel table has none).\n"
                   "Exit status: 0 the same, 1 different, 2 usage error, 3 a file refused or\n"
                   "unreadable, 4 the radio could not be read."),
          -1,
          LinkVerbs::diff,
          {}}},
        {QStringLiteral("flag"),
         {QStringLiteral("flag on|off --port PORT"),
          Text::tr("Writes the radio's on/off flag byte: 'on' writes 0x00, 'off' writes 0x01."),
          -1,
          LinkVerbs::flag,
          {}}},
    };
    return table;
}

// Prints the general usage: run sends it to out when help is asked for and to err after a mistake.
void printUsage(QTextStream &stream)
{
    stream << Text::tr("Usage: %1").arg(kProgram + QStringLiteral(" VERB [ARGUMENTS]")) << "\n\n"
           << Text::tr("Verbs:") << "\n";
    for (const auto &[name, verb] : verbs())
        stream << "  " << verb.synopsis << "\n";
    stream
        << "\n"
        << Text::tr(
               "Run '%1 VERB --help' for the details of a verb.\n"
               "Exit status: 0 success, 1 the radio link failed, 2 usage error, 3 a file that is refused,\n"
               "unreadable, invalid or incomplete, or an output that cannot be written.")
               .arg(kProgram)
        << "\n";
}

} // namespace

// The type comes from DocumentFile::formatOf. Anything it reports as Unknown gets a message on err
// and a return of false, which the callers here turn into UsageError.
bool knownFileType(const QString &path, QTextStream &err)
{
    if (DocumentFile::formatOf(path) != DocumentFile::Format::Unknown)
        return true;
    err << kProgram << ": " << displayPath(path) << ": "
        << Text::tr("unknown file type; use a .dat, .json or .csv file") << "\n";
    return false;
}

// Has three outcomes: true for "pdf", false for "html" or "htm", and nullopt, with unknownType
// written to err, for any other suffix or none. The suffix is lowercased first, so "OUT.PDF"
// counts as a PDF.
std::optional<bool> isPdfOutput(const QString &out, const QString &unknownType, QTextStream &err)
{
    const QString suffix = QFileInfo(out).suffix().toLower();
    if (suffix == QStringLiteral("pdf"))
        return true;
    if (suffix == QStringLiteral("html") || suffix == QStringLiteral("htm"))
        return false;
    err << kProgram << ": " << displayPath(out) << ": " << unknownType << "\n";
    return std::nullopt;
}

// qobject_cast gives a non-null pointer only when the running application object is a
// QGuiApplication or derives from one; under a bare QCoreApplication this writes the message and
// returns false.
bool canLayOutPdf(QTextStream &err)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return true;
    err << kProgram << ": " << Text::tr("the PDF cannot be made without fonts") << "\n";
    return false;
}

// An explicit --licence file wins. Without one, the plan's own profile is taken, and a plan that
// carries none is still a Success with licence left empty. On a load error the message goes to err
// and licence is not assigned.
int loadLicence(const QString &planPath, const QString &licencePath, std::optional<LicenceProfile> &licence,
                QTextStream &err)
{
    if (!licencePath.isEmpty()) {
        const Result<LicenceProfile> loaded = LicenceFile::load(licencePath);
        if (!loaded.ok()) {
            err << kProgram << ": " << loaded.error << "\n";
            return FileError;
        }
        licence = loaded.value;
        return Success;
    }
    const Result<std::optional<LicenceProfile>> carried = LicenceFile::loadFromPlan(planPath);
    if (!carried.ok()) {
        err << kProgram << ": " << carried.error << "\n";
        return FileError;
    }
    licence = carried.value;
    return Success;
}

// Chooses the place label: "Licence" for findings on no channel, "Channel N" for the Number
// column, and otherwise the channel and the column's trimmed caption.
void printFindings(const QList<PlanCheck::Finding> &findings, QTextStream &stream)
{
    for (const PlanCheck::Finding &f : findings) {
        QString place = Text::tr("Licence");
        if (f.channel > 0 && f.column == ChannelColumn::Number)
            place = Text::tr("Channel %1").arg(f.channel);
        else if (f.channel > 0)
            place = Text::tr("Channel %1, %2")
                        .arg(f.channel)
                        .arg(OptionLists::channelColumn(f.column).caption().trimmed());
        stream << place << ": " << PlanCheck::severityText(f.severity) << ": " << f.text << "\n";
    }
}

// The document is reset to the start-up document first, so anything the file does not set keeps
// its start-up value. Notes are printed but do not fail the load. A non-empty loaded.value is the
// account of missing or damaged parts: it gives Success only with partial, and otherwise FileError
// after a line saying nothing was done.
int loadDocument(const QString &path, RadioDocument &document, QTextStream &err, bool partial,
                 const CsvDocument::Options &csv)
{
    if (!knownFileType(path, err))
        return UsageError;
    document = RadioDocument::startup();
    QStringList notes;
    const DocumentFile::Loaded loaded = DocumentFile::load(path, document, csv, &notes);
    if (!loaded.ok()) {
        err << kProgram << ": " << displayPath(path) << ": " << loaded.error << "\n";
        return FileError;
    }
    for (const QString &note : notes)
        err << kProgram << ": " << displayPath(path) << ": " << note << "\n";
    if (!loaded.value.isEmpty()) {
        // The account goes out either way: a script that passed --partial still sees it in its log.
        err << kProgram << ": " << displayPath(path) << ": " << loaded.value << "\n";
        if (partial)
            return Success;
        err << kProgram << ": "
            << Text::tr("nothing was done; %1 takes such a file anyway").arg(kPartialOption) << "\n";
        return FileError;
    }
    return Success;
}

// finish flushes both streams on every return path, so a caller that reads the streams after run
// sees all the output.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const auto finish = [&](int code) {
        out.flush();
        err.flush();
        return code;
    };
    if (arguments.isEmpty()) {
        printUsage(err);
        return finish(UsageError);
    }
    const QString &name = arguments.first();
    // Help words and --version count here only as the first argument; help words after a verb are
    // handled below.
    if (isHelp(name) || name == QStringLiteral("help")) {
        printUsage(out);
        return finish(Success);
    }
    if (name == QStringLiteral("--version")) {
        out << kProgram << " " << RADIOPROG_VERSION << "\n";
        return finish(Success);
    }
    const auto it = verbs().find(name);
    // An unknown verb gets a message followed by the whole usage, both on err.
    if (it == verbs().end()) {
        err << kProgram << ": " << Text::tr("unknown verb '%1'").arg(displayText(name)) << "\n\n";
        printUsage(err);
        return finish(UsageError);
    }
    const Verb &verb = it->second;
    const QStringList rest = arguments.mid(1);
    // Any help word after the verb prints that verb's help and returns Success before the
    // arguments are counted, so "convert --help" works without file names.
    if (std::any_of(rest.begin(), rest.end(), isHelp)) {
        out << Text::tr("Usage: %1").arg(kProgram + QLatin1Char(' ') + verb.synopsis) << "\n\n"
            << verb.help << "\n";
        return finish(Success);
    }
    // Every occurrence of the verb's listed options is discounted. "convert a.dat --partial b.json
    // --partial" has four words; removing the two options leaves the two arguments convert needs.
    qsizetype counted = rest.size();
    for (const QString &option : verb.options)
        counted -= rest.count(option);
    // An argumentCount of -1 skips this check, for verbs that parse their own arguments.
    if (verb.argumentCount >= 0 && counted != verb.argumentCount) {
        err << Text::tr("Usage: %1").arg(kProgram + QLatin1Char(' ') + verb.synopsis) << "\n";
        return finish(UsageError);
    }
    return finish(verb.run(rest, out, err));
}

} // namespace Cli
