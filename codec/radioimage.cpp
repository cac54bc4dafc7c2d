#include "codec/radioimage.h"

#include "codec/blockmap.h"
#include "codec/hextext.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kLineEnd[] = "\r\n";

} // namespace

RadioImage::RadioImage()
{
    // Shared until a record is written, so an image that is only read into costs nothing.
    static const QStringList erased = [] {
        QStringList records;
        records.reserve(BlockMap::kBlockCount);
        for (int i = 0; i < BlockMap::kBlockCount; ++i)
            records << BlockMap::erasedRecord(i);
        return records;
    }();
    m_records = erased;
}

RadioImage::RadioImage(const QStringList &records) : m_records(records) {}

RadioImage RadioImage::fromRecords(const QStringList &records)
{
    return RadioImage(records);
}

RadioImage RadioImage::fromText(const QString &text)
{
    return fromRecords(text.split(BlockMap::kSeparator));
}

RadioImage RadioImage::fromDatBytes(const QByteArray &bytes)
{
    // One character per byte, whatever the bytes are; a valid file is plain ASCII. Each record is
    // cut from the bytes directly: opening a file is frequent enough (and fuzzed) to matter.
    const char *data = bytes.constData();
    qsizetype end = bytes.size();
    while (end > 0 && (data[end - 1] == '\n' || data[end - 1] == '\r'))
        --end;
    // Most blocks of a file are erased; those share the erased image's record.
    const RadioImage erasedImage;
    const QStringList &erased = erasedImage.records();
    QStringList records;
    records.reserve(BlockMap::kBlockCount);
    for (qsizetype start = 0;;) {
        const char *comma =
            static_cast<const char *>(std::memchr(data + start, ',', static_cast<size_t>(end - start)));
        const qsizetype stop = comma ? comma - data : end;
        const QLatin1StringView piece(data + start, stop - start);
        const qsizetype index = records.size();
        if (index < erased.size() && piece == erased.at(index))
            records << erased.at(index);
        else
            records << QString(piece);
        if (!comma)
            break;
        start = stop + 1;
    }
    return RadioImage(records);
}

QByteArray RadioImage::toDatBytes() const
{
    // One text of the exact size, converted at once.
    qsizetype size = std::max<qsizetype>(m_records.size() - 1, 0) + 2; // separators and line end
    for (const QString &record : m_records)
        size += record.size();
    QString text;
    text.reserve(size);
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        if (i > 0)
            text += BlockMap::kSeparator;
        text += m_records.at(i);
    }
    text += QLatin1String(kLineEnd);
    return text.toLatin1();
}

QString RadioImage::text() const
{
    return m_records.join(BlockMap::kSeparator);
}

void RadioImage::setData(int index, const QByteArray &data)
{
    m_records[index] = BlockMap::writeHead(index) + HexText::fromBytes(data);
}

QByteArray RadioImage::writeFrame(int index) const
{
    return HexText::toBytes(m_records.at(index));
}

void RadioImage::setFromFrame(int index, QByteArrayView frame)
{
    setData(index, frame.sliced(BlockMap::kHeadDigits / 2).toByteArray());
}
