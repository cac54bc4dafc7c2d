#include "sheet/channelsheet.h"

#include "files/atomicfile.h"
#include "sheet/bandmap.h"
#include "sheet/printedpages.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <cmath>

namespace ChannelSheet {

namespace {

// Tight lines, so that 128 channels fit on few pages.
constexpr qreal kFontPoints = 7.5;
// The smallest type a page too narrow for the table gets; smaller is not read without a lens.
constexpr qreal kSmallestFontPoints = 5;

using PrintedPages::cells;
using PrintedPages::escaped;
using PrintedPages::table;

// A section of label and value pairs under its heading.
template<typename Field, int N>
QString fieldsTable(const FieldTexts<Field, N> &texts, const FieldInfo &(*info)(Field))
{
    QString body;
    for (int i = 0; i < N; ++i) {
        const auto f = static_cast<Field>(i);
        QString label = info(f).caption().trimmed();
        // The table's own columns part label and value; the Chinese labels end in a wide colon.
        if (label.endsWith(QLatin1Char(':')) || label.endsWith(QChar(0xFF1A)))
            label.chop(1);
        body += cells(QStringLiteral("td"), {label.trimmed(), OptionLists::shownText(info(f), texts[f])});
    }
    return table({}, body);
}

// A sheet is read, not read back: its entries are in the language of the program, as in the window.
QString shownCell(const ChannelTable &channels, int row, ChannelColumn column)
{
    return OptionLists::shownText(OptionLists::channelColumn(column), channels.text(row, column));
}

QString channelTable(const ChannelTable &channels, bool wrapNames)
{
    QStringList header;
    for (ChannelColumn column : columns())
        header << OptionLists::channelColumn(column).caption();
    QString body;
    for (int row = 1; row <= kChannelCount; ++row) {
        if (!channels.isInUse(row))
            continue;
        QString cellsOfRow;
        for (ChannelColumn column : columns()) {
            // On a page too narrow even for the smallest type, a name breaks over lines: the other
            // cells are short and must stay whole.
            const bool wraps = wrapNames && column == ChannelColumn::Name;
            cellsOfRow += QStringLiteral("<td%1>%2</td>")
                              .arg(wraps ? QStringLiteral(" class=\"wraps\"") : QString(),
                                   escaped(shownCell(channels, row, column)));
        }
        body += QStringLiteral("<tr>%1</tr>\n").arg(cellsOfRow);
    }
    return table(cells(QStringLiteral("th"), header), body, QStringLiteral("100%"));
}

int channelsInUse(const ChannelTable &channels)
{
    int count = 0;
    for (int row = 1; row <= kChannelCount; ++row)
        count += channels.isInUse(row) ? 1 : 0;
    return count;
}

// The settings are short: split over two pages they are hard to read, so they start a page of their
// own when they would not fit on the last page of the channels.
void keepSettingsOnOnePage(QTextDocument &sheet)
{
    const QList<QTextFrame *> frames = sheet.rootFrame()->childFrames();
    if (frames.isEmpty())
        return;
    QTextFrame *settings = frames.last();
    const QRectF box = sheet.documentLayout()->frameBoundingRect(settings);
    const qreal pageHeight = sheet.pageSize().height();
    if (int(box.top() / pageHeight) == int(box.bottom() / pageHeight))
        return;
    QTextFrameFormat format = settings->frameFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    settings->setFrameFormat(format);
}

} // namespace

const QList<ChannelColumn> &columns()
{
    static const QList<ChannelColumn> list = [] {
        // The number and the columns that say what a channel is for come first; the rest follow
        // in the grid's order.
        QList<ChannelColumn> ordered{ChannelColumn::Number, ChannelColumn::Name};
        for (int c = 1; c < kChannelColumnCount; ++c) {
            const auto column = static_cast<ChannelColumn>(c);
            if (!ordered.contains(column))
                ordered << column;
        }
        return ordered;
    }();
    return list;
}

namespace {

// Where the band map's picture comes from: a data URL inside an HTML page, a resource of a laid-out
// sheet; "" for a sheet without one. width: the picture's width on the page, "" for its own.
struct MapPicture {
    QString source;
    QString width;
};

QString htmlAt(const RadioDocument &document, const Heading &heading, qreal points, bool wrapNames = false,
               const MapPicture &map = {})
{
    const int inUse = channelsInUse(document.channels);
    QString dtmf;
    for (int g = 0; g < kDtmfGroupCount; ++g) {
        dtmf +=
            cells(QStringLiteral("td"), {QCoreApplication::translate("ChannelSheet", "Group %1").arg(g + 1),
                                         document.dtmfGroups[static_cast<size_t>(g)]});
    }
    QString out;
    out += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n")
               .arg(escaped(heading.title));
    out += QStringLiteral(
               "<style>\nbody { font-family: %1; font-size: %2pt; }\n"
               "table { border-collapse: collapse; }\n"
               "th, td { padding: 1px 2px; }\ntd { white-space: pre; }\ntd.wraps { white-space: pre-wrap; }\n"
               "th { background-color: #e0e0e0; text-align: left; }\n"
               "h1 { font-size: 14pt; margin: 0; }\nh2 { font-size: 10pt; margin: 8px 0 2px 0; }\n"
               "@page { size: landscape; }\n</style>\n</head>\n<body>\n")
               .arg(PrintedPages::cssFamilies())
               .arg(points);
    out += QStringLiteral("<h1>%1</h1>\n").arg(escaped(heading.title));
    out += QStringLiteral("<p>%1 %2 &nbsp;&nbsp; %3 %4</p>\n")
               .arg(escaped(QCoreApplication::translate("ChannelSheet", "File:")),
                    heading.fileName.isEmpty()
                        ? escaped(QCoreApplication::translate("ChannelSheet", "(not saved)"))
                        : escaped(heading.fileName),
                    escaped(QCoreApplication::translate("ChannelSheet", "Date:")),
                    heading.date.toString(Qt::ISODate));
    if (const LicenceProfile &licence = heading.licence; !licence.isEmpty()) {
        QStringList parts;
        const auto part = [&parts](const char *label, const QString &value) {
            if (!value.isEmpty())
                parts << escaped(QCoreApplication::translate("ChannelSheet", label)) + QLatin1Char(' ') +
                             escaped(value);
        };
        part(QT_TRANSLATE_NOOP("ChannelSheet", "Customer:"), licence.customer);
        part(QT_TRANSLATE_NOOP("ChannelSheet", "Licence:"), licence.number);
        part(QT_TRANSLATE_NOOP("ChannelSheet", "Valid until:"),
             licence.expires.isValid() ? licence.expires.toString(Qt::ISODate) : QString());
        if (!parts.isEmpty())
            out += QStringLiteral("<p>%1</p>\n").arg(parts.join(QStringLiteral(" &nbsp;&nbsp; ")));
    }
    out += QStringLiteral("<h2>%1</h2>\n")
               .arg(escaped(QCoreApplication::translate("ChannelSheet", "Channels (%1 in use)").arg(inUse)));
    out += inUse > 0
               ? channelTable(document.channels, wrapNames)
               : QStringLiteral("<p>%1</p>\n")
                     .arg(escaped(QCoreApplication::translate("ChannelSheet", "No channel is in use.")));
    // The three settings sections side by side: they are short, and the page is wide.
    out += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>\n"
                          "<td valign=\"top\"><h2>%4</h2>\n%1</td>\n"
                          "<td width=\"24\"></td><td valign=\"top\"><h2>%5</h2>\n%2</td>\n"
                          "<td width=\"24\"></td><td valign=\"top\"><h2>%6</h2>\n%3</td>\n"
                          "</tr></table>\n")
               .arg(fieldsTable(document.functionOptions, &OptionLists::functionOption),
                    fieldsTable(document.frequencyMode, &OptionLists::frequencyModeField), table({}, dtmf),
                    escaped(QCoreApplication::translate("ChannelSheet", "Function options")),
                    escaped(QCoreApplication::translate("ChannelSheet", "Frequency mode")),
                    escaped(QCoreApplication::translate("ChannelSheet", "Dual audio groups")));
    if (!map.source.isEmpty())
        out +=
            QStringLiteral("<h2>%1</h2>\n<p><img src=\"%2\" width=\"%3\"></p>\n")
                .arg(escaped(QCoreApplication::translate("ChannelSheet", "Band map")), map.source, map.width);
    out += QStringLiteral("</body>\n</html>\n");
    return out;
}

// The document with only the channels that hold the widest text of some column: its table is as
// wide as the whole one, and quick to lay out.
RadioDocument widestChannels(const RadioDocument &document, const QFont &font)
{
    const QFontMetricsF metrics(font);
    RadioDocument widest = document;
    widest.channels = ChannelTable();
    for (ChannelColumn column : columns()) {
        int row = 0;
        qreal width = -1;
        for (int r = 1; r <= kChannelCount; ++r) {
            if (!document.channels.isInUse(r))
                continue;
            if (const qreal w = metrics.horizontalAdvance(shownCell(document.channels, r, column));
                w > width) {
                width = w;
                row = r;
            }
        }
        for (int c = 1; row > 0 && c < kChannelColumnCount; ++c) {
            const auto copied = static_cast<ChannelColumn>(c);
            widest.channels.setText(row, copied, document.channels.text(row, copied));
        }
    }
    return widest;
}

// The band map as a picture, kMapWidth pixels wide and as high as its bands need; null for a plan
// without a frequency. Its colours are the plan check's findings against the heading's licence.
constexpr int kMapWidth = 2000;
QImage bandMapPicture(const RadioDocument &document, const Heading &heading)
{
    const LicenceProfile *licence = heading.licence.isEmpty() ? nullptr : &heading.licence;
    const BandMap::Plan plan =
        BandMap::planOf(document, licence, PlanCheck::check(document, licence, heading.date));
    if (plan.channels.isEmpty())
        return {};
    QFont font;
    font.setFamilies(PrintedPages::fontFamilies());
    font.setPixelSize(24);
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const BandMap::Layout shape = BandMap::layout(plan, QRectF(0, 0, kMapWidth, 1e6), {}, font, &probe);
    // A strip takes at most seven lines and the legend one and a half.
    const int height = int(std::ceil(shape.lineHeight * (1.5 + 7 * qreal(shape.strips.size()))));
    QImage picture(kMapWidth, std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    BandMap::paint(painter, QRectF(0, 0, picture.width(), picture.height()), plan);
    return picture;
}

QString dataUrl(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

const QUrl kMapResource(QStringLiteral("radioprog-sheet:band-map.png"));

} // namespace

QString html(const RadioDocument &document, const Heading &heading)
{
    const QImage map = bandMapPicture(document, heading);
    return htmlAt(document, heading, kFontPoints, false,
                  map.isNull() ? MapPicture{} : MapPicture{dataUrl(map), QStringLiteral("100%")});
}

std::unique_ptr<QTextDocument> textDocument(const RadioDocument &document, const Heading &heading)
{
    auto sheet = PrintedPages::emptyDocument(kFontPoints);
    const QImage map = bandMapPicture(document, heading);
    if (!map.isNull())
        sheet->addResource(QTextDocument::ImageResource, kMapResource, map);
    sheet->setHtml(htmlAt(document, heading, kFontPoints, false,
                          map.isNull() ? MapPicture{} : MapPicture{kMapResource.toString(), QString()}));
    return sheet;
}

QPageLayout pageLayout(const QLocale &locale)
{
    return PrintedPages::pageLayout(locale);
}

bool print(const RadioDocument &document, const Heading &heading, QPagedPaintDevice *device)
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    PrintedPages::Pages pages(*device);
    // The band map across the page's width; the fitting below tries only the tables.
    const QImage map = bandMapPicture(document, heading);
    const QString mapWidth = QString::number(int(pages.pageSize().width() - 2 * pages.margin() - 4));
    const auto laidOut = [&](const RadioDocument &content, qreal points, bool wrapNames,
                             bool withMap = false) {
        std::unique_ptr<QTextDocument> sheet = PrintedPages::emptyDocument(points);
        pages.setUp(*sheet);
        MapPicture picture;
        if (withMap && !map.isNull()) {
            sheet->addResource(QTextDocument::ImageResource, kMapResource, map);
            picture = {kMapResource.toString(), mapWidth};
        }
        sheet->setHtml(htmlAt(content, heading, points, wrapNames, picture));
        return sheet;
    };
    // The channel table is as wide as its columns' texts; on a page too narrow for it (portrait, or
    // more columns) the type gets smaller until it fits, and past the smallest type long names
    // break over lines. A size is first tried on the few channels that hold the widest texts:
    // laying out all 128 takes far longer, and only the size that is taken needs it.
    const RadioDocument widest =
        widestChannels(document, PrintedPages::emptyDocument(kFontPoints)->defaultFont());
    std::unique_ptr<QTextDocument> sheet;
    qreal points = kFontPoints;
    bool wrapNames = false;
    for (;;) {
        if (!wrapNames && !PrintedPages::fitsWidth(*laidOut(widest, points, false))) {
            if (points > kSmallestFontPoints)
                points -= 0.5;
            else
                wrapNames = true;
            continue;
        }
        sheet = laidOut(document, points, wrapNames, true);
        if (wrapNames || PrintedPages::fitsWidth(*sheet))
            break;
        if (points > kSmallestFontPoints)
            points -= 0.5;
        else
            wrapNames = true;
    }
    keepSettingsOnOnePage(*sheet);

    pages.paint(painter, device, *sheet, points);
    return painter.end();
}

Status writePdf(const QString &path, const RadioDocument &document, const Heading &heading,
                const QLocale &locale)
{
    return PrintedPages::writePdf(path, heading.title, locale, [&](QPagedPaintDevice *device) {
        return print(document, heading, device);
    });
}

Status writeHtml(const QString &path, const RadioDocument &document, const Heading &heading)
{
    return writeFileAtomically(path, html(document, heading).toUtf8());
}

} // namespace ChannelSheet
