// Linked into every Windows program of ours (the tests too), before main runs.

#include <QByteArray>
#include <QtGlobal>

namespace {

// A thread that has matched a QRegularExpression with the JIT crashes when it ends: mingw-w64 runs
// the destructor of Qt's thread-local JIT stack after the thread's storage is gone. The fleet and
// the transfer worker threads match file names; the interpreter does as well for such patterns.
// Set before any pattern is compiled, since Qt reads it once.
const bool g_withoutRegexJit = qputenv("QT_ENABLE_REGEXP_JIT", QByteArrayLiteral("0"));

} // namespace
