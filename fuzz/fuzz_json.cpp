// Reading any bytes as a JSON document, then writing and reading the result again.
//
// What must hold: a refused document changes nothing; a taken one is written with every key, and
// reading that back gives the same document whatever was held before, and the same bytes when
// written again. Saving it as .dat either gives a whole file or a message.

#include "files/datfile.h"
#include "files/jsondocument.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const RadioDocument startup = RadioDocument::startup();

    RadioDocument doc = startup;
    if (!JsonDocument::read(input, doc).ok()) {
        FUZZ_CHECK(doc == startup);
        return 0;
    }

    const QByteArray written = JsonDocument::write(doc);
    RadioDocument again = RadioDocument::cleared();
    FUZZ_CHECK(JsonDocument::read(written, again).ok());
    FUZZ_CHECK(again == doc);
    FUZZ_CHECK(JsonDocument::write(again) == written);

    const Result<QByteArray> dat = DatFile::encode(doc);
    FUZZ_CHECK(dat.ok() ? dat.value.size() == DatFile::kFileSize : dat.value.isEmpty());
    return 0;
}
