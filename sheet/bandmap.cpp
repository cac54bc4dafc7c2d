/*
 * Builds and paints a band map of a channel plan, with frequencies held as integer counts. planOf
 * gathers each in-use channel's receiving and transmitting counts and its gravest finding.
 * fullRange and zoomed choose the window of frequencies shown. layout splits that window into one
 * strip for each radio band that holds channel positions, each strip scaled to its own band, and
 * places ticks with hit rectangles. paint draws from that same layout, and channelAt uses its
 * ticks to turn a point back into a channel, so both must be given the same plan, area, view, font
 * and device.
 */
#include "sheet/bandmap.h"

#include "codec/frequencytext.h"
#include "codec/radiodocument.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace BandMap {

namespace {

// Counts per MHz, so the band edges below are in the same units as the channels' frequencies.
constexpr quint64 kMHz = Frequency::kCountsPerMHz;

// The radio bands by their usual names; a plan's channels are grouped by them.
struct Band {
    const char *name;
    quint64 from; // included
    quint64 to;   // excluded
};
// The bands adjoin, each starting where the one before ends, and SHF runs to the largest quint64,
// so every count falls in exactly one band: 145 MHz lands in VHF because 30 MHz ≤ 145 MHz < 300
// MHz.
constexpr Band kBands[] = {
    {"LF", 0, 3 * kMHz / 10},       {"MF", 3 * kMHz / 10, 3 * kMHz},  {"HF", 3 * kMHz, 30 * kMHz},
    {"VHF", 30 * kMHz, 300 * kMHz}, {"UHF", 300 * kMHz, 3000 * kMHz}, {"SHF", 3000 * kMHz, ~quint64(0)},
};

std::optional<quint32> countOf(const QString &text)
{
    // An empty cell has no frequency, and so does text that Frequency::countOf does not accept.
    if (text.isEmpty())
        return std::nullopt;
    const Frequency::Count count = Frequency::countOf(text);
    return count.ok() ? std::optional<quint32>(count.value) : std::nullopt;
}

// Room either side of what a range holds, so that the outermost ticks are not on the strip's edge.
Range withMargin(quint64 low, quint64 high)
{
    // The margin is a twentieth of the span, but at least 2500 counts. For low 1000000 and high
    // 1200000 the margin is 10000, giving 990000 to 1210000. A single frequency, with low equal to
    // high, gets the 2500 floor. The low end stops at 0 instead of wrapping round.
    const quint64 margin = std::max<quint64>((high - low) / 20, 2500); // at least 25 kHz
    return {low > margin ? low - margin : 0, high + margin};
}

qreal xOf(const Strip &strip, quint64 count)
{
    // The subtraction is signed, so a count left of range.from gives a negative share and an x
    // left of the axis instead of a huge wrapped value.
    const double share = double(qint64(count) - qint64(strip.range.from)) / double(strip.range.span());
    return strip.axis.left() + share * strip.axis.width();
}

// The parts of a strip, from the top: the channel numbers, the marks, the ticks down to the axis,
// the receiving ticks below it and the scale.
struct StripParts {
    qreal labels;  // baseline of the channel numbers
    qreal markY;   // centre of the marks
    qreal tickTop; // where a transmitting tick starts
    qreal axisY;   // the axis line
    qreal receive; // where a receiving tick ends
    qreal scale;   // baseline of the scale's texts
};

// Parts near the top are measured down from the axis's top, and the rest up from its bottom. In a
// strip 6.7 lines tall, ticks start 1.9 lines down and the axis lies 1.8 lines up from the bottom,
// which leaves 3 lines of tick.
StripParts partsOf(const QRectF &axis, qreal line)
{
    StripParts p;
    p.labels = axis.top() + line * 0.85;
    p.markY = axis.top() + line * 1.45;
    p.tickTop = axis.top() + line * 1.9;
    p.scale = axis.bottom() - line * 0.2;
    p.receive = p.scale - line * 1.0;
    p.axisY = p.receive - line * 0.6;
    return p;
}

} // namespace

Plan planOf(const RadioDocument &document, const LicenceProfile *licence,
            const QList<PlanCheck::Finding> &findings)
{
    Plan plan;
    // Holds the gravest severity found for each channel number. Findings whose channel is 0 or
    // less are skipped.
    QHash<int, PlanCheck::Severity> worst;
    for (const PlanCheck::Finding &f : findings) {
        // Severity counts from the gravest: Error is the lowest value.
        if (f.channel > 0 && (!worst.contains(f.channel) || f.severity < worst.value(f.channel)))
            worst.insert(f.channel, f.severity);
    }
    // Rows run from 1 to kChannelCount. A row that is not in use, or that has neither frequency
    // readable, is left out of the plan.
    for (int row = 1; row <= kChannelCount; ++row) {
        if (!document.channels.isInUse(row))
            continue;
        Channel c;
        c.number = row;
        c.receive = countOf(document.channels.cell(row, ChannelColumn::Receive));
        c.transmit = countOf(document.channels.cell(row, ChannelColumn::Transmit));
        if (!c.receive && !c.transmit)
            continue;
        if (worst.contains(row))
            c.worst = worst.value(row);
        plan.channels << c;
    }
    // Without a licence, licensed stays empty, and neither shading nor a legend swatch is drawn.
    if (licence)
        plan.licensed = licence->transmit;
    return plan;
}

Range fullRange(const Plan &plan)
{
    if (plan.channels.isEmpty())
        return {};
    // low starts at the largest value and high at 0, so the first count found replaces both.
    quint64 low = ~quint64(0);
    quint64 high = 0;
    for (const Channel &c : plan.channels) {
        for (const std::optional<quint32> &count : {c.receive, c.transmit}) {
            if (count) {
                low = std::min<quint64>(low, *count);
                high = std::max<quint64>(high, *count);
            }
        }
    }
    return withMargin(low, high);
}

// A factor above 1 narrows the window. The new span is the old span divided by the factor, kept
// between kNarrowest (or widest, if that is smaller) and widest. widest is the span of limits, or
// the range's own span when there are no limits, so without limits the window never widens. For
// 1000000 to 1200000 with factor 2 and centre 1050000: span 100000, share 0.25, before 25000,
// result 1025000 to 1125000.
Range zoomed(const Range &range, double factor, quint64 centre, const Range &limits)
{
    // Writing !(factor > 0) also catches a NaN factor, which leaves the range unchanged, as zero
    // and negative factors do.
    if (range.isEmpty() || !(factor > 0))
        return range;
    const quint64 widest = limits.isEmpty() ? range.span() : limits.span();
    const quint64 span = std::clamp<quint64>(quint64(std::llround(double(range.span()) / factor)),
                                             std::min(kNarrowest, widest), widest);
    // The centre keeps its place on the screen: what was under the mouse stays under it.
    const double share = centre <= range.from ? 0.0
                         : centre >= range.to ? 1.0
                                              : double(centre - range.from) / double(range.span());
    const quint64 before = quint64(std::llround(double(span) * share));
    quint64 from = centre > before ? centre - before : 0;
    if (!limits.isEmpty())
        from = std::clamp(from, limits.from, limits.to - span);
    return {from, from + span};
}

Layout layout(const Plan &plan, const QRectF &area, const Range &view, const QFont &font,
              QPaintDevice *device)
{
    Layout result;
    const QFontMetricsF metrics(font, device);
    result.lineHeight = metrics.height();
    // An empty view means the whole plan, margins included.
    const Range visible = view.isEmpty() ? fullRange(plan) : view;
    if (visible.isEmpty())
        return result;
    // For each band, finds the lowest and highest channel position inside it, to give the band a
    // strip of its own scale.
    for (const Band &band : kBands) {
        quint64 low = ~quint64(0);
        quint64 high = 0;
        for (const Channel &c : plan.channels) {
            if (c.position() >= band.from && c.position() < band.to) {
                low = std::min<quint64>(low, c.position());
                high = std::max<quint64>(high, c.position());
            }
        }
        // Neither bound moved, so no channel lies in this band.
        if (high == 0 && low == ~quint64(0))
            continue;
        const Range extent = withMargin(low, high);
        // The band's own extent, cut to the visible window. A band with nothing in view gets no
        // strip.
        const Range shown{std::max(extent.from, visible.from), std::min(extent.to, visible.to)};
        if (shown.isEmpty())
            continue;
        result.strips << Strip{QString::fromLatin1(band.name), shown, {}};
    }
    if (result.strips.isEmpty())
        return result;

    const qreal line = result.lineHeight;
    qreal labelWidth = 0;
    // The widest band name, plus one line of gap, sets where every axis starts.
    for (const Strip &s : std::as_const(result.strips))
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(s.band));
    labelWidth += line;
    const qreal legend = line * 1.5;
    // Strips share equally the height left after the legend, but none is more than 7 lines tall.
    const qreal each = std::min((area.height() - legend) / qreal(result.strips.size()), line * 7);
    // Room on the right for the last scale text, which is centred on the axis' end.
    const qreal right = metrics.horizontalAdvance(QStringLiteral("000.0000")) / 2;
    for (int i = 0; i < result.strips.size(); ++i) {
        Strip &s = result.strips[i];
        // Strips are stacked from the top of the area, with 0.3 of a line left free under each
        // one.
        s.axis = QRectF(area.left() + labelWidth, area.top() + each * i,
                        std::max<qreal>(1, area.width() - labelWidth - right), each - line * 0.3);
        const StripParts parts = partsOf(s.axis, line);
        // A tick can be hit within a third of a line either side of it, and never within less than
        // 3 units.
        const qreal reach = std::max<qreal>(3, line / 3);
        for (const Channel &c : plan.channels) {
            // A receive-only channel stands at its receiving frequency, above the axis; the others'
            // receiving frequency gets a tick below it where it differs.
            const std::optional<quint32> receive =
                c.transmit && c.receive != c.transmit ? c.receive : std::nullopt;
            // Each channel gets up to two ticks in each strip: its position above the axis, and a
            // different receiving frequency below it. A count that falls inside more than one
            // strip's range gets a tick in each of them.
            for (const std::optional<quint32> &count : {std::optional<quint32>(c.position()), receive}) {
                // Both ends of the range count as inside.
                if (!count || *count < s.range.from || *count > s.range.to)
                    continue;
                // A tick is placed below the axis only when it is the separate receiving count.
                const bool below = count == receive && count != std::optional<quint32>(c.position());
                const qreal x = xOf(s, *count);
                // An upper tick's hit runs from the strip's top down to the axis. A lower tick's
                // hit runs from the axis down to the end of the receiving tick.
                const QRectF hit =
                    below ? QRectF(x - reach, parts.axisY, reach * 2, parts.receive - parts.axisY)
                          : QRectF(x - reach, s.axis.top(), reach * 2, parts.axisY - s.axis.top());
                result.ticks << Tick{c.number, i, x, hit};
            }
        }
    }
    return result;
}

int channelAt(const Layout &layout, const QPointF &point)
{
    // found stays 0 when no hit rectangle contains the point. Among the ticks that do, the one
    // nearest in x wins, and on a tie the first one in layout order is kept.
    int found = 0;
    qreal nearest = 0;
    for (const Tick &t : layout.ticks) {
        if (!t.hit.contains(point))
            continue;
        const qreal distance = std::abs(t.x - point.x());
        if (found == 0 || distance < nearest) {
            found = t.channel;
            nearest = distance;
        }
    }
    return found;
}

QColor severityColour(PlanCheck::Severity severity)
{
    // Note, and any value not named here, falls through to blue.
    switch (severity) {
    case PlanCheck::Severity::Error:
        return QColor(204, 0, 0);
    case PlanCheck::Severity::Warning:
        return QColor(224, 128, 0);
    case PlanCheck::Severity::Note:
        break;
    }
    return QColor(30, 100, 200);
}

void drawMark(QPainter &painter, const QPointF &centre, qreal size, PlanCheck::Severity severity)
{
    // Saving and restoring keeps the caller's pen, brush and hints unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = severityColour(severity);
    const qreal r = size / 2;
    QPainterPath path;
    // Each severity has its own shape as well as its own colour: a filled triangle, a filled
    // diamond or a hollow ring. This keeps them apart without colour.
    switch (severity) {
    case PlanCheck::Severity::Error:
        path.moveTo(centre.x(), centre.y() - r);
        path.lineTo(centre.x() + r, centre.y() + r);
        path.lineTo(centre.x() - r, centre.y() + r);
        path.closeSubpath();
        painter.setPen(QPen(colour.darker(130), std::max<qreal>(1, size / 10)));
        painter.setBrush(colour);
        break;
    case PlanCheck::Severity::Warning:
        path.moveTo(centre.x(), centre.y() - r);
        path.lineTo(centre.x() + r, centre.y());
        path.lineTo(centre.x(), centre.y() + r);
        path.lineTo(centre.x() - r, centre.y());
        path.closeSubpath();
        painter.setPen(QPen(colour.darker(130), std::max<qreal>(1, size / 10)));
        painter.setBrush(colour);
        break;
    case PlanCheck::Severity::Note:
        path.addEllipse(centre, r * 0.8, r * 0.8);
        painter.setPen(QPen(colour, std::max<qreal>(1, size / 5)));
        painter.setBrush(Qt::NoBrush);
        break;
    }
    painter.drawPath(path);
    painter.restore();
}

void paint(QPainter &painter, const QRectF &area, const Plan &plan, const Range &view)
{
    painter.save();
    // The same layout call that channelAt's caller must make, here with the painter's own font and
    // device.
    const Layout shape = layout(plan, area, view, painter.font(), painter.device());
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal line = shape.lineHeight;
    const qreal thin = std::max<qreal>(1, line / 14);
    const QColor licensedFill(200, 235, 200);
    const QColor licensedEdge(90, 160, 90);
    if (shape.strips.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignCenter,
                         QCoreApplication::translate("BandMap", "No channel has a frequency to show."));
        painter.restore();
        return;
    }
    for (int i = 0; i < shape.strips.size(); ++i) {
        const Strip &s = shape.strips.at(i);
        const StripParts parts = partsOf(s.axis, line);
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(area.left(), s.axis.top(), s.axis.left() - area.left(), parts.axisY - s.axis.top()),
            Qt::AlignLeft | Qt::AlignBottom, s.band);
        // The licensed ranges under everything else; one frequency gets a narrow band of its own.
        painter.save();
        // The clip keeps a licensed range that runs past the strip's ends from spilling outside
        // the axis.
        painter.setClipRect(
            QRectF(s.axis.left(), s.axis.top(), s.axis.width(), parts.receive - s.axis.top()));
        for (const LicenceRange &r : plan.licensed) {
            // Only ranges that overlap this strip are drawn.
            if (r.to < s.range.from || r.from > s.range.to)
                continue;
            qreal left = xOf(s, r.from);
            qreal right = xOf(s, r.to);
            // A range narrower than a quarter line is widened to a quarter line around its middle,
            // so a single licensed frequency, where from equals to, still shows.
            if (right - left < line / 4) {
                const qreal middle = (left + right) / 2;
                left = middle - line / 8;
                right = middle + line / 8;
            }
            const QRectF shaded(left, parts.tickTop, right - left, parts.receive - parts.tickTop);
            painter.fillRect(shaded, licensedFill);
            painter.fillRect(shaded, QBrush(licensedEdge, Qt::BDiagPattern)); // shows on a grey print too
            painter.setPen(QPen(licensedEdge, thin));
            painter.drawLine(QPointF(left, parts.tickTop), QPointF(left, parts.receive));
            painter.drawLine(QPointF(right, parts.tickTop), QPointF(right, parts.receive));
        }
        painter.restore();
        painter.setPen(QPen(Qt::black, thin));
        painter.drawLine(QPointF(s.axis.left(), parts.axisY), QPointF(s.axis.right(), parts.axisY));
        // The scale: both ends, and the middle where there is room for it.
        const int steps = s.axis.width() > metrics.horizontalAdvance(QStringLiteral("000.00000")) * 4 ? 2 : 1;
        for (int k = 0; k <= steps; ++k) {
            // Multiplying before dividing keeps the steps exact: 1000000 to 1200000 in 2 steps
            // gives 1000000, 1100000 and 1200000.
            const quint64 count = s.range.from + s.range.span() * quint64(k) / quint64(steps);
            const QString text = Frequency::shortestMHz(count);
            const qreal x = xOf(s, count);
            const qreal width = metrics.horizontalAdvance(text);
            // The first text starts at its tick and the last ends at its tick, so both stay inside
            // the axis. The middle text is centred on its tick.
            const qreal left = k == 0 ? x : k == steps ? x - width : x - width / 2;
            painter.drawLine(QPointF(x, parts.axisY), QPointF(x, parts.axisY + line / 4));
            painter.drawText(QPointF(left, parts.scale), text);
        }
    }
    // The ticks, then their numbers left to right where they do not run into the last one drawn.
    QList<Tick> ticks = shape.ticks;
    // Sorting by strip, then by x, lets the overlap test below run left to right within each
    // strip. The stable sort keeps ticks with the same x in layout order.
    std::stable_sort(ticks.begin(), ticks.end(), [](const Tick &a, const Tick &b) {
        return std::pair(a.strip, a.x) < std::pair(b.strip, b.x);
    });
    QHash<int, const Channel *> channels;
    for (const Channel &c : plan.channels)
        channels.insert(c.number, &c);
    int lastStrip = -1;
    qreal labelEnd = 0;
    for (const Tick &t : std::as_const(ticks)) {
        // The layout was built from this same plan, so each tick's channel is found here.
        const Channel *c = channels.value(t.channel);
        const Strip &s = shape.strips.at(t.strip);
        const StripParts parts = partsOf(s.axis, line);
        const QColor colour = c->worst ? severityColour(*c->worst) : QColor(60, 60, 60);
        // A lower tick's hit starts at the axis. The half-unit tolerance absorbs rounding in the
        // sums of floating-point values.
        const bool below = t.hit.top() >= parts.axisY - 0.5;
        painter.setPen(QPen(colour, std::max<qreal>(2, line / 6)));
        if (below) {
            painter.drawLine(QPointF(t.x, parts.axisY), QPointF(t.x, parts.receive));
            continue;
        }
        painter.drawLine(QPointF(t.x, parts.tickTop), QPointF(t.x, parts.axisY));
        if (c->worst)
            drawMark(painter, QPointF(t.x, parts.markY), line * 0.7, *c->worst);
        // A new strip resets the label edge to one line left of its axis, so its first number can
        // always be drawn.
        if (t.strip != lastStrip) {
            lastStrip = t.strip;
            labelEnd = s.axis.left() - line;
        }
        const QString number = QString::number(t.channel);
        const qreal width = metrics.horizontalAdvance(number);
        // A number is drawn only if it starts a quarter line past the right edge of the last
        // number drawn. Crowded ticks keep their line and mark but lose their number.
        if (t.x - width / 2 > labelEnd + line / 4) {
            painter.setPen(Qt::black);
            painter.drawText(QPointF(t.x - width / 2, parts.labels), number);
            labelEnd = t.x + width / 2;
        }
    }
    // The legend, so that a printed map reads without the window.
    qreal x = area.left();
    // The legend's baseline sits 1.1 lines under the last strip.
    const qreal y = shape.strips.last().axis.bottom() + line * 1.1;
    // Draws one piece of text and moves x past it, plus one line of gap.
    const auto legendText = [&](const QString &text) {
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x, y), text);
        x += metrics.horizontalAdvance(text) + line;
    };
    for (const PlanCheck::Severity severity :
         {PlanCheck::Severity::Error, PlanCheck::Severity::Warning, PlanCheck::Severity::Note}) {
        // The mark is centred 0.35 lines into the one line of room that x then skips.
        drawMark(painter, QPointF(x + line * 0.35, y - line * 0.3), line * 0.7, severity);
        x += line;
        legendText(PlanCheck::severityText(severity));
    }
    // The swatch uses the same fill and hatching as the licensed ranges on the strips.
    if (!plan.licensed.isEmpty()) {
        const QRectF swatch(x, y - line * 0.7, line, line * 0.7);
        painter.fillRect(swatch, licensedFill);
        painter.fillRect(swatch, QBrush(licensedEdge, Qt::BDiagPattern));
        x += line * 1.3;
        legendText(QCoreApplication::translate("BandMap", "licensed for transmitting"));
    }
    legendText(QCoreApplication::translate(
        "BandMap", "Ticks above the axis: transmitting frequency; below: receiving frequency (MHz)."));
    painter.restore();
}

} // namespace BandMap
