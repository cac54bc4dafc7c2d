// Reading any bytes as a CSV channel table, as the command line and the window do, with and
// without taking the rows that fit.
//
// What must hold: a refused table changes nothing; a taken one lists at most the first refusals
// and counts them all; the channels it gives are written as a table that reads back onto them
// without a refusal and without changing them.

#include "files/csvdocument.h"
#include "fuzzcheck.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const RadioDocument startup = RadioDocument::startup();

    for (const bool skipInvalid : {false, true}) {
        CsvDocument::Options options;
        options.skipInvalid = skipInvalid;
        options.renumber = skipInvalid && size % 2 == 1; // both ways of numbering, input by input
        options.firstChannel = static_cast<int>(size % kChannelCount) + 1;

        RadioDocument doc = startup;
        const Result<CsvDocument::Report> read = CsvDocument::read(input, doc, options);
        if (!read.ok()) {
            FUZZ_CHECK(!read.error.isEmpty());
            FUZZ_CHECK(doc == startup);
            continue;
        }
        const CsvDocument::Report &report = read.value;
        FUZZ_CHECK(report.imported >= 1 && report.imported <= kChannelCount);
        FUZZ_CHECK(report.refused.size() == std::min(report.refusedCount, CsvDocument::kListedRefusals));
        FUZZ_CHECK(skipInvalid || report.refusedCount == 0);

        const QByteArray written = CsvDocument::write(doc);
        RadioDocument again = doc;
        const Result<CsvDocument::Report> back = CsvDocument::read(written, again);
        FUZZ_CHECK(back.ok());
        FUZZ_CHECK(back.value.refusedCount == 0);
        FUZZ_CHECK(again == doc);
        FUZZ_CHECK(CsvDocument::write(again) == written);
    }
    return 0;
}
