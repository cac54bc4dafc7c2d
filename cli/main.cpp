#include "cli/cli.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The same data folder as the desktop program: backups land in one place.
    QCoreApplication::setOrganizationName(QStringLiteral("radioprog"));
    QCoreApplication::setApplicationName(QStringLiteral("radioprog"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RADIOPROG_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return Cli::run(arguments, out, err);
}
