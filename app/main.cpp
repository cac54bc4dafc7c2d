#include "access/accesscontroller.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The same data and settings folders as radioprog-cli.
    QApplication::setOrganizationName(QStringLiteral("radioprog"));
    QApplication::setApplicationName(QStringLiteral("radioprog"));
    QApplication::setApplicationVersion(QStringLiteral(RADIOPROG_VERSION));

    // The login window comes first; the main window follows the right password.
    AccessController access(ImageFolder::forThisProgram());
    access.start();
    // For the start-up benchmark: leave as soon as the first window is up.
    if (qEnvironmentVariableIsSet("RADIOPROG_QUIT_AFTER_SHOW"))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return QApplication::exec();
}
