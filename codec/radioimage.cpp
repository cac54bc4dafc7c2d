#include "codec/radioimage.h"

#include "codec/blockmap.h"
#include "codec/hextext.h"

namespace {

constexpr char kLineEnd[] = "\r\n";

} // namespace

RadioImage::RadioImage()
{
    m_records.reserve(BlockMap::kBlockCount);
    for (int i = 0; i < BlockMap::kBlockCount; ++i)
        m_records << BlockMap::erasedRecord(i);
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
    // One character per byte, whatever the bytes are; a valid file is plain ASCII.
    QString text = QString::fromLatin1(bytes);
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return fromText(text);
}

QByteArray RadioImage::toDatBytes() const
{
    return text().toLatin1() + kLineEnd;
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
