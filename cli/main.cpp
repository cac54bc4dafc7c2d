#include "cli/cli.h"
#include "files/atomicfile.h"
#include "translations/language.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // Past a file size limit (ulimit -f) a write then fails and is reported, instead of the
    // signal ending the program with the temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QCoreApplication app(argc, argv);
    // The same data folder as the desktop program: backups land in one place.
    QCoreApplication::setOrganizationName(QStringLiteral("radioprog"));
    QCoreApplication::setApplicationName(QStringLiteral("radioprog"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RADIOPROG_VERSION));
    // The command line follows the system's language only: a script gets what its LANG asks for.
    Language::install(&app, Language::Choice::System);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Taken from argv byte for byte: QCoreApplication::arguments() would turn a file name that is
    // not UTF-8 into another name.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << pathFromNative(QByteArray(argv[i]));
    return Cli::run(arguments, out, err);
}
