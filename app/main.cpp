#include "editor/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("radioprog"));
    QApplication::setApplicationVersion(QStringLiteral(RADIOPROG_VERSION));

    MainWindow window;
    window.show();
    return QApplication::exec();
}
