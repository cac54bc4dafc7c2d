#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QObject;
class QString;

// Every command of the window is an action made or finished here, so that each one has an object
// name (the tests and the screenshots find it by that) and a tooltip that says what it does.
QAction *makeCommandAction(QObject *parent, const QString &text, const char *name, const QString &toolTip,
                           const QList<QKeySequence> &shortcuts = {});
// An action made elsewhere (the undo stack's own) gets its name and tooltip the same way.
QAction *describeCommand(QAction *action, const char *name, const QString &toolTip);
