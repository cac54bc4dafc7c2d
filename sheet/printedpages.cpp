#include "sheet/printedpages.h"

#include "files/atomicfile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>

namespace PrintedPages {

namespace {

// Around the text on every page; the page number sits in the bottom one.
constexpr qreal kMarginMillimetres = 10;
constexpr int kLayoutDotsPerMetre = 3780; // 96 dots per inch

} // namespace

const QStringList &fontFamilies()
{
    // WenQuanYi Micro Hei comes before Noto: Noto draws 心 and the radical ⼼ with one glyph, and a
    // PDF names a glyph by one character only, so a search for 中心 in the PDF would find nothing.
    static const QStringList families{QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei"),
                                      QStringLiteral("Noto Sans CJK SC"),
                                      QStringLiteral("Droid Sans Fallback")};
    return families;
}

QString cssFamilies()
{
    QStringList quoted;
    for (const QString &family : fontFamilies())
        quoted << QLatin1Char('\'') + family + QLatin1Char('\'');
    return quoted.join(QStringLiteral(", ")) + QStringLiteral(", sans-serif");
}

std::unique_ptr<QTextDocument> emptyDocument(qreal points)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font;
    font.setFamilies(fontFamilies());
    font.setPointSizeF(points);
    document->setDefaultFont(font);
    // A header breaks between its words, never inside one.
    QTextOption wrapping = document->defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(wrapping);
    return document;
}

QString escaped(const QString &text)
{
    return text.trimmed().toHtmlEscaped();
}

QString cells(const QString &tag, const QStringList &texts)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &text : texts)
        row += QStringLiteral("<%1>%2</%1>").arg(tag, escaped(text));
    return row + QStringLiteral("</tr>\n");
}

QString table(const QString &head, const QString &body, const QString &width)
{
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\"%3>\n<thead>%1</thead>\n"
                          "<tbody>\n%2</tbody></table>\n")
        .arg(head, body, width.isEmpty() ? QString() : QStringLiteral(" width=\"%1\"").arg(width));
}

// A table of the full width already reaches a little past the margin with its outer border, so
// the outer half of the margin is what must stay clear.
bool fitsWidth(QTextDocument &document)
{
    const qreal right = document.pageSize().width() - document.documentMargin() / 2;
    const QList<QTextFrame *> frames = document.rootFrame()->childFrames();
    return std::all_of(frames.begin(), frames.end(), [&document, right](QTextFrame *frame) {
        return document.documentLayout()->frameBoundingRect(frame).right() <= right;
    });
}

QPageLayout pageLayout(const QLocale &locale)
{
    const QPageSize paper(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                  : QPageSize::A4);
    // No margins of the device's own: printing adds its margin around the text.
    return QPageLayout(paper, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

Pages::Pages(const QPagedPaintDevice &device) : m_layoutDevice(1, 1, QImage::Format_Mono)
{
    m_layoutDevice.setDotsPerMeterX(kLayoutDotsPerMetre);
    m_layoutDevice.setDotsPerMeterY(kLayoutDotsPerMetre);
    m_scaleX = qreal(device.logicalDpiX()) / m_layoutDevice.logicalDpiX();
    m_scaleY = qreal(device.logicalDpiY()) / m_layoutDevice.logicalDpiY();
    m_page = QSizeF(device.width() / m_scaleX, device.height() / m_scaleY);
    m_margin = kMarginMillimetres * m_layoutDevice.logicalDpiY() / 25.4;
}

void Pages::setUp(QTextDocument &document)
{
    document.documentLayout()->setPaintDevice(&m_layoutDevice);
    document.setDocumentMargin(m_margin);
    document.setPageSize(m_page);
}

void Pages::paint(QPainter &painter, QPagedPaintDevice *device, QTextDocument &document, qreal points) const
{
    const int pages = document.pageCount();
    painter.scale(m_scaleX, m_scaleY);
    // In layout units, as the painter's scale expects them.
    QFont footerFont = document.defaultFont();
    footerFont.setPixelSize(qRound(points * m_layoutDevice.logicalDpiY() / 72));
    painter.setFont(footerFont);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            device->newPage();
        painter.save();
        painter.translate(0, -i * m_page.height());
        document.drawContents(&painter, QRectF(QPointF(0, i * m_page.height()), m_page));
        painter.restore();
        const QRectF footer(m_margin, m_page.height() - m_margin, m_page.width() - 2 * m_margin,
                            m_margin / 2);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                         QCoreApplication::translate("ChannelSheet", "Page %1 of %2").arg(i + 1).arg(pages));
    }
}

Status writePdf(const QString &path, const QString &title, const QLocale &locale,
                const std::function<bool(QPagedPaintDevice *)> &print)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(pageLayout(locale));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("radioprog"));
        if (!print(&writer))
            return Status::refused(QCoreApplication::translate("ChannelSheet", "The PDF could not be made."));
    }
    return writeFileAtomically(path, buffer.data());
}

} // namespace PrintedPages
