#include "cli/cli.h"
#include "files/atomicfile.h"
#include "translations/language.h"

#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QtMessageHandler g_qtMessages = nullptr;

// A script's session often has no XDG_RUNTIME_DIR; Qt's note about it would only clutter the
// verb's own messages.
void withoutRuntimeDirNote(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        g_qtMessages(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // Past a file size limit (ulimit -f) a write then fails and is reported, instead of the
    // signal ending the program with the temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // The channel sheet and the job report lay out text with fonts, which the GUI side of Qt keeps;
    // no window is shown, so the offscreen platform serves without a display.
    const bool needsFonts = argc > 1 && (qstrcmp(argv[1], "print") == 0 || qstrcmp(argv[1], "report") == 0);
    if (needsFonts) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        g_qtMessages = qInstallMessageHandler(withoutRuntimeDirNote);
    }
    const std::unique_ptr<QCoreApplication> app = needsFonts ? std::make_unique<QGuiApplication>(argc, argv)
                                                             : std::make_unique<QCoreApplication>(argc, argv);
    // The same data folder as the desktop program: backups land in one place.
    QCoreApplication::setOrganizationName(QStringLiteral("radioprog"));
    QCoreApplication::setApplicationName(QStringLiteral("radioprog"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RADIOPROG_VERSION));
    // The command line follows the system's language only: a script gets what its LANG asks for.
    Language::install(app.get(), Language::Choice::System);
#ifdef Q_OS_WIN
    // The streams speak UTF-8; so must the console, or Chinese texts and names come out garbled.
    SetConsoleOutputCP(CP_UTF8);
    // Windows names files in UTF-16: argv holds them in the code page, which loses any character
    // outside it, while arguments() reads the command line as it was typed.
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
#else
    // Taken from argv byte for byte: QCoreApplication::arguments() would turn a file name that is
    // not UTF-8 into another name.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << pathFromNative(QByteArray(argv[i]));
#endif
    QTextStream out(stdout);
    QTextStream err(stderr);
    return Cli::run(arguments, out, err);
}
