#pragma once

#include "codec/blockmap.h"
#include "codec/optionlists.h"

#include <QString>

// Where each field sits in a block's 32 data digits. The encoder writes by these tables into an
// erased block and the decoder reads by them, so a field is placed in one place only.
namespace BlockLayout {

// A field's place: the first digit (two digits a byte) and how many digits it has.
struct Field {
    int digit;
    int digits;
};

constexpr Field bytes(int firstByte, int count)
{
    return {2 * firstByte, 2 * count};
}

// The high (first) or low (second) digit of a byte.
constexpr Field highNibble(int byte)
{
    return {2 * byte, 1};
}
constexpr Field lowNibble(int byte)
{
    return {2 * byte + 1, 1};
}

// The field's digits in a record (head and data), as a view into it; a record cut short gives
// what it holds.
inline QStringView read(const QString &record, Field field)
{
    return QStringView(record).mid(BlockMap::kHeadDigits + field.digit, field.digits);
}

// Channel block (0x0400 + 16 * (channel - 1)).
namespace Channel {
inline constexpr Field Receive = bytes(0, 4);
inline constexpr Field Transmit = bytes(4, 4);
inline constexpr Field Decode = bytes(8, 2);
inline constexpr Field Encode = bytes(10, 2);
inline constexpr Field Flags = bytes(12, 1); // all four flags, or "FF" when any is not set
inline constexpr Field RxSignaling = highNibble(13);
inline constexpr Field SilentMode = lowNibble(13);
inline constexpr Field TxEndSignaling = highNibble(14);
inline constexpr Field TxStartSignaling = lowNibble(14);
// Byte 15 is reserved and stays erased.

// Bits of the flags byte.
enum Flag : int {
    Wide = 0x01,
    HighPower = 0x02,
    Scan = 0x04,
    BusyLockoutOff = 0x08, // set means busy lockout is off
};
} // namespace Channel

// Dual-tone group blocks (0x0300..0x0330): two groups of 8 bytes, each a count, the digit codes
// and "FF" padding.
namespace Dtmf {
inline constexpr Field FirstGroup = bytes(0, 8);
inline constexpr Field SecondGroup = bytes(8, 8);
} // namespace Dtmf

// Function options block (0x0340): one byte each; bytes 9..15 stay erased.
constexpr Field functionOption(FunctionOption option)
{
    switch (option) {
    case FunctionOption::Mode:
        return bytes(0, 1);
    case FunctionOption::ChannelNumber:
        return bytes(1, 1);
    case FunctionOption::Voice:
        return bytes(2, 1);
    case FunctionOption::Backlight:
        return bytes(3, 1);
    case FunctionOption::BacklightColor:
        return bytes(4, 1);
    case FunctionOption::SendTimeout:
        return bytes(5, 1);
    case FunctionOption::Companding:
        return bytes(6, 1);
    case FunctionOption::Scrambling:
        return bytes(7, 1);
    case FunctionOption::NoiseLevel:
        return bytes(8, 1);
    }
    return {};
}

// Frequency mode: everything but the offset and the step is in block 0x03E0; those two are in
// block 0x03F0, whose bytes 6..15 stay erased.
constexpr Field frequencyModeField(FrequencyModeField field)
{
    switch (field) {
    case FrequencyModeField::Frequency:
        return bytes(0, 4);
    case FrequencyModeField::RxTone:
        return bytes(4, 2);
    case FrequencyModeField::TxTone:
        return bytes(6, 2);
    case FrequencyModeField::Bandwidth:
        return bytes(8, 1);
    case FrequencyModeField::Power:
        return bytes(9, 1);
    case FrequencyModeField::BusyLockout:
        return bytes(10, 1);
    case FrequencyModeField::SilentMode:
        return bytes(11, 1);
    case FrequencyModeField::RxSignaling:
        return bytes(12, 1);
    case FrequencyModeField::TxStartSignaling:
        return bytes(13, 1);
    case FrequencyModeField::TxEndSignaling:
        return bytes(14, 1);
    case FrequencyModeField::OffsetDirection:
        return bytes(15, 1);
    case FrequencyModeField::Offset:
        return bytes(0, 4);
    case FrequencyModeField::Step:
        return bytes(4, 2);
    }
    return {};
}

} // namespace BlockLayout
