// How long the whole-image conversions take: every Save, Open, Read and Write runs one of them;
// and the plan check, which runs on every edit.
#include "codec/imagedecoder.h"
#include "codec/imageencoder.h"
#include "codec/plancheck.h"
#include "files/datfile.h"
#include "files/jsondocument.h"

#include <QTest>

namespace {

// Fills every channel from 1 to kChannelCount. The receive and transmit texts change with the
// row's last digit: row 13 gives "433.12500" and "443.12500".
RadioDocument fullDocument()
{
    RadioDocument doc = RadioDocument::startup();
    for (int row = 1; row <= kChannelCount; ++row) {
        doc.channels.setText(row, ChannelColumn::Receive, QStringLiteral("43%1.12500").arg(row % 10));
        doc.channels.setText(row, ChannelColumn::Transmit, QStringLiteral("44%1.12500").arg(row % 10));
        // From column index 3 up to kRadioChannelColumnCount, each cell takes an entry of its
        // column's option list, chosen by row modulo the list's size. Every value is therefore one
        // the list offers, and the entries cycle down the table.
        for (int c = 3; c < kRadioChannelColumnCount; ++c) {
            const auto column = static_cast<ChannelColumn>(c);
            const QStringList &entries = OptionLists::channelColumn(column).entries;
            doc.channels.setText(row, column, entries.at(row % entries.size()));
        }
    }
    return doc;
}

} // namespace

class BenchCodec : public QObject {
    Q_OBJECT
private slots:
    void encodeImage()
    {
        const RadioDocument doc = fullDocument();
        QBENCHMARK
        {
            QVERIFY(::encodeImage(doc).ok());
        }
    }
    void decodeImage()
    {
        // Encoded once, outside the timed block, so the benchmark times only the decoding.
        const QStringList records = ::encodeImage(fullDocument()).value.records();
        QBENCHMARK
        {
            RadioDocument doc = RadioDocument::startup();
            ::decodeImage(RadioImage::fromRecords(records), doc);
        }
    }
    void jsonRoundTrip()
    {
        const RadioDocument doc = fullDocument();
        // Each pass writes the JSON and reads it back into a fresh start-up document; QVERIFY
        // fails the benchmark if the read reports an error.
        QBENCHMARK
        {
            RadioDocument back = RadioDocument::startup();
            QVERIFY(JsonDocument::read(JsonDocument::write(doc), back).ok());
        }
    }
    // All 128 channels in use and named, against a licence of several ranges.
    void planCheck()
    {
        RadioDocument doc = fullDocument();
        // row % 100 gives rows 5 and 105 the same name, "Site 5", so the check meets repeated
        // names.
        for (int row = 1; row <= kChannelCount; ++row)
            doc.channels.setText(row, ChannelColumn::Name, QStringLiteral("Site %1").arg(row % 100));
        LicenceProfile licence;
        licence.number = QStringLiteral("L-1");
        licence.expires = QDate(2099, 1, 1);
        // Builds ten transmit ranges, from 430 to 448 in steps of 2; for 430 the range runs from
        // 43000000 to 43050000.
        for (quint32 mhz = 430; mhz < 450; mhz += 2)
            licence.transmit << LicenceRange{mhz * 100000, mhz * 100000 + 50000, QStringLiteral("Narrow"),
                                             QStringLiteral("Low")};
        // A fixed day keeps the licence's end-date check, and so the findings, the same from run
        // to run.
        const QDate today(2026, 12, 13);
        QBENCHMARK
        {
            QVERIFY(!PlanCheck::check(doc, &licence, today).isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(BenchCodec)
#include "bench_codec.moc"
