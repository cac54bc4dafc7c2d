#pragma once

#include "codec/plancheck.h"
#include "codec/radiodocument.h"
#include "files/csvdocument.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <optional>

// radioprog-cli's verbs. Exit status: 0 success, 1 the radio link failed, 2 usage error, 3 a file
// refused, unreadable, invalid or not writable (the message goes to err).
namespace Cli {

enum ExitCode { Success = 0, LinkError = 1, UsageError = 2, FileError = 3 };
// diff answers as diff(1) does, so 1 means "different" there, and a radio that could not be read
// has a status of its own.
enum DiffExitCode { DiffSame = 0, DiffDifferent = 1, DiffLinkError = 4 };
// check answers by the worst finding, and write refuses a plan with licence errors with the same 5.
enum CheckExitCode { CheckClean = 0, CheckWarnings = 4, CheckErrors = 5 };
// report writes nothing when no job of the log passes its filters: a script must not take an old
// report, or none, for the one it asked for.
enum ReportExitCode { ReportEmpty = 4 };

// The command line's texts, in the language the system asks for.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

// arguments without the program name.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

// False, with the reason on err, when the file name's extension names no format (.dat or .json).
bool knownFileType(const QString &path, QTextStream &err);
// Loads path onto the start-up document, as a freshly started editor opens it. Returns Success,
// UsageError for an unknown file type, or FileError for a file refused or unreadable (the message
// on err). A .dat file that is not whole is refused too, unless partial is true; either way what
// it left as it was is said on err.
// A .csv file is read with the csv options; the rows it left out and what it did not keep are
// listed on err.
int loadDocument(const QString &path, RadioDocument &document, QTextStream &err, bool partial = false,
                 const CsvDocument::Options &csv = {});

// The licence profile to check a plan against: licencePath's when given, else the one a JSON plan
// carries; none for a plan without one. Success, or FileError with the reason on err.
int loadLicence(const QString &planPath, const QString &licencePath, std::optional<LicenceProfile> &licence,
                QTextStream &err);
// Prints findings one a line, "Channel 12, Transmitting frequency: error: ...", in the user's language.
void printFindings(const QList<PlanCheck::Finding> &findings, QTextStream &stream);

// Whether out names a PDF (true) or an HTML page (false, also for .htm); nullopt with the reason
// on err for any other name. unknownType: the words for that ("unknown sheet type; use a .pdf or
// .html file").
std::optional<bool> isPdfOutput(const QString &out, const QString &unknownType, QTextStream &err);
// Whether a PDF can be laid out here: that measures text with fonts, which only a QGuiApplication
// offers (main() makes one for the verbs that write pages). False with the reason on err.
bool canLayOutPdf(QTextStream &err);

// Prints rows as columns padded to their widest text; the first column is right-aligned.
void printTable(const QList<QStringList> &rows, QTextStream &out);

} // namespace Cli
