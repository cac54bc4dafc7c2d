#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QMenu;
class QObject;
class QString;

// Every command of the window is an action made or finished here, so that each one has an object
// name (the tests and the screenshots find it by that) and a tooltip that says what it does.
QAction *makeCommandAction(QObject *parent, const QString &text, const char *name, const QString &toolTip,
                           const QList<QKeySequence> &shortcuts = {});
// An action made elsewhere (the undo stack's own) gets its name and tooltip the same way.
QAction *describeCommand(QAction *action, const char *name, const QString &toolTip);
// Gives every action of menu that has neither a key nor a mnemonic one: its first letter that no
// other item of the menu uses, or, in a text with no such letter (Chinese), a letter or digit in
// brackets at its end, as the translated menus write them. For menus built from lists (columns,
// languages), whose texts no translator marks.
void addMnemonics(QMenu *menu);
// The text as a toolbar button shows it: without the mnemonic's "&", or its bracketed "(&R)".
QString withoutMnemonic(const QString &text);
