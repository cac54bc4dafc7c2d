// Opening any bytes as a .dat file, then saving and opening the result again.
//
// Decoding a foreign file can give cell texts that no code stands for (a tone code "1G00" shows as
// "1G0.0HZ", "3000" as ""); saving stores those as off, so the first save may change the document. What
// must hold: the refusal is exactly the head check, only a frequency of count 0xFFFFFFFF can stop a
// save, a saved file is well formed, the document read back differs from the first only in such
// tone cells, and from then on save and open are each other's inverse, byte for byte.

#include "codec/frequencytext.h"
#include "codec/tonetable.h"
#include "files/datfile.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// A text the frequency encoder refuses; the decoder makes one only from a field that reads as
// 0xFFFFFFFF without being the exact "FFFFFFFF" (lower-case digits).
bool unstorableFrequency(const QString &text, bool leadingNumber = false)
{
    if (text.isEmpty())
        return false;
    return !(leadingNumber ? Frequency::leadingCountOf(text) : Frequency::countOf(text)).ok();
}

bool hasUnstorableFrequency(const RadioDocument &doc)
{
    for (int row = 1; row <= kChannelCount; ++row) {
        if (unstorableFrequency(doc.channels.text(row, ChannelColumn::Receive)) ||
            unstorableFrequency(doc.channels.text(row, ChannelColumn::Transmit)))
            return true;
    }
    return unstorableFrequency(doc.frequencyMode[FrequencyModeField::Frequency]) ||
           unstorableFrequency(doc.frequencyMode[FrequencyModeField::Offset], true);
}

// 135 records of 40 upper-case hexadecimal digits, "," between them, CR LF at the end.
bool wellFormed(const QByteArray &file)
{
    if (file.size() != DatFile::kFileSize || !file.endsWith("\r\n") || !file.startsWith(DatFile::kFirstHead))
        return false;
    // Record by record rather than byte by byte: this runs for every input.
    const char *data = file.constData(); // ends in "\0", which strspn stops at
    const qsizetype recordCount = (file.size() - 2 + 1) / 41;
    for (qsizetype r = 0; r < recordCount; ++r) {
        const char *record = data + 41 * r;
        const char end = r + 1 < recordCount ? ',' : '\r';
        if (std::strspn(record, "0123456789ABCDEF") != 40 || record[40] != end)
            return false;
    }
    return true;
}

// The first save changes only tone cells that are stored as off (no code, or "" in a channel in
// use), into the off text of their row.
bool changedOnlyCodelessTones(const RadioDocument &first, const RadioDocument &second)
{
    if (first.functionOptions != second.functionOptions || first.frequencyMode != second.frequencyMode ||
        first.dtmfGroups != second.dtmfGroups)
        return false;
    if (first.channels == second.channels) // the common case, checked at once
        return true;
    for (int row = 1; row <= kChannelCount; ++row) {
        for (int c = 1; c < kChannelColumnCount; ++c) {
            const auto column = static_cast<ChannelColumn>(c);
            const QString before = first.channels.text(row, column);
            const QString after = second.channels.text(row, column);
            if (before == after)
                continue;
            const bool tone = column == ChannelColumn::Decode || column == ChannelColumn::Encode;
            const QString offText = second.channels.isInUse(row) ? QStringLiteral("0FF") : QString();
            if (!tone || encodeTone(before) != QStringLiteral("FFFF") || after != offText)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The same for every input, so made once.
    static const RadioDocument startup = RadioDocument::startup();
    static const RadioDocument cleared = RadioDocument::cleared();

    RadioDocument opened = startup;
    const Result<QString> applied = DatFile::apply(input, opened);
    const bool headOk = input.size() >= 8 && input.startsWith(DatFile::kFirstHead);
    FUZZ_CHECK(applied.ok() == headOk);
    if (!applied.ok()) {
        FUZZ_CHECK(applied.error == DatFile::contentErrorMessage());
        FUZZ_CHECK(opened == startup);
        return 0;
    }

    const Result<QByteArray> encoded = DatFile::encode(opened);
    const QByteArray &saved = encoded.value;
    if (!encoded.ok()) {
        FUZZ_CHECK(saved.isEmpty());
        FUZZ_CHECK(hasUnstorableFrequency(opened));
        return 0;
    }
    FUZZ_CHECK(wellFormed(saved));

    // A whole file sets every field, so what the editor held before does not matter.
    RadioDocument reopened = startup;
    FUZZ_CHECK(DatFile::apply(saved, reopened).ok());
    RadioDocument reopenedOnCleared = cleared;
    FUZZ_CHECK(DatFile::apply(saved, reopenedOnCleared).ok());
    FUZZ_CHECK(reopenedOnCleared == reopened);
    FUZZ_CHECK(changedOnlyCodelessTones(opened, reopened));

    // From the first save on the bytes and the document are stable.
    const Result<QByteArray> resaved = DatFile::encode(reopened);
    FUZZ_CHECK(resaved.ok());
    FUZZ_CHECK(resaved.value == saved);
    return 0;
}
