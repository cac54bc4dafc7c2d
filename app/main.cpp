#include "access/accesscontroller.h"
#include "app/virtualradioport.h"
#include "translations/language.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstring>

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
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("radioprog %s\n", RADIOPROG_VERSION);
            return true;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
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

    // The login window comes first; the main window follows the right password.
    AccessController access(ImageFolder::forThisProgram(),
                            [] { return std::make_unique<VirtualRadioPort>(); });
    access.start();
    return QApplication::exec();
}
