#pragma once

#include "cli/cli.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// radioprog-cli run in this process, its exit code and what it printed.
struct RunResult {
    int code = -1;
    QString out;
    QString err;
};

inline RunResult runInProcess(const QStringList &arguments)
{
    RunResult result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.code = Cli::run(arguments, out, err);
    return result;
}
