#pragma once

#include "codec/licence.h"
#include "codec/radiodocument.h"
#include "codec/result.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QPageLayout>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// The channel sheet: what a dealer hands over with a radio. A title, the file and the date, the
// customer and the licence the plan was made for, the channels in use (the header repeated on every page),
// then the function options, the frequency mode and the dual-tone groups. Made once as HTML; printed, written
// as PDF or kept as HTML.
namespace ChannelSheet {

struct Heading {
    QString title;    // the company name in the window, --title in the CLI
    QString fileName; // the document's file, "" when it has none
    QDate date;
    LicenceProfile licence = {}; // the customer, the licence's number and end date, when not empty
};

// The channel table's columns, in the order the sheet prints them.
const QList<ChannelColumn> &columns();

// The sheet as one self-contained HTML page (UTF-8, styles inline, nothing fetched).
QString html(const RadioDocument &document, const Heading &heading);
// The same, ready to print: fonts that cover Chinese texts, sized for a landscape page.
std::unique_ptr<QTextDocument> textDocument(const RadioDocument &document, const Heading &heading);

// The locale's paper (Letter where letters are, A4 elsewhere), landscape.
QPageLayout pageLayout(const QLocale &locale = QLocale());

// Prints the sheet onto device, a page after another, with page numbers. False when the device
// cannot be painted on.
bool print(const RadioDocument &document, const Heading &heading, QPagedPaintDevice *device);

// Write the sheet to path as a PDF on the locale's paper, or as the HTML page: atomically, and only
// to a regular file or a new name.
Status writePdf(const QString &path, const RadioDocument &document, const Heading &heading,
                const QLocale &locale = QLocale());
Status writeHtml(const QString &path, const RadioDocument &document, const Heading &heading);

} // namespace ChannelSheet
