#pragma once

#include "codec/radiodocument.h"
#include "codec/radioimage.h"
#include "codec/result.h"

#include <QString>

// The encoders, from the document's display texts to block data text.
// Texts outside a field's list encode as not set ("F", "FF", "FFFF"), so every block stays whole.
// What cannot be stored at all (a frequency that is not a number, a DTMF code with a foreign
// character) is refused with a message instead of being written wrong.

// One channel row (1..128) as 32 data digits.
Result<QString> encodeChannel(const ChannelTable &table, int row);
// The 128 channel data strings joined by ",".
Result<QString> encodeChannels(const ChannelTable &table);

// One dual-tone group as 16 digits: count, codes, "FF" padding. Expects a valid code.
QString encodeDtmfGroup(const QString &code);
// The four group-pair blocks joined by ",".
Result<QString> encodeDtmfGroups(const DtmfGroups &groups);

// The function options block, 32 digits.
QString encodeFunctionOptions(const FunctionOptions &options);

// Frequency mode: blocks 0x03E0 and 0x03F0 joined by ",".
Result<QString> encodeFrequencyMode(const FrequencyModeSettings &settings);

// The whole image, 135 records in block order; a refusal holds no records.
Result<RadioImage> encodeImage(const RadioDocument &document);
