#pragma once

#include <QStringList>
#include <QTextStream>

namespace Cli {

// The job report of a job log, as PDF or HTML.
int report(const QStringList &arguments, QTextStream &out, QTextStream &err);
// "report LOG.csv OUT.pdf|OUT.html [...]"
QString reportSynopsis();

} // namespace Cli
