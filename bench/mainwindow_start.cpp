// The main window as the program builds it after the login, shown, then gone: what bench_startup
// times against a bare window. (The login window in front of it is not part of that comparison.)
#include "editor/mainwindow.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("radioprog"));
    QApplication::setApplicationName(QStringLiteral("radioprog"));
    MainWindow window;
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return QApplication::exec();
}
