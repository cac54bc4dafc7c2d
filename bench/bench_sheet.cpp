// How long the channel sheet and a comparison take for a full plan: the window waits for both.
#include "files/documentdiff.h"
#include "sheet/channelsheet.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QTest>
#include <QTextDocument>

namespace {

// Every channel in use with every column set, and the settings off their defaults.
RadioDocument fullDocument(int shift)
{
    RadioDocument doc = RadioDocument::startup();
    for (int row = 1; row <= kChannelCount; ++row) {
        doc.channels.setText(row, ChannelColumn::Receive,
                             QStringLiteral("43%1.12500").arg((row + shift) % 10));
        doc.channels.setText(row, ChannelColumn::Transmit, QStringLiteral("44%1.12500").arg(row % 10));
        for (int c = 3; c < kRadioChannelColumnCount; ++c) {
            const auto column = static_cast<ChannelColumn>(c);
            const QStringList &entries = OptionLists::channelColumn(column).entries;
            doc.channels.setText(row, column, entries.at((row + shift) % entries.size()));
        }
        // Names as long as they may be, half of them Chinese.
        doc.channels.setText(
            row, ChannelColumn::Name,
            row % 2 ? QStringLiteral("Repeater %1 Nth").arg(row + shift, 3, 10, QLatin1Char('0'))
                    : QStringLiteral("海港调度中心%1号中继台北").arg(row + shift, 3, 10, QLatin1Char('0')));
    }
    for (int g = 0; g < kDtmfGroupCount; ++g)
        doc.dtmfGroups[size_t(g)] = QString::number(1234567 + g + shift);
    return doc;
}

const ChannelSheet::Heading kHeading{QStringLiteral("海港通信"), QStringLiteral("plan.json"),
                                     QDate(2026, 12, 13)};

} // namespace

class BenchSheet : public QObject {
    Q_OBJECT
private slots:
    void renderPdf()
    {
        const RadioDocument doc = fullDocument(0);
        const auto render = [&doc] {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setPageLayout(ChannelSheet::pageLayout());
            return ChannelSheet::print(doc, kHeading, &writer);
        };
        // The first sheet also loads the fonts, once for the whole run of the program.
        QElapsedTimer first;
        first.start();
        QVERIFY(render());
        qInfo("first sheet, fonts loaded with it: %lld ms", first.elapsed());
        QBENCHMARK
        {
            QVERIFY(render());
        }
    }
    void html()
    {
        const RadioDocument doc = fullDocument(0);
        QBENCHMARK
        {
            QVERIFY(!ChannelSheet::html(doc, kHeading).isEmpty());
        }
    }
    void diffFullDocuments()
    {
        const RadioDocument a = fullDocument(0);
        const RadioDocument b = fullDocument(1);
        qsizetype count = 0;
        QBENCHMARK
        {
            const auto differences = DocumentDiff::compare(a, b);
            QStringList lines;
            for (const DocumentDiff::Difference &d : differences)
                lines << d.line();
            count = lines.size();
        }
        QVERIFY(count > 1000);
    }
};

QTEST_MAIN(BenchSheet)
#include "bench_sheet.moc"
