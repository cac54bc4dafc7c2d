/*
 * Finds the status bar of the nearest QMainWindow among `from` and its parents, and shows a timed
 * note there or takes one back; with no such window, both calls do nothing.
 */
#include "editor/statusnote.h"

#include <QMainWindow>
#include <QStatusBar>

namespace {

// Long enough to read a sentence after looking up from the keys.
constexpr int kNoteShownMs = 15000;

QStatusBar *statusBarAbove(QWidget *from)
{
    for (QWidget *w = from; w; w = w->parentWidget()) {
        if (auto *window = qobject_cast<QMainWindow *>(w))
            return window->statusBar();
    }
    return nullptr;
}

} // namespace

void showStatusNote(QWidget *from, const QString &text)
{
    if (QStatusBar *bar = statusBarAbove(from))
        bar->showMessage(text, kNoteShownMs);
}

void clearStatusNote(QWidget *from, const QString &text)
{
    // The note is cleared only while it is still the message shown, so a newer note shown since is
    // left standing.
    if (QStatusBar *bar = statusBarAbove(from); bar && bar->currentMessage() == text)
        bar->clearMessage();
}
