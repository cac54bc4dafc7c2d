#pragma once

#include "codec/licence.h"
#include "codec/plancheck.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;
class QPaintDevice;
struct RadioDocument;

// The channels of a plan on a frequency axis: one strip per band that has channels, the licence's
// transmitting ranges shaded, each channel a tick in the colour and shape of its worst finding.
// Drawn with QPainter alone, so that the window, a picture and a printed page show the same map.
namespace BandMap {

// A frequency range in 10 Hz counts, both ends included.
struct Range {
    quint64 from = 0;
    quint64 to = 0;

    bool isEmpty() const { return to <= from; }
    quint64 span() const { return to - from; }
    bool operator==(const Range &) const = default;
};

struct Channel {
    int number = 0;                           // 1..128
    std::optional<quint32> receive;           // none: empty or no frequency
    std::optional<quint32> transmit;          // none: receive only
    std::optional<PlanCheck::Severity> worst; // the channel's gravest finding, none without one

    // Where the channel stands on the axis: what it transmits on, else what it receives.
    quint32 position() const { return transmit.value_or(receive.value_or(0)); }
};

struct Plan {
    QList<Channel> channels; // the channels in use that have a frequency
    QList<LicenceRange> licensed;
};

// The plan as the map shows it; licence may be null.
Plan planOf(const RadioDocument &document, const LicenceProfile *licence,
            const QList<PlanCheck::Finding> &findings);

// Everything the plan holds, with a margin either side; empty for a plan without channels.
Range fullRange(const Plan &plan);
// range made factor times narrower (factor > 1 zooms in, < 1 out) around centre, kept within
// limits; never narrower than kNarrowest.
Range zoomed(const Range &range, double factor, quint64 centre, const Range &limits);
inline constexpr quint64 kNarrowest = 1000; // 10 kHz

// Where each strip and tick falls in area, for painting and for the hit test.
struct Strip {
    QString band; // "VHF", "UHF", ...
    Range range;  // the part of the band shown
    QRectF axis;  // the strip's drawing area right of its label
};
struct Tick {
    int channel = 0;
    int strip = 0;
    qreal x = 0;
    QRectF hit; // the area a click takes as this channel
};
struct Layout {
    QList<Strip> strips;
    QList<Tick> ticks;
    qreal lineHeight = 0;
};

// view: the visible frequencies; an empty view shows fullRange(plan). font sizes the labels on
// device (null: the screen).
Layout layout(const Plan &plan, const QRectF &area, const Range &view, const QFont &font,
              QPaintDevice *device = nullptr);

// Draws the map into area with the painter's font; view as for layout().
void paint(QPainter &painter, const QRectF &area, const Plan &plan, const Range &view = {});

// The channel drawn at point, 0 for none; the nearest tick wins where hit areas meet.
int channelAt(const Layout &layout, const QPointF &point);

// A severity's colour and its shape (a triangle for an error, a diamond for a warning, a ring for
// a note), so that a mark does not rest on colour alone. centre and size in the painter's units.
QColor severityColour(PlanCheck::Severity severity);
void drawMark(QPainter &painter, const QPointF &centre, qreal size, PlanCheck::Severity severity);

} // namespace BandMap
