/*
 * Splits a text into CSV records one at a time and quotes fields for writing. Reader::next()
 * resumes from the position and line count saved in the reader, so successive calls walk the text
 * once. Lines it takes as comments are recorded in m_comments instead of returned. The reader
 * holds only a reference to the text, so the text must outlive it.
 */
#include "files/csvtokenizer.h"

#include <QCoreApplication>
#include <utility>

namespace CsvTokenizer {

QString quotedField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString out = text;
    out.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

Result<std::optional<Record>> Reader::next()
{
    // References, so that moving i and line advances the reader itself between calls.
    const QString &text = m_text;
    qsizetype &i = m_at;
    int &line = m_line;
    const qsizetype n = text.size();
    while (i < n) {
        // at the start of a line
        if (text[i] == QLatin1Char('\r') || text[i] == QLatin1Char('\n')) {
            // CR LF counts as one line break; a lone CR or LF ends a line too.
            if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
            ++i;
            ++line;
            continue;
        }
        // Before the first record, any line starting with '#' is skipped whole, commas included.
        if (text[i] == QLatin1Char('#') && !m_anyRecord) {
            m_comments << line;
            while (i < n && text[i] != QLatin1Char('\n') && text[i] != QLatin1Char('\r'))
                ++i;
            continue;
        }
        Record record{line, {}};
        QString field;
        bool done = false;
        while (!done) {
            // Inside quotes a doubled quote stands for one, so "a""b" reads as a"b.
            if (i < n && text[i] == QLatin1Char('"')) {
                const int startLine = line;
                ++i;
                for (;;) {
                    if (i >= n) {
                        return Result<std::optional<Record>>::refused(
                            QCoreApplication::translate("Files", "Line %1: a quoted field is not closed.")
                                .arg(startLine));
                    }
                    if (text[i] == QLatin1Char('"')) {
                        if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                            field += QLatin1Char('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Lines are counted on LF only, so a quoted CR LF advances the count once.
                    if (text[i] == QLatin1Char('\n'))
                        ++line;
                    field += text[i++];
                }
            }
            // Text after a closing quote joins the field, so "ab"c reads as abc.
            while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\r') &&
                   text[i] != QLatin1Char('\n'))
                field += text[i++];
            record.fields << field;
            field.clear();
            // A trailing comma loops once more and adds an empty field: a, gives two fields.
            if (i < n && text[i] == QLatin1Char(',')) {
                ++i;
                continue;
            }
            done = true;
        }
        // A quoted "#x" also lands here, since the quotes are already stripped.
        if (record.fields.size() == 1 && record.fields.first().startsWith(QLatin1Char('#'))) {
            m_comments << record.line;
            continue;
        }
        m_anyRecord = true;
        return {std::move(record)};
    }
    return {std::nullopt};
}

} // namespace CsvTokenizer
