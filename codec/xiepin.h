#pragma once

#include "codec/radiodocument.h"

#include <QString>

// Xiepin ("write"): the encoders, from the document's display texts to block data text.
// Texts outside a field's list encode as not set ("F", "FF", "FFFF"), so every block stays whole.
// What cannot be stored at all (a frequency that is not a number, a DTMF code with a foreign
// character) is refused with a message instead of being written wrong.
namespace Xiepin {

struct Result {
    QString text;  // the encoded text when error is empty
    QString error; // what was refused, in words for the user

    bool ok() const { return error.isEmpty(); }
};

// One channel row (1..128) as 32 data digits.
Result channel(const ChannelTable &table, int row);
// jtable (channel table): the 128 channel data strings joined by ",".
Result jtable(const ChannelTable &table);

// sy: one dual-tone group as 16 digits: count, codes, "FF" padding. Expects a valid code.
QString sy(const QString &code);
// shuangyin (dual tone): the four group blocks joined by ",".
Result shuangyin(const DualToneGroups &groups);

// kexuang (optional settings): the function options block, 32 digits.
QString kexuang(const FunctionOptions &options);

// pinlvmodel (frequency mode): blocks 0x03E0 and 0x03F0 joined by ",".
Result pinlvmodel(const FrequencyModeSettings &settings);

// xiepin_shuju (write data): the whole image, 135 records joined by ",", 5534 characters.
Result xiepin_shuju(const RadioDocument &document);

} // namespace Xiepin
