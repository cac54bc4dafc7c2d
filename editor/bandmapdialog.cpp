/*
 * Draws a band plan's channels on a white map and lets the user zoom, pan and step through them,
 * by mouse or by keys. BandMapView keeps the plan, an optional zoomed range (empty means the whole
 * plan) and the number of the channel the keys are on, where 0 means none. Zoom, pan and channel
 * steps all end in setVisibleRange, which stores the range, repaints and emits rangeChanged. Hit
 * tests and the focus frame recompute the layout from the plan, the map area, the view and the
 * font each time. BandMapDialog wraps the view with buttons, zoom shortcuts and a label showing
 * the range, and passes a clicked or entered channel number to the caller's selectChannel
 * function.
 */
#include "editor/bandmapdialog.h"

#include "codec/frequencytext.h"
#include "editor/commandaction.h"

#include <QAccessible>
#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>
#include <QWheelEvent>

BandMapView::BandMapView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("bandMapView"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, mouse moves arrive only while a button is held, so the hand cursor and
    // tooltip would not follow the pointer.
    setMouseTracking(true);
    setMinimumSize(480, 240);
    // The map is drawn in black as on its printed page: its ground stays white whatever the colours
    // of the desktop, so that a dark high-contrast palette does not hide it.
    QPalette paper = palette();
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::WindowText, Qt::black);
    setPalette(paper);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // With no plan yet there is no current channel, so this sets the name that explains the keys.
    updateAccessibleName();
}

void BandMapView::setPlan(const BandMap::Plan &plan)
{
    m_plan = plan;
    // A current channel that is no longer in the plan falls back to 0, so the next Down or Up
    // starts again from an end.
    if (std::none_of(plan.channels.cbegin(), plan.channels.cend(),
                     [this](const BandMap::Channel &c) { return c.number == m_current; }))
        m_current = 0;
    updateAccessibleName();
    // A zoomed view stays where it is as the plan changes, unless nothing of the plan is in it.
    const BandMap::Range all = BandMap::fullRange(plan);
    if (!m_view.isEmpty() && (all.isEmpty() || m_view.to < all.from || m_view.from > all.to))
        m_view = {};
    update();
    emit rangeChanged();
}

BandMap::Range BandMapView::visibleRange() const
{
    return m_view.isEmpty() ? BandMap::fullRange(m_plan) : m_view;
}

void BandMapView::setVisibleRange(const BandMap::Range &range)
{
    // A range equal to the whole plan is stored as empty, so a later plan change shows the whole
    // new plan rather than the old plan's bounds.
    m_view = range == BandMap::fullRange(m_plan) ? BandMap::Range{} : range;
    update();
    emit rangeChanged();
}

void BandMapView::zoom(double factor, std::optional<quint64> centre)
{
    const BandMap::Range now = visibleRange();
    if (now.isEmpty())
        return;
    if (!centre) {
        // Around the middle channel rather than the middle frequency: over VHF and UHF, that lies
        // between the bands, where there is nothing to see.
        QList<quint32> shown;
        for (const BandMap::Channel &c : std::as_const(m_plan.channels)) {
            if (c.position() >= now.from && c.position() <= now.to)
                shown << c.position();
        }
        std::sort(shown.begin(), shown.end());
        // Middle channel by count, not by frequency: with channels at 1100, 1200 and 1900 shown in
        // {1000, 2000}, middle is 1200, half is 500, and around becomes {700, 1700} before
        // zooming.
        const quint64 middle =
            shown.isEmpty() ? now.from + now.span() / 2 : quint64(shown.at(shown.size() / 2));
        // ... which comes to the middle, so that the channels around it spread out as it zooms.
        const quint64 half = now.span() / 2;
        const BandMap::Range around{middle > half ? middle - half : 0,
                                    (middle > half ? middle - half : 0) + now.span()};
        setVisibleRange(BandMap::zoomed(around, factor, middle, BandMap::fullRange(m_plan)));
        return;
    }
    setVisibleRange(BandMap::zoomed(now, factor, *centre, BandMap::fullRange(m_plan)));
}

void BandMapView::pan(double share)
{
    const BandMap::Range now = visibleRange();
    const BandMap::Range all = BandMap::fullRange(m_plan);
    if (now.isEmpty() || all.isEmpty())
        return;
    // The shift is a share of the visible width: a span of 1000 with share 0.25 moves by 250. The
    // clamp stops the view at the plan's ends while keeping its width.
    const qint64 by = qint64(std::llround(double(now.span()) * share));
    const qint64 from =
        std::clamp<qint64>(qint64(now.from) + by, qint64(all.from), qint64(all.to - now.span()));
    setVisibleRange({quint64(from), quint64(from) + now.span()});
}

void BandMapView::showAll()
{
    setVisibleRange({});
}

void BandMapView::stepChannel(int step)
{
    QList<BandMap::Channel> order = m_plan.channels;
    if (order.isEmpty())
        return;
    // Channels are ordered by frequency, then by number, so channels on one frequency are visited
    // in number order.
    std::stable_sort(order.begin(), order.end(), [](const BandMap::Channel &a, const BandMap::Channel &b) {
        return std::pair(a.position(), a.number) < std::pair(b.position(), b.number);
    });
    const auto at = std::find_if(order.cbegin(), order.cend(),
                                 [this](const BandMap::Channel &c) { return c.number == m_current; });
    // With no current channel, Down starts at the first channel and Up at the last. Otherwise the
    // step stops at either end instead of wrapping: at the last of five channels, Down stays on
    // the fifth.
    const qsizetype next = at == order.cend()
                               ? (step > 0 ? 0 : order.size() - 1)
                               : std::clamp<qsizetype>(at - order.cbegin() + step, 0, order.size() - 1);
    const BandMap::Channel &chosen = order.at(next);
    m_current = chosen.number;
    // Off the view: the view moves to it, as wide as it was.
    const BandMap::Range now = visibleRange();
    const BandMap::Range all = BandMap::fullRange(m_plan);
    // The view moves only when the chosen channel lies outside it; the channel is then centred,
    // clamped to the plan as in pan.
    if (!now.isEmpty() && (chosen.position() < now.from || chosen.position() > now.to)) {
        const qint64 from = std::clamp<qint64>(qint64(chosen.position()) - qint64(now.span() / 2),
                                               qint64(all.from), qint64(all.to - now.span()));
        setVisibleRange({quint64(from), quint64(from) + now.span()});
    }
    updateAccessibleName();
    update();
}

void BandMapView::updateAccessibleName()
{
    const auto current = std::find_if(m_plan.channels.cbegin(), m_plan.channels.cend(),
                                      [this](const BandMap::Channel &c) { return c.number == m_current; });
    const QString name =
        current == m_plan.channels.cend()
            ? tr("Band map: Down and Up go from channel to channel, Enter selects it in the grid")
            : tr("Band map: channel %1, %2 MHz")
                  .arg(current->number)
                  .arg(Frequency::shortestMHz(current->position()));
    // The event is sent only when the name really changes, so a screen reader does not repeat it.
    if (name == accessibleName())
        return;
    setAccessibleName(name);
    // The keys are here: a reader says the new channel at once.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QRectF BandMapView::mapArea() const
{
    // The margin is half a line height on every side, so labels at the map's edges are not cut
    // off.
    const int margin = fontMetrics().height() / 2;
    return QRectF(rect().adjusted(margin, margin, -margin, -margin));
}

BandMap::Layout BandMapView::currentLayout() const
{
    // The layout is rebuilt on each call and never cached, so a resize, font change or new range
    // needs no extra step.
    return BandMap::layout(m_plan, mapArea(), m_view, font(), const_cast<BandMapView *>(this));
}

int BandMapView::channelAt(const QPointF &point) const
{
    return BandMap::channelAt(currentLayout(), point);
}

// The first strip whose axis covers the point's height decides. x is clamped to the axis, so for
// range {100, 300} a point a quarter of the way along gives 150. The strip's own range is returned
// too, because wheel zoom works within that strip.
std::optional<std::pair<quint64, BandMap::Range>> BandMapView::frequencyAt(const QPointF &point) const
{
    for (const BandMap::Strip &s : currentLayout().strips) {
        if (point.y() >= s.axis.top() && point.y() <= s.axis.bottom() && s.axis.width() > 0) {
            const double share = std::clamp((point.x() - s.axis.left()) / s.axis.width(), 0.0, 1.0);
            return std::pair(s.range.from + quint64(double(s.range.span()) * share), s.range);
        }
    }
    return std::nullopt;
}

void BandMapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    BandMap::paint(painter, mapArea(), m_plan, m_view);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        // The channel the keys are on, framed as a focused control is.
        for (const BandMap::Tick &tick : currentLayout().ticks) {
            if (tick.channel == m_current) {
                focus.rect = tick.hit.toAlignedRect().adjusted(-2, -2, 2, 2);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
            }
        }
    }
}

void BandMapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // channelAt gives a number above 0 only when the point hits a channel.
        if (const int channel = channelAt(event->position()); channel > 0)
            emit channelClicked(channel);
    }
    QWidget::mousePressEvent(event);
}

void BandMapView::mouseMoveEvent(QMouseEvent *event)
{
    const int channel = channelAt(event->position());
    setCursor(channel > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setToolTip(channel > 0 ? tr("Channel %1: click to select it in the grid").arg(channel) : QString());
    QWidget::mouseMoveEvent(event);
}

void BandMapView::wheelEvent(QWheelEvent *event)
{
    // Without Ctrl, or on a purely horizontal wheel, the event goes to the base class and the map
    // does not zoom.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // One notch is a full step; a touchpad's small deltas zoom by as much less.
    const double notches = event->angleDelta().y() / 120.0;
    const double factor = std::pow(kZoomStep, notches);
    const auto under = frequencyAt(event->position());
    // Zooming in keeps the frequency under the mouse in place within its own strip. Zooming out,
    // or a pointer outside any strip, falls back to zoom() around that frequency or around the
    // middle channel.
    if (under && factor > 1) {
        // What is under the mouse stays there: its place is its place in its own strip, which shows
        // only its band's part of the range.
        setVisibleRange(BandMap::zoomed(under->second, factor, under->first, BandMap::fullRange(m_plan)));
    } else {
        zoom(factor, under ? std::optional<quint64>(under->first) : std::nullopt);
    }
    event->accept();
}

void BandMapView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: // + without Shift on most keyboards
        zoom(kZoomStep);
        return;
    case Qt::Key_Minus:
        zoom(1 / kZoomStep);
        return;
    case Qt::Key_0:
        showAll();
        return;
    case Qt::Key_Left:
        pan(-0.25);
        return;
    case Qt::Key_Right:
        pan(0.25);
        return;
    case Qt::Key_Down:
        stepChannel(+1);
        return;
    case Qt::Key_Up:
        stepChannel(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter or Space selects the current channel only when there is one.
        if (m_current > 0) {
            emit channelClicked(m_current);
            return;
        }
        QWidget::keyPressEvent(event); // no channel yet: the dialog's own Enter
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

BandMapDialog::BandMapDialog(std::function<void(int channel)> selectChannel, QWidget *parent)
    : QDialog(parent), m_view(new BandMapView(this)), m_range(new QLabel(this))
{
    setObjectName(QStringLiteral("bandMapDialog"));
    setWindowTitle(tr("Band map"));
    m_range->setObjectName(QStringLiteral("bandMapRange"));
    // No button is auto-default, so giving a button focus does not make it the one Enter presses.
    const auto button = [this](const QString &text, const char *name, const QString &toolTip) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(toolTip);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *in = button(tr("Zoom &in"), "zoomInButton",
                             tr("Show half as much, around the middle channel (+, or Ctrl and the wheel; the "
                                "arrow keys move along)"));
    QPushButton *out =
        button(tr("Zoom &out"), "zoomOutButton", tr("Show twice as much (-, or Ctrl and the wheel)"));
    QPushButton *all = button(tr("&Whole plan"), "wholePlanButton", tr("Show every channel of the plan (0)"));
    QPushButton *close = button(tr("Close"), "closeButton", tr("Close the band map"));
    connect(in, &QPushButton::clicked, m_view, [this] { m_view->zoom(BandMapView::kZoomStep); });
    connect(out, &QPushButton::clicked, m_view, [this] { m_view->zoom(1 / BandMapView::kZoomStep); });
    connect(all, &QPushButton::clicked, m_view, &BandMapView::showAll);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The channel number from a click or a key goes straight to the caller's function for as long
    // as the dialog exists.
    connect(m_view, &BandMapView::channelClicked, this, std::move(selectChannel));
    connect(m_view, &BandMapView::rangeChanged, this, &BandMapDialog::updateRangeText);
    // The keys also from the buttons: focus on "Zoom in" must not make "+" do nothing.
    for (const auto &[key, factor] : {std::pair(QKeySequence::ZoomIn, BandMapView::kZoomStep),
                                      std::pair(QKeySequence::ZoomOut, 1 / BandMapView::kZoomStep)}) {
        QAction *a = makeCommandAction(
            this, factor > 1 ? tr("Zoom in") : tr("Zoom out"), factor > 1 ? "zoomInAction" : "zoomOutAction",
            factor > 1 ? tr("Show half as much") : tr("Show twice as much"), {QKeySequence(key)});
        // These shortcuts work wherever focus is inside the dialog, including the buttons, not
        // only on the map.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, m_view, [this, factor] { m_view->zoom(factor); });
        addAction(a);
    }
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {in, out, all})
        buttons->addWidget(b);
    buttons->addWidget(m_range, 1);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);
    resize(900, 420);
    // Focus starts on the map, so the zoom, pan and channel keys work as soon as the dialog opens.
    m_view->setFocus();
}

void BandMapDialog::setPlan(const BandMap::Plan &plan)
{
    m_view->setPlan(plan);
}

void BandMapDialog::updateRangeText()
{
    const BandMap::Range shown = m_view->visibleRange();
    // The label is empty when the plan has no range to show.
    m_range->setText(
        shown.isEmpty()
            ? QString()
            : tr("%1 to %2 MHz").arg(Frequency::shortestMHz(shown.from), Frequency::shortestMHz(shown.to)));
}
