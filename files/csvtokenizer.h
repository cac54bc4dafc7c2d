#pragma once

#include "codec/result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// RFC 4180 records, written and read: comma-separated fields, quoted where a field holds a comma, a
// quote or a line break. It knows nothing of what the fields mean.
namespace CsvTokenizer {

// One field of a CSV line, quoted when it holds a comma, a quote or a line break.
QString quotedField(const QString &text);

struct Record {
    int line = 0; // where the record starts
    QStringList fields;
};

// The records of a text, one at a time, so that a large file is never held as a table of cells; a
// quoted field may span lines. Blank lines are skipped, and so are comment lines: before the first
// record, any line starting with '#' (a title or the exporting program's words); after it, a line
// starting with '#' that holds no comma, since a row needs at least two cells and a row's first
// cell may be a name such as "#1 Rpt".
class Reader {
public:
    explicit Reader(const QString &text) : m_text(text) {}

    // The next record, nothing at the end, or refused at a quoted field that is never closed.
    Result<std::optional<Record>> next();

    const QList<int> &comments() const { return m_comments; } // lines skipped as comments so far

private:
    const QString &m_text;
    qsizetype m_at = 0;
    int m_line = 1;
    bool m_anyRecord = false;
    QList<int> m_comments;
};

} // namespace CsvTokenizer
