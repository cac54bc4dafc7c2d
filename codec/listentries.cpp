#include "codec/listentries.h"

#include "codec/optionlists.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const QString kOffWithZero = QStringLiteral("0FF");
const QString kOffWithLetter = QStringLiteral("OFF");

// What two texts are compared by: case and runs of blanks do not count, and the tone lists' "0FF"
// (with a zero) is what anyone types as "OFF".
QString nameKey(const QString &text)
{
    QString key = text.simplified().toCaseFolded();
    if (key == QLatin1String("0ff"))
        key = QStringLiteral("off");
    return key;
}

// A tone's frequency in tenths of a hertz from a name key such as "67", "67.0", "67.0hz" or
// "100 hz"; -1 for anything that is not such a number. Counting in tenths keeps "67.05" apart.
int toneTenths(QString key)
{
    if (key.endsWith(QLatin1String("hz")))
        key.chop(2);
    static const QRegularExpression number(QStringLiteral("^([0-9]{1,4})(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch match = number.match(key.trimmed());
    if (!match.hasMatch())
        return -1;
    QString fraction = match.captured(2);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (fraction.size() > 1)
        return -1;
    return match.captured(1).toInt() * 10 + (fraction.isEmpty() ? 0 : fraction[0].digitValue());
}

bool isToneEntry(const QString &entry)
{
    return entry.endsWith(QLatin1String("HZ"));
}

// The entry as a message shows it; where the letter O and the digit zero look alike, in words too.
QString quotedEntry(const QString &entry, const QString &text)
{
    const QString quoted = QStringLiteral("\"%1\"").arg(entry);
    if (entry == kOffWithZero && text.contains(QLatin1Char('O'), Qt::CaseInsensitive))
        return QCoreApplication::translate("ListEntries", "%1, with the digit zero").arg(quoted);
    if (entry == kOffWithLetter && text.contains(QLatin1Char('0')))
        return QCoreApplication::translate("ListEntries", "%1, with the letter O").arg(quoted);
    return quoted;
}

// The DCS codes a text spells without its "D" or its polarity: "754I" gives D754I, "D754" and
// "754" give D754N and D754I.
QStringList dcsCodesNear(const QStringList &entries, const QString &text)
{
    static const QRegularExpression code(QStringLiteral("^D?([0-7]{3})([NI]?)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = code.match(text.simplified());
    if (!match.hasMatch())
        return {};
    const QString polarity = match.captured(2).toUpper();
    QStringList near;
    for (const char *p : {"N", "I"}) {
        const QString entry = QStringLiteral("D") + match.captured(1) + QLatin1String(p);
        if ((polarity.isEmpty() || polarity == QLatin1String(p)) && entries.contains(entry))
            near << entry;
    }
    return near;
}

} // namespace

int entryNamedBy(const QStringList &entries, const QString &typed)
{
    const QString key = nameKey(typed);
    if (key.isEmpty())
        return -1;
    // By the entry itself or by the text the list shows for it in the program's language ("窄带"),
    // which reads the same with or without a blank before a number ("双音组5").
    const QString blankless = QString(key).remove(QLatin1Char(' '));
    for (int i = 0; i < entries.size(); ++i) {
        if (nameKey(entries[i]) == key)
            return i;
        const QString shown = OptionLists::shownEntry(entries[i]);
        if (shown != entries[i] && nameKey(shown).remove(QLatin1Char(' ')) == blankless)
            return i;
    }
    const int tenths = toneTenths(key);
    if (tenths < 0)
        return -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (isToneEntry(entries[i]) && toneTenths(nameKey(entries[i])) == tenths)
            return i;
    }
    return -1;
}

QString entriesMeant(const QStringList &entries, const QString &text)
{
    if (const int named = entryNamedBy(entries, text); named >= 0 && entries.at(named) != text)
        return quotedEntry(entries.at(named), text);
    const QStringList near = dcsCodesNear(entries, text);
    if (near.size() == 1)
        return quotedEntry(near.first(), text);
    if (near.size() == 2)
        return QCoreApplication::translate("ListEntries", "\"%1\" or \"%2\"").arg(near.first(), near.last());
    return {};
}
