#include "editor/commandaction.h"

#include <QAction>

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
