#include "codec/blockmap.h"

#include "codec/hextext.h"

#include <array>

namespace BlockMap {

namespace {

constexpr quint16 kFirstChannelAddress = 0x0400;
// The settings blocks are not laid out evenly: the frequency-mode blocks sit apart at 0x03E0.
constexpr std::array<quint16, kBlockCount - kChannelBlockCount> kSettingsAddresses = {
    0x0300, 0x0310, 0x0320, 0x0330, 0x0340, 0x03E0, 0x03F0};

QString head(quint8 command, int index)
{
    return HexText::number(command, 2) + HexText::number(address(index), 4) +
           HexText::number(kBlockLength, 2);
}

} // namespace

quint16 address(int index)
{
    if (index < kChannelBlockCount)
        return static_cast<quint16>(kFirstChannelAddress + kBlockBytes * index);
    return kSettingsAddresses.at(static_cast<size_t>(index - kChannelBlockCount));
}

namespace {

// Every record carries its head, so the heads are made once rather than for every record.
const std::array<QString, kBlockCount> &writeHeads()
{
    static const std::array<QString, kBlockCount> heads = [] {
        std::array<QString, kBlockCount> all;
        for (int i = 0; i < kBlockCount; ++i)
            all[static_cast<size_t>(i)] = head(kWriteCommand, i);
        return all;
    }();
    return heads;
}

} // namespace

QString writeHead(int index)
{
    return writeHeads().at(static_cast<size_t>(index));
}

QString readRequest(int index)
{
    return head(kReadCommand, index);
}

QString erasedData()
{
    static const QString data(kDataDigits, QLatin1Char('F'));
    return data;
}

QString erasedRecord(int index)
{
    return writeHead(index) + erasedData();
}

} // namespace BlockMap
