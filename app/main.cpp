#include "access/accesscontroller.h"
#include "app/virtualradioport.h"
#include "translations/language.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // Past a file size limit a save then fails with a message instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication app(argc, argv);
    // The same data and settings folders as radioprog-cli.
    QApplication::setOrganizationName(QStringLiteral("radioprog"));
    QApplication::setApplicationName(QStringLiteral("radioprog"));
    QApplication::setApplicationVersion(QStringLiteral(RADIOPROG_VERSION));
    Language::install(&app, Language::savedChoice());

    // The login window comes first; the main window follows the right password.
    AccessController access(ImageFolder::forThisProgram(),
                            [] { return std::make_unique<VirtualRadioPort>(); });
    access.start();
    return QApplication::exec();
}
