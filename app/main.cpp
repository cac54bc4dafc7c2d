#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("radioprog"));
    QApplication::setApplicationVersion(QStringLiteral(RADIOPROG_VERSION));

    // Placeholder until the editor lands: the core (codec, files, CLI) is usable already.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("radioprog"));
    auto *label = new QLabel(QStringLiteral("radioprog %1\n\nThe channel editor is on its way.\n"
                                            "Use radioprog-cli to convert and show .dat files meanwhile.")
                                 .arg(QStringLiteral(RADIOPROG_VERSION)));
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(24);
    window.setCentralWidget(label);
    window.resize(640, 400);
    window.show();
    return QApplication::exec();
}
