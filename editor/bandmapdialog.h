#pragma once

#include "sheet/bandmap.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

// The band map on screen: paints BandMap over the whole widget, zooms with Ctrl and the wheel (about
// the mouse) or the + and - keys (about the middle), and hands a clicked channel on. From the keys,
// Down and Up go from channel to channel in frequency order and Enter hands the channel on, as a
// click does.
class BandMapView : public QWidget {
    Q_OBJECT
public:
    explicit BandMapView(QWidget *parent = nullptr);

    void setPlan(const BandMap::Plan &plan);
    // The frequencies shown; after setPlan, all of the plan.
    BandMap::Range visibleRange() const;
    void setVisibleRange(const BandMap::Range &range);
    // factor > 1 zooms in; centre is where on the axis stays put (the middle channel when none).
    void zoom(double factor, std::optional<quint64> centre = std::nullopt);
    void showAll();
    // Moves the view by share of its width (negative: to lower frequencies), within the plan.
    void pan(double share);
    // The channel at a point of the widget, 0 for none.
    int channelAt(const QPointF &point) const;
    // Where the strips and ticks are drawn now.
    BandMap::Layout currentLayout() const;
    // The channel the keys are on, 0 for none; step goes that many channels on in frequency order,
    // bringing it into view.
    int currentChannel() const { return m_current; }
    void stepChannel(int step);

    static constexpr double kZoomStep = 2.0;

signals:
    void channelClicked(int channel);
    void rangeChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRectF mapArea() const;
    // The frequency under x in the strip under y, if any, and the strip's range.
    std::optional<std::pair<quint64, BandMap::Range>> frequencyAt(const QPointF &point) const;

    // What a screen reader names the map: the channel the keys are on, with its frequency.
    void updateAccessibleName();

    BandMap::Plan m_plan;
    BandMap::Range m_view; // empty: all of the plan
    int m_current = 0;
};

// The band map's window (bandMapDialog), beside the main window: the map, the zoom buttons and
// what the map shows.
class BandMapDialog : public QDialog {
    Q_OBJECT
public:
    // selectChannel: a click on a channel's tick, to select it in the grid.
    BandMapDialog(std::function<void(int channel)> selectChannel, QWidget *parent = nullptr);

    BandMapView *view() const { return m_view; }
    void setPlan(const BandMap::Plan &plan);

private:
    void updateRangeText();

    BandMapView *m_view;
    QLabel *m_range;
};
