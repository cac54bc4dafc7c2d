#include "files/datfile.h"

#include "codec/blockmap.h"
#include "codec/hextext.h"
#include "codec/imagedecoder.h"
#include "codec/imageencoder.h"
#include "codec/radioimage.h"

#include <QCoreApplication>

namespace DatFile {

QString contentErrorMessage()
{
    return QCoreApplication::translate("Files", "文件内容出错!");
}

Result<QByteArray> encode(const RadioDocument &document)
{
    const Result<RadioImage> image = encodeImage(document);
    if (!image.ok())
        return Result<QByteArray>::refused(image.error);
    return {image.value.toDatBytes()};
}

namespace {

// "5", "49-128": consecutive numbers as ranges.
QStringList ranges(const QList<int> &numbers)
{
    QStringList parts;
    for (qsizetype i = 0; i < numbers.size();) {
        qsizetype j = i;
        while (j + 1 < numbers.size() && numbers.at(j + 1) == numbers.at(j) + 1)
            ++j;
        parts << (i == j ? QString::number(numbers.at(i))
                         : QStringLiteral("%1-%2").arg(numbers.at(i)).arg(numbers.at(j)));
        i = j + 1;
    }
    return parts;
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList &items)
{
    if (items.size() < 2)
        return items.value(0);
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) +
           QCoreApplication::translate("Files", " and ") + items.last();
}

// A record with a stray character (a blank, a NUL, a letter past F) is damaged as surely as a short
// one: the decoders would stop reading a field at it and take the digits before it as the value.
// Lower-case digits are digits.
bool isWholeRecord(const QString &piece)
{
    return piece.size() == BlockMap::kRecordLength && HexText::isHex(piece);
}

// The group pair (0..3) a dual-tone record sets, or -1.
int groupPairOf(const QString &record)
{
    for (int index = BlockMap::Dtmf12; index <= BlockMap::Dtmf78; ++index) {
        if (record.startsWith(BlockMap::writeHead(index)))
            return index - BlockMap::Dtmf12;
    }
    return -1;
}

// What a file that is not whole left as it was; "" for a whole file. records are the pieces
// handed to the decoders (damaged ones emptied), held how many the file had, damaged how many of
// those were emptied.
QString accountOf(const QStringList &records, int held, int damaged)
{
    struct Part {
        QString text;
        bool plural;
    };
    QList<Part> parts;
    QList<int> channels;
    for (int i = 0; i < BlockMap::kChannelBlockCount; ++i) {
        if (records.value(i).isEmpty())
            channels << i + 1;
    }
    if (!channels.isEmpty()) {
        const QStringList shown = ranges(channels);
        const bool one = channels.size() == 1;
        parts.append({(one ? QCoreApplication::translate("Files", "channel ")
                           : QCoreApplication::translate("Files", "channels ")) +
                          shown.join(QStringLiteral(", ")),
                      !one});
    }
    if (records.value(BlockMap::FunctionOptionsBlock).isEmpty())
        parts.append({QCoreApplication::translate("Files", "the function options"), true});
    const bool modeMissing = records.value(BlockMap::FrequencyModeBlock).isEmpty();
    const bool offsetMissing = records.value(BlockMap::OffsetStepBlock).isEmpty();
    if (modeMissing && offsetMissing)
        parts.append({QCoreApplication::translate("Files", "the frequency mode"), false});
    else if (modeMissing)
        parts.append(
            {QCoreApplication::translate("Files", "the frequency mode apart from its offset and step"),
             false});
    else if (offsetMissing)
        parts.append({QCoreApplication::translate("Files", "the frequency mode's offset and step"), true});
    QList<int> groups;
    for (int pair = 0; pair < 4; ++pair) {
        bool set = false;
        for (int index = BlockMap::Dtmf12; index <= BlockMap::Dtmf78; ++index)
            set = set || groupPairOf(records.value(index)) == pair;
        if (!set)
            groups << 2 * pair + 1 << 2 * pair + 2;
    }
    if (groups.size() == kDtmfGroupCount)
        parts.append({QCoreApplication::translate("Files", "the DTMF groups"), true});
    else if (!groups.isEmpty())
        parts.append(
            {QCoreApplication::translate("Files", "DTMF groups ") + ranges(groups).join(QStringLiteral(", ")),
             true});
    if (parts.isEmpty())
        return {};

    QString account = QCoreApplication::translate("Files", "The file holds %1 of %2 records")
                          .arg(held)
                          .arg(BlockMap::kBlockCount);
    if (damaged > 0)
        account += damaged == 1 ? QCoreApplication::translate("Files", ", 1 of them damaged")
                                : QCoreApplication::translate("Files", ", %1 of them damaged").arg(damaged);
    QStringList texts;
    for (const Part &part : parts)
        texts << part.text;
    const bool plural = parts.size() > 1 || parts.first().plural;
    account += (plural ? QCoreApplication::translate("Files", "; %1 were left as they were.")
                       : QCoreApplication::translate("Files", "; %1 was left as it was."))
                   .arg(listed(texts));
    return account;
}

} // namespace

Result<QString> apply(const QByteArray &bytes, RadioDocument &document)
{
    if (!bytes.startsWith(kFirstHead))
        return Result<QString>::refused(contentErrorMessage());
    RadioImage image = RadioImage::fromDatBytes(bytes);
    const int held = std::min(image.size(), BlockMap::kBlockCount);
    int damaged = 0;
    for (int i = 0; i < held; ++i) {
        const QString &record = image.records().at(i);
        const bool groupRecord = i >= BlockMap::Dtmf12 && i <= BlockMap::Dtmf78;
        if (!isWholeRecord(record) || (groupRecord && groupPairOf(record) < 0)) {
            image.setRecord(i, {}); // the decoders leave its section as it is
            ++damaged;
        }
    }
    decodeImage(image, document);
    return {accountOf(image.records(), held, damaged)};
}

} // namespace DatFile
