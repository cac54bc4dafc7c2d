/*
 * Opens windows at a size their screen can hold, frame included, centred in its available area.
 */
#include "editor/windowfit.h"

#include <QScreen>
#include <QWidget>

QSize fittedWindowSize(const QSize &wanted, const QRect &available)
{
    // The 1×1 floor keeps a tiny screen from giving an empty size.
    return wanted.boundedTo(available.size() - kWindowFrameAllowance).expandedTo(QSize(1, 1));
}

void fitWindowToScreen(QWidget *window, const QSize &wanted)
{
    const QScreen *screen = window->screen();
    if (!screen) {
        window->resize(wanted);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QSize size = fittedWindowSize(wanted, available);
    window->resize(size);
    const QSize framed = size + kWindowFrameAllowance;
    // Centring counts the frame; std::max never starts the window above or left of the area.
    window->move(available.x() + std::max(0, (available.width() - framed.width()) / 2),
                 available.y() + std::max(0, (available.height() - framed.height()) / 2));
}
