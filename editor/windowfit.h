#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Room the window manager's frame (title bar and borders) takes around a window, allowed for
// before the window is shown and its real frame is known.
inline constexpr QSize kWindowFrameAllowance{16, 48};

// The size a window opens at: what it wants, but no more than the available screen area (the
// screen less panels and task bars) leaves once the frame is allowed for.
QSize fittedWindowSize(const QSize &wanted, const QRect &available);

// Sizes a window that is about to be shown to fittedWindowSize() on its screen and centres it in
// the available area, so that it opens whole on small and scaled screens alike.
void fitWindowToScreen(QWidget *window, const QSize &wanted);
