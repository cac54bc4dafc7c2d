#pragma once

#include <QStringList>
#include <QTextStream>

// radioprog-cli's verbs. Exit status: 0 success, 1 the radio link failed, 2 usage error, 3 a file
// refused, unreadable, invalid or not writable (the message goes to err).
namespace Cli {

enum ExitCode { Success = 0, LinkError = 1, UsageError = 2, FileError = 3 };

// arguments without the program name.
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace Cli
