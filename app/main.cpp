#include "editor/mainwindow.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("radioprog"));
    QApplication::setApplicationVersion(QStringLiteral(RADIOPROG_VERSION));

    MainWindow window;
    window.show();
    // For the start-up benchmark: leave as soon as the window is up.
    if (qEnvironmentVariableIsSet("RADIOPROG_QUIT_AFTER_SHOW"))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return QApplication::exec();
}
