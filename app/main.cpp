#include "access/accesscontroller.h"
#include "translations/language.h"

#ifndef Q_OS_WIN
#include "app/virtualradioport.h"
#endif

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The same data and settings folders as radioprog-cli.
void nameTheProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("radioprog"));
    QCoreApplication::setApplicationName(QStringLiteral("radioprog"));
}

// --version and --help answer on the terminal before any window or display is needed, so that
// they work over ssh and in package checks.
bool answeredOnTerminal(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // A window program has no console of its own: the answer goes to the console it was started
    // from, unless its output was redirected already (to a pipe or a file).
    const auto toParentConsole = [] {
        const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
        if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
            FILE *console = std::freopen("CONOUT$", "w", stdout);
            Q_UNUSED(console) // without it the answer is lost, as it would be anyway
        }
    };
#else
    const auto toParentConsole = [] {
    };
#endif
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            toParentConsole();
            std::printf("radioprog %s\n", RADIOPROG_VERSION);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            toParentConsole();
            // In the language the windows would speak; a core application needs no display.
            QCoreApplication core(argc, argv);
            nameTheProgram();
            Language::install(&core, Language::savedChoice());
            const QString help = QCoreApplication::translate(
                "Main", "Usage: radioprog [--version] [--help] [Qt options]\n\n"
                        "Opens the login window, then the programming window for the radio.\n"
                        "radioprog-cli reads, writes and converts without a window.\n");
            std::fputs(help.toLocal8Bit().constData(), stdout);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (answeredOnTerminal(argc, argv))
        return 0;
#ifdef SIGXFSZ
    // Past a file size limit a save then fails with a message instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication app(argc, argv);
    nameTheProgram();
    QApplication::setApplicationVersion(QStringLiteral(RADIOPROG_VERSION));
    // Ties the windows to the menu entry, so that the desktop shows its icon and name for them.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.radioprog.radioprog"));
    Language::install(&app, Language::savedChoice());

    // The login window comes first; the main window follows the right password. The Virtual radio
    // lives behind a pseudo-terminal, which Windows does not have.
#ifdef Q_OS_WIN
    AccessController access(ImageFolder::forThisProgram());
#else
    AccessController access(ImageFolder::forThisProgram(),
                            [] { return std::make_unique<VirtualRadioPort>(); });
#endif
    access.start();
    return QApplication::exec();
}
