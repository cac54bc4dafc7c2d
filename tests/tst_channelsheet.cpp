// The channel sheet: its text, its pages, the PDF's text, the HTML page, and radioprog-cli print.
#include "clirunner.h"
#include "documentfixtures.h"
#include "files/jsondocument.h"
#include "files/licencefile.h"
#include "sheet/channelsheet.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

// A title mixing CJK text, an ampersand and angle brackets. htmlIsSelfContained expects it back as
// "&amp;", "&lt;" and "&gt;", and fullPlanPdf expects the CJK part back as text a reader can find.
const QString kTitle = QStringLiteral("海港通信 Radio & Co <Shop>");

// Every channel in use, with texts as wide as the lists have, the plan that fills the most pages.
RadioDocument fullPlan()
{
    // Starts from the start-up plan and overwrites every column of every channel, so no cell is
    // left shorter than the widest text the tests use.
    RadioDocument document = RadioDocument::startup();
    for (int row = 1; row <= kChannelCount; ++row) {
        // Each row gets its own frequency. Row 1 gives "401.00125": 1 % 100 is padded to "01" and
        // 1 * 125 to "00125". Row 128 gives "428.16000" from 28 and 16000. fullPlanPdf looks for
        // these two, the first and the last row.
        const QString frequency = QStringLiteral("4%1.%2")
                                      .arg(row % 100, 2, 10, QLatin1Char('0'))
                                      .arg(row * 125, 5, 10, QLatin1Char('0'));
        // Receive and transmit hold the same text, so each row is both in use and as wide as a
        // frequency pair can be.
        document.channels.setText(row, ChannelColumn::Receive, frequency);
        document.channels.setText(row, ChannelColumn::Transmit, frequency);
        document.channels.setText(row, ChannelColumn::Decode, QStringLiteral("D023I"));
        document.channels.setText(row, ChannelColumn::Encode, QStringLiteral("123.0HZ"));
        document.channels.setText(row, ChannelColumn::Bandwidth, QStringLiteral("Narrow"));
        document.channels.setText(row, ChannelColumn::Power, QStringLiteral("High"));
        document.channels.setText(row, ChannelColumn::Scan, QStringLiteral("OFF"));
        document.channels.setText(row, ChannelColumn::BusyLockout, QStringLiteral("ON"));
        document.channels.setText(row, ChannelColumn::SilentMode,
                                  QStringLiteral("QT/DQT and Receives signaling"));
        document.channels.setText(row, ChannelColumn::RxSignaling, QStringLiteral("Dual audio group 8"));
        document.channels.setText(row, ChannelColumn::TxStartSignaling, QStringLiteral("Dual audio group 8"));
        document.channels.setText(row, ChannelColumn::TxEndSignaling, QStringLiteral("Dual audio group 8"));
        // Names as long as they may be, Chinese ones among them.
        document.channels.setText(
            row, ChannelColumn::Name,
            row % 2 ? QStringLiteral("Repeater %1 Nth").arg(row, 3, 10, QLatin1Char('0'))
                    : QStringLiteral("海港调度中心%1号中继台北").arg(row, 3, 10, QLatin1Char('0')));
    }
    // Group g holds its own number three times, then "*#". Group 8 (g = 7) holds "888*#", which
    // the PDF text must contain.
    for (int g = 0; g < kDtmfGroupCount; ++g)
        document.dtmfGroups[static_cast<size_t>(g)] = QStringLiteral("%1%1%1*#").arg(g + 1);
    return document;
}

RadioDocument smallPlan()
{
    // Only channels 2 and 7 get a receive frequency. The setting on channel 9 and group 5 (index
    // 4) test what the sheet leaves out and what it keeps.
    RadioDocument document = RadioDocument::startup();
    document.channels.setText(2, ChannelColumn::Receive, QStringLiteral("438.50000"));
    document.channels.setText(2, ChannelColumn::Transmit, QStringLiteral("439.00000"));
    document.channels.setText(2, ChannelColumn::Name, QStringLiteral("港口 Harbour"));
    document.channels.setText(7, ChannelColumn::Receive, QStringLiteral("145.52500"));
    // The two blanks inside are kept: textOfTheSheet expects this very text back, both blanks
    // included.
    document.channels.setText(7, ChannelColumn::SilentMode, QStringLiteral("QT/DQT or  Receives signaling"));
    document.channels.setText(9, ChannelColumn::Power, QStringLiteral("Low")); // not in use: no frequency
    // Index 4 is the fifth group, printed as "Group 5" on the sheet.
    document.dtmfGroups[4] = QStringLiteral("5A#");
    return document;
}

// Title, file name and date. No licence is given here, so no customer line appears unless a test
// passes one, as licenceInTheHeading does.
ChannelSheet::Heading heading()
{
    // The date is fixed so the sheet's "Date:" line can be compared as text.
    return {kTitle, QStringLiteral("plan.json"), QDate(2026, 12, 13)};
}

// A page object's type is followed by a newline, a carriage return, a slash or '>'. Matching those
// four endings keeps "/Type /Pages" of the page tree out of the count.
int pdfPages(const QByteArray &pdf)
{
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
               pdf.count("/Type /Page>"));
}

// Page 0 reads the whole document; any other page is read alone through -f and -l. The trailing
// "-" sends the text to standard output. If pdftotext is missing or runs past 30 seconds, whatever
// was read so far (possibly nothing) is returned, so callers check for the program first.
QString pdfText(const QString &pdf, int page = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The words of a PDF with their boxes in points, and the width of its pages, from pdftotext.
struct Word {
    QString text;
    QRectF box;
};
// pageWidth comes from the first page element only. If nothing matches, the empty capture turns
// into 0, which aNarrowPageGetsSmallerType rejects. Each word element becomes one Word whose box
// runs from (xMin, yMin) to (xMax, yMax).
QList<Word> pdfWords(const QString &pdf, qreal *pageWidth)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString boxes = QString::fromUtf8(p.readAllStandardOutput());
    *pageWidth =
        QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\"")).match(boxes).captured(1).toDouble();
    QList<Word> words;
    auto matches =
        QRegularExpression(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                          "yMax=\"([0-9.]+)\">([^<]*)</word>"))
            .globalMatch(boxes);
    // globalMatch walks the words in the order pdftotext writes them, across all pages.
    while (matches.hasNext()) {
        const auto m = matches.next();
        words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return words;
}

using Fixtures::readAll;

} // namespace

class TestChannelSheet : public QObject {
    Q_OBJECT
private:
    // One folder serves the whole test case. Every test writes into it, so each test uses its own
    // file names, and the folder goes away with the object.
    QTemporaryDir m_dir;
    // Gives a path inside the shared folder; the file is not created here.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations, so nothing the code under test looks
        // up or saves there touches the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // Every test writes into m_dir, so a folder that could not be made stops the whole case
        // here.
        QVERIFY(m_dir.isValid());
    }

    // Title, file, date, the channels in use and nothing of the others, then the three settings
    // sections with their values.
    void textOfTheSheet()
    {
        // smallPlan has frequencies on channels 2 and 7 only, hence "2 in use" among the expected
        // texts.
        const auto sheet = ChannelSheet::textDocument(smallPlan(), heading());
        const QString text = sheet->toPlainText();
        // Each fragment is checked on its own, in no order. Order is checked only at the end, for
        // the table against the settings. "Powe" is the column header as the sheet prints it.
        for (const QString &expected : {kTitle,
                                        QStringLiteral("File: plan.json"),
                                        QStringLiteral("Date: 2026-12-13"),
                                        QStringLiteral("Channels (2 in use)"),
                                        QStringLiteral("Receiving frequency"),
                                        QStringLiteral("Powe"),
                                        QStringLiteral("Transmitter end signaling"),
                                        QStringLiteral("438.50000"),
                                        QStringLiteral("439.00000"),
                                        QStringLiteral("145.52500"),
                                        QStringLiteral("QT/DQT or  Receives signaling"),
                                        QStringLiteral("Function options"),
                                        QStringLiteral("Voice switch"),
                                        QStringLiteral("Frequency mode"),
                                        QStringLiteral("Step frequency"),
                                        QStringLiteral("25K"),
                                        QStringLiteral("Dual audio groups"),
                                        QStringLiteral("Group 5"),
                                        QStringLiteral("5A#"),
                                        QStringLiteral("Name"),
                                        QStringLiteral("港口 Harbour")}) {
            // A missing fragment is named in the failure message.
            QVERIFY2(text.contains(expected), qPrintable(expected));
        }
        // Rows are channels 2 and 7 only: channel 9 holds a setting but no frequency.
        QStringList numbers;
        // A line holding nothing but digits is taken as a channel number cell. Settings later in
        // the text may give such lines too, so only the first two are compared.
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (QRegularExpression(QStringLiteral("^\\d+$")).match(line.trimmed()).hasMatch())
                numbers << line.trimmed();
        }
        QCOMPARE(numbers.mid(0, 2), (QStringList{QStringLiteral("2"), QStringLiteral("7")}));
        // "Low" is the only value channel 9 holds, so its absence shows the row was left out.
        QVERIFY(!text.contains(QStringLiteral("Low")));
        QVERIFY(!text.contains(QStringLiteral("Customer:"))); // no licence profile, no line for it
        // The table comes first: its last frequency must lie before the first settings heading.
        QVERIFY(text.indexOf(QStringLiteral("145.52500")) < text.indexOf(QStringLiteral("Function options")));
    }

    // The plan's licence profile (or --licence) puts the customer, the licence and its end on the
    // sheet; a part the profile leaves out is left out.
    void licenceInTheHeading()
    {
        LicenceProfile licence;
        // Angle brackets in the customer check that the HTML page escapes it.
        licence.customer = QStringLiteral("Acme <Security>");
        licence.number = QStringLiteral("L-1234");
        licence.expires = QDate(2027, 6, 30);
        QFile json(path(QStringLiteral("licensed.json")));
        QVERIFY(json.open(QIODevice::WriteOnly));
        // The profile is saved inside the plan file itself, which the print verb then reads
        // without any --licence.
        json.write(JsonDocument::write(smallPlan(), licence));
        json.close();
        const QString out = path(QStringLiteral("licensed.html"));
        // Exit 0, and the .html extension chooses the HTML page.
        QCOMPARE(runInProcess({QStringLiteral("print"), json.fileName(), out}).code, 0);
        const QString html = QString::fromUtf8(readAll(out));
        // All three parts, escaped and joined by non-breaking spaces. On failure the first 2000
        // characters are shown.
        QVERIFY2(html.contains(QStringLiteral("Customer: Acme &lt;Security&gt; &nbsp;&nbsp; Licence: L-1234 "
                                              "&nbsp;&nbsp; Valid until: 2027-06-30")),
                 qPrintable(html.left(2000)));

        QFile other(path(QStringLiteral("other-licence.json")));
        QVERIFY(other.open(QIODevice::WriteOnly));
        // A profile with only a licence number, to show that missing parts leave their labels out.
        other.write(R"({"number": "L-9"})");
        other.close();
        // The second run writes the same output file again, now with the --licence profile; the
        // last check reads it.
        QCOMPARE(runInProcess({QStringLiteral("print"), json.fileName(), out, QStringLiteral("--licence"),
                               other.fileName()})
                     .code,
                 0);
        // The same profile goes straight to textDocument, with an empty file name in the heading.
        const QString text =
            ChannelSheet::textDocument(
                smallPlan(),
                {kTitle, {}, QDate(2026, 12, 13), LicenceFile::read(readAll(other.fileName())).value})
                ->toPlainText();
        // The part given is on the sheet; the two parts it lacks are not even labelled.
        QVERIFY(text.contains(QStringLiteral("Licence: L-9")));
        QVERIFY(!text.contains(QStringLiteral("Customer:")) &&
                !text.contains(QStringLiteral("Valid until:")));
        // The page written by the second run carries L-9, not the L-1234 saved in the plan.
        QVERIFY(QString::fromUtf8(readAll(out)).contains(QStringLiteral("Licence: L-9")));
    }

    // The band map comes after the settings, in the HTML page as a picture of its own and in the
    // PDF as an image; a plan without a frequency has none.
    void bandMapOnTheSheet()
    {
        // The HTML page is built in memory; nothing is written here.
        const QString html = ChannelSheet::html(smallPlan(), heading());
        // The map heading must be followed at once by an inline PNG. If it is missing, indexOf
        // gives -1 and the next check fails.
        const qsizetype map =
            html.indexOf(QStringLiteral("<h2>Band map</h2>\n<p><img src=\"data:image/png;base64,"));
        QVERIFY(map > html.indexOf(QStringLiteral("Dual audio groups")));
        // Seven is the length of "base64,", so start is the first encoded character. The image
        // ends at the next double quote.
        const qsizetype start = html.indexOf(QStringLiteral("base64,"), map) + 7;
        const QImage picture = QImage::fromData(
            QByteArray::fromBase64(html.mid(start, html.indexOf(QLatin1Char('"'), start) - start).toLatin1()),
            "PNG");
        QVERIFY(!picture.isNull());
        // The band map is drawn wider than tall.
        QVERIFY(picture.width() > picture.height());
        // The start-up plan has no frequency, so the page has no map section at all, not even its
        // heading.
        QVERIFY(
            !ChannelSheet::html(RadioDocument::startup(), heading()).contains(QStringLiteral("Band map")));

        // The PDF goes to memory through a QBuffer, laid out with the sheet's own default page
        // layout.
        QByteArray pdf;
        QBuffer buffer(&pdf);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        writer.setPageLayout(ChannelSheet::pageLayout());
        // print reports success as a bool.
        QVERIFY(ChannelSheet::print(smallPlan(), heading(), &writer));
        buffer.close();
        // The PDF must hold an image object.
        QVERIFY(pdf.contains("/Subtype /Image"));
        // The text document carries the map's heading too.
        QVERIFY(ChannelSheet::textDocument(smallPlan(), heading())
                    ->toPlainText()
                    .contains(QStringLiteral("Band map")));
    }

    void theColumnsInPrintOrder()
    {
        // As many entries as there are channel columns, starting with number, name and receive
        // frequency.
        const QList<ChannelColumn> &columns = ChannelSheet::columns();
        QCOMPARE(columns.size(), kChannelColumnCount);
        QCOMPARE(columns.first(), ChannelColumn::Number);
        QCOMPARE(columns.at(1), ChannelColumn::Name);
        QCOMPARE(columns.at(2), ChannelColumn::Receive);
    }

    void anEmptyPlanSaysSo()
    {
        // No channel has a frequency, so the sheet prints one sentence and no table header.
        const QString text = ChannelSheet::textDocument(RadioDocument::startup(), heading())->toPlainText();
        QVERIFY(text.contains(QStringLiteral("No channel is in use.")));
        QVERIFY(!text.contains(QStringLiteral("Receiving frequency")));
    }

    // One row per locale; the paper goes in as an int because the column is declared int.
    void paperOfTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        // Only the United States row expects Letter; the three other locales expect A4.
        QTest::newRow("United States") << QStringLiteral("en_US") << int(QPageSize::Letter);
        QTest::newRow("Germany") << QStringLiteral("de_DE") << int(QPageSize::A4);
        QTest::newRow("China") << QStringLiteral("zh_CN") << int(QPageSize::A4);
        QTest::newRow("United Kingdom") << QStringLiteral("en_GB") << int(QPageSize::A4);
    }
    void paperOfTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, paper);
        // The locale is passed in, so the result does not depend on the machine's own locale.
        const QPageLayout layout = ChannelSheet::pageLayout(QLocale(locale));
        QCOMPARE(int(layout.pageSize().id()), paper);
        // Landscape on either paper.
        QCOMPARE(layout.orientation(), QPageLayout::Landscape);
    }

    // A full plan fits on at most four pages, on either paper; the PDF holds text a reader can find
    // and copy, the channel header on every page that has channels.
    void fullPlanPdf_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("A4") << QStringLiteral("de_DE");
        QTest::newRow("Letter") << QStringLiteral("en_US");
    }
    void fullPlanPdf()
    {
        QFETCH(QString, locale);
        // One PDF per locale in the shared folder: de_DE.pdf and en_US.pdf.
        const QString pdf = path(locale + QStringLiteral(".pdf"));
        // writePdf returns a result with ok(); the file name alone sets the output.
        QVERIFY(ChannelSheet::writePdf(pdf, fullPlan(), heading(), QLocale(locale)).ok());
        const QByteArray bytes = readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        const int pages = pdfPages(bytes);
        // Two to four pages for the full plan; the count is printed if it falls outside that
        // range.
        QVERIFY2(pages >= 2 && pages <= 4, qPrintable(QString::number(pages)));

        // The page count above needs no pdftotext. Only the text checks that follow are skipped
        // without it.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not checked");
        const QString text = pdfText(pdf);
        // The first and last frequencies, a CJK name, a long English name, the widest silent mode
        // text and group 8's code must all come through as text.
        for (const QString &expected :
             {kTitle, QStringLiteral("401.00125"), QStringLiteral("428.16000"),
              QStringLiteral("海港调度中心002号中继台北"), QStringLiteral("Repeater 127 Nth"),
              QStringLiteral("QT/DQT and Receives signaling"), QStringLiteral("888*#")}) {
            QVERIFY2(text.contains(expected), qPrintable(expected));
        }
        // "D023I" appears once per channel, so the count equals the channel count only if no row
        // was lost or repeated across a page break.
        QCOMPARE(text.count(QStringLiteral("D023I")), kChannelCount);
        // Landscape gives the table with its longest names room at 7 pt type, half a point under
        // the sheet's own size (a word's box is the font's height, near 7.9 pt; at 6.5 pt, 7.3 pt).
        qreal pageWidth = 0;
        for (const Word &word : pdfWords(pdf, &pageWidth)) {
            if (word.text == QStringLiteral("D023I"))
                QVERIFY2(word.box.height() > 7.5, qPrintable(QString::number(word.box.height())));
        }
        // Page by page, any page that shows channel rows must also show the table header;
        // "Scanning" is one of its column titles.
        for (int page = 1; page <= pages; ++page) {
            const QString pageText = pdfText(pdf, page);
            if (pageText.contains(QStringLiteral("D023I")))
                QVERIFY2(pageText.contains(QStringLiteral("Scanning")), qPrintable(QString::number(page)));
        }
    }

    // A page too narrow for the table (portrait here; a column more would do the same) gets smaller
    // type, not a table cut off at its edge.
    void aNarrowPageGetsSmallerType()
    {
        // The whole test measures words, so it is skipped at once without pdftotext.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF's words are not measured");
        // The QBuffer keeps its own byte array, read back below through data().
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        {
            QPdfWriter writer(&buffer);
            // Portrait A4 without margins: the table must fit across the page's short side.
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            // print is given the full plan, the widest table the tests use.
            QVERIFY(ChannelSheet::print(fullPlan(), heading(), &writer));
        }
        // pdftotext reads from a path, so the bytes are written to a file first.
        const QString pdf = path(QStringLiteral("portrait.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(buffer.data());
        file.close();
        qreal pageWidth = 0;
        qreal right = 0;
        int groups = 0;
        for (const Word &word : pdfWords(pdf, &pageWidth)) {
            // Tracks the rightmost edge of any word on any page.
            right = std::max(right, word.box.right());
            // Each "Dual audio group 8" cell contributes one "group" word.
            groups += word.text == QStringLiteral("group") ? 1 : 0;
        }
        // A width of 0 means no page element was parsed at all.
        QVERIFY(pageWidth > 0);
        // A word past the page's width would be a table cut off at its edge.
        QVERIFY2(right <= pageWidth, qPrintable(QString::number(right)));
        QCOMPARE(groups, 3 * kChannelCount); // the three signalling columns of every channel
    }

    // One file that needs nothing beside it; the user's texts are texts, not markup.
    void htmlIsSelfContained()
    {
        const QString file = path(QStringLiteral("sheet.html"));
        // writeHtml returns a result with ok(), like writePdf.
        QVERIFY(ChannelSheet::writeHtml(file, smallPlan(), heading()).ok());
        const QString html = QString::fromUtf8(readAll(file));
        // The page must start with the doctype and declare UTF-8.
        QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        // The title appears escaped, with its CJK text unchanged.
        QVERIFY(html.contains(QStringLiteral("海港通信 Radio &amp; Co &lt;Shop&gt;")));
        // None of these may appear anywhere, whatever they would point to.
        for (const char *external : {"href=", "url(", "<link", "<script"})
            QVERIFY2(!html.contains(QLatin1String(external)), external);
        // The one picture, the band map, is inside the page.
        QCOMPARE(html.count(QStringLiteral("src=")), 1);
        QCOMPARE(html.count(QStringLiteral("src=\"data:image/png;base64,")), 1);
        // The channel table keeps its header row in a thead element.
        QVERIFY(html.contains(QStringLiteral("<thead>")));
    }

    // The program itself, as a script runs it: no display, no XDG_RUNTIME_DIR, nothing but its
    // own messages.
    void cliPrintWithoutADisplay()
    {
        QFile json(path(QStringLiteral("display.json")));
        QVERIFY(json.open(QIODevice::WriteOnly));
        // A plan written without a licence profile.
        json.write(JsonDocument::write(smallPlan()));
        json.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these removed the program has no display to reach and no runtime folder; printing
        // must still work.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            environment.remove(QLatin1String(name));
        QProcess cli;
        cli.setProcessEnvironment(environment);
        const QString pdf = path(QStringLiteral("display.pdf"));
        // The real executable runs as a child process, unlike the in-process runs elsewhere in
        // this file.
        cli.start(QStringLiteral(RADIOPROG_CLI_PATH), {QStringLiteral("print"), json.fileName(), pdf});
        // Up to a minute for the child to finish.
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        // Standard error must be empty, not even a warning about the missing display.
        QCOMPARE(QString::fromUtf8(cli.readAllStandardError()), QString());
        QVERIFY(readAll(pdf).startsWith("%PDF-"));
    }

    void cliPrint_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QByteArray>("start"); // of the output file, "" for none
        // The plan is written once, while the rows are built, and every row reads it.
        QFile json(path(QStringLiteral("plan.json")));
        QVERIFY(json.open(QIODevice::WriteOnly));
        json.write(JsonDocument::write(smallPlan()));
        json.close();
        const QString in = json.fileName();
        const QString p = QStringLiteral("print");
        QTest::newRow("pdf") << QStringList{p, in, path(QStringLiteral("a.pdf"))} << 0 << QString()
                             << QByteArray("%PDF-");
        // The title given on the command line becomes the page's title element.
        QTest::newRow("html with a title")
            << QStringList{p, in, path(QStringLiteral("a.html")), QStringLiteral("--title"),
                           QStringLiteral("Shop")}
            << 0 << QString()
            << QByteArray("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Shop</title>");
        // Exit 2 for a usage fault: the sheet type comes from the output's extension, and .txt is
        // neither.
        QTest::newRow("unknown sheet type")
            << QStringList{p, in, path(QStringLiteral("a.txt"))} << 2
            << QStringLiteral("unknown sheet type; use a .pdf or .html file") << QByteArray();
        // Without an output the verb's usage is printed.
        QTest::newRow("no output") << QStringList{p, in} << 2 << QStringLiteral("Usage: radioprog-cli print")
                                   << QByteArray();
        // --title must be followed by its text.
        QTest::newRow("--title without text")
            << QStringList{p, in, path(QStringLiteral("b.pdf")), QStringLiteral("--title")} << 2
            << QStringLiteral("--title needs a text") << QByteArray();
        // Exit 3 when a file cannot be read or written; the message names the file.
        QTest::newRow("a missing input")
            << QStringList{p, path(QStringLiteral("none.dat")), path(QStringLiteral("c.pdf"))} << 3
            << QStringLiteral("none.dat") << QByteArray();
        // sub.html is a folder, made by cliPrint before each row, so the page cannot be written
        // there.
        QTest::newRow("a folder as output") << QStringList{p, in, m_dir.path() + QStringLiteral("/sub.html")}
                                            << 3 << QStringLiteral("sub.html") << QByteArray();
    }
    void cliPrint()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, err);
        QFETCH(QByteArray, start);
        // mkpath also succeeds when the folder already exists, so every row can run it.
        QDir(m_dir.path()).mkpath(QStringLiteral("sub.html"));
        const RunResult r = runInProcess(args);
        // On a wrong exit code the error text is shown.
        QVERIFY2(r.code == code, qPrintable(r.err));
        // An empty expected message means standard error must be empty.
        QVERIFY2(err.isEmpty() ? r.err.isEmpty() : r.err.contains(err), qPrintable(r.err));
        // Only rows that expect a file check how it begins; in those rows args.at(2) is the output
        // path.
        if (!start.isEmpty())
            QVERIFY(readAll(args.at(2)).startsWith(start));
    }
};

// QTEST_MAIN sets up the application object that the PDF, image and text document code runs under.
QTEST_MAIN(TestChannelSheet)
#include "tst_channelsheet.moc"
