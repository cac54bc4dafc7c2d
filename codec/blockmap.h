#pragma once

#include <QString>

// The 135 memory blocks that make up the radio image, in their fixed order for reading, writing
// and files, and the texts of their record heads.
namespace BlockMap {

inline constexpr int kBlockCount = 135;
inline constexpr int kChannelBlockCount = 128;
inline constexpr int kBlockBytes = 16;

// Block indexes of the settings blocks.
enum Index : int {
    FirstChannel = 0,
    Dtmf12 = 128, // groups 1 and 2 at 0x0300
    Dtmf34 = 129,
    Dtmf56 = 130,
    Dtmf78 = 131,
    FunctionOptionsBlock = 132, // 0x0340
    FrequencyModeBlock = 133,   // 0x03E0: VFO frequency, tones, one-byte settings
    OffsetStepBlock = 134,      // 0x03F0: offset and step
};

// Record text: 8-digit head ("57" + address + "10") and 32 data digits.
inline constexpr int kHeadDigits = 8;
inline constexpr int kDataDigits = 2 * kBlockBytes;
inline constexpr int kRecordLength = kHeadDigits + kDataDigits;
inline constexpr QChar kSeparator = QLatin1Char(',');
inline constexpr int kImageTextLength = kBlockCount * (kRecordLength + 1) - 1; // 5534

inline constexpr quint8 kReadCommand = 0x52;  // "R"
inline constexpr quint8 kWriteCommand = 0x57; // "W"
inline constexpr quint8 kBlockLength = 0x10;

quint16 address(int index);
QString writeHead(int index);    // "57040010" for index 0, "5703F010" for index 134
QString readRequest(int index);  // the write head with "52"
QString erasedRecord(int index); // write head + 32 "F": a block that holds nothing
QString erasedData();            // 32 "F"

} // namespace BlockMap
