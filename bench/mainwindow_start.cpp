// The main window as the program builds it after the login, shown, then gone: what bench_startup
// times against a bare window. (The login window in front of it is not part of that comparison.)
#include "editor/channelgrid.h"
#include "editor/mainwindow.h"
#include "firstpaint.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("radioprog"));
    QApplication::setApplicationName(QStringLiteral("radioprog"));
    MainWindow window;
    quitOnFirstPaint(window.grid()->viewport());
    window.show();
    return QApplication::exec();
}
