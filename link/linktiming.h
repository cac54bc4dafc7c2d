#pragma once

#include <QtGlobal>

// The timing of the serial line to the radio.
namespace LinkTiming {

inline constexpr int kBaudRate = 9600;
inline constexpr int kBitsPerByte = 10; // start bit, 8 data bits, stop bit
inline constexpr int kPaceMs = 70;      // the fixed wait the radio was always paced with
inline constexpr int kWakePolls = 5;    // the wake answer may take up to 5 x 70 ms
inline constexpr int kFlagWaitMs = 100; // the flag write's waits
inline constexpr int kSendMarginMs = 500;
inline constexpr int kSettleMs = 2000; // a radio may need this long after a write before it answers again
inline constexpr int kBlockTries = 3;  // one try and two more for a block that fails
// Between two wakes while waiting for the next radio to be plugged in or the last one to go: with
// a silent wake's own wait this asks about twice a second.
inline constexpr int kPresencePollMs = 150;

// Microseconds a number of bytes occupies the line.
constexpr qint64 lineTimeUs(qint64 bytes)
{
    return bytes * kBitsPerByte * 1000000 / kBaudRate;
}
// Whole milliseconds, rounded up.
constexpr int lineTimeMs(qint64 bytes)
{
    return static_cast<int>((lineTimeUs(bytes) + 999) / 1000);
}

} // namespace LinkTiming
