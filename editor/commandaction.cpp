/*
 * Builds the window's command actions so each carries an object name and a tooltip, and adjusts
 * menu texts. addMnemonics marks one unused ASCII letter or digit on each unmarked menu item, and
 * withoutMnemonic strips those marks again for a plain label.
 */
#include "editor/commandaction.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

QAction *makeCommandAction(QObject *parent, const QString &text, const char *name, const QString &toolTip,
                           const QList<QKeySequence> &shortcuts)
{
    auto *action = describeCommand(new QAction(text, parent), name, toolTip);
    if (!shortcuts.isEmpty())
        action->setShortcuts(shortcuts);
    return action;
}

QAction *describeCommand(QAction *action, const char *name, const QString &toolTip)
{
    action->setObjectName(QLatin1String(name));
    action->setToolTip(toolTip);
    return action;
}

void addMnemonics(QMenu *menu)
{
    // The first pass collects every mnemonic the menu already has, in upper case, so the second
    // pass never hands out a letter that a translator's own mark took.
    QSet<QChar> used;
    for (const QAction *a : menu->actions()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
        if (!mnemonic.isEmpty())
            used.insert(QChar(mnemonic[0].key()).toUpper());
    }
    // Only ASCII letters and digits count, compared without regard to case. For example, once
    // "Save" has taken S, "Select" skips its S and becomes "S&elect".
    const auto isFree = [&used](QChar c) {
        return c.isLetterOrNumber() && c.unicode() < 0x80 && !used.contains(c.toUpper());
    };
    for (QAction *a : menu->actions()) {
        QString text = a->text();
        if (a->isSeparator() || !a->shortcut().isEmpty() || !QKeySequence::mnemonic(text).isEmpty())
            continue;
        const auto own = std::find_if(text.cbegin(), text.cend(), isFree);
        if (own != text.cend()) {
            used.insert(own->toUpper());
            text.insert(own - text.cbegin(), QLatin1Char('&'));
        } else {
            // This is the fallback for a text with no free letter of its own, such as one written
            // only in non-ASCII characters. If A and B are already taken, the item gets "(&C)"
            // appended.
            static const QString kSpare = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789");
            const auto spare = std::find_if(kSpare.cbegin(), kSpare.cend(), isFree);
            if (spare == kSpare.cend())
                continue; // a menu of over 35 items keeps the arrow keys
            used.insert(*spare);
            text += QStringLiteral("(&%1)").arg(*spare);
        }
        a->setText(text);
    }
}

QString withoutMnemonic(const QString &text)
{
    // A bracketed mark is removed whole, so "Open(&O)" becomes "Open" rather than "Open(O)".
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^&]\\)"));
    QString plain = text;
    plain.remove(bracketed);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain.at(i) == QLatin1Char('&'))
            plain.remove(i, 1); // "&&" leaves one, the next pass skips it
    }
    return plain;
}
