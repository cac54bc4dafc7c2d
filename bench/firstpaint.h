#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Ends the program once `widget` has painted for the first time: a window counts as shown when its
// table is on the screen, text and all.
inline void quitOnFirstPaint(QObject *widget)
{
    struct Filter : QObject {
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                          Qt::QueuedConnection);
            return false;
        }
    };
    widget->installEventFilter(new Filter);
}
