#pragma once

#include "codec/result.h"

#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

// What every printed page of radioprog shares (the channel sheet, the job report): HTML laid out in
// faces that cover Chinese texts, landscape pages on the locale's paper with page numbers, and a
// PDF written whole or not at all.
namespace PrintedPages {

// The faces, first to last: Latin text in one with tight lines, Chinese texts in one that has them.
const QStringList &fontFamilies();
// The same as a CSS font-family value.
QString cssFamilies();
// An empty document in those faces at points, breaking lines between words only.
std::unique_ptr<QTextDocument> emptyDocument(qreal points);

// A text as an HTML cell's content, without the blanks around it.
QString escaped(const QString &text);
// One table row of tag ("td" or "th") cells.
QString cells(const QString &tag, const QStringList &texts);
// A table with borders; width as HTML takes it ("100%"), "" for the table's own.
QString table(const QString &head, const QString &body, const QString &width = {});

// Whether every table of document fits on its page.
bool fitsWidth(QTextDocument &document);

// The locale's paper (Letter where letters are, A4 elsewhere), landscape.
QPageLayout pageLayout(const QLocale &locale = QLocale());

// Text is laid out at a fixed resolution whatever the device's, then scaled onto it: the pages come
// out the same on paper, in the preview and in the PDF.
class Pages {
public:
    explicit Pages(const QPagedPaintDevice &device);
    Pages(const Pages &) = delete; // the documents set up here paint on m_layoutDevice
    Pages &operator=(const Pages &) = delete;

    QSizeF pageSize() const { return m_page; } // in layout units
    qreal margin() const { return m_margin; }
    // Gives document this page size and margin. Done before the text goes in, so that it is laid
    // out once.
    void setUp(QTextDocument &document);
    // Paints document on painter's device (begun), a page after another, each numbered at the bottom
    // in type of points.
    void paint(QPainter &painter, QPagedPaintDevice *device, QTextDocument &document, qreal points) const;

private:
    QImage m_layoutDevice;
    qreal m_scaleX;
    qreal m_scaleY;
    QSizeF m_page;
    qreal m_margin;
};

// A PDF of print's pages on the locale's paper, written to path atomically, and only to a regular
// file or a new name. print returns false when the device cannot be painted on.
Status writePdf(const QString &path, const QString &title, const QLocale &locale,
                const std::function<bool(QPagedPaintDevice *)> &print);

} // namespace PrintedPages
