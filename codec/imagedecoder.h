#pragma once

#include "codec/radiodocument.h"
#include "codec/radioimage.h"

#include <QString>
#include <QStringList>

// The decoders, from record texts (8-digit head + 32 data digits) to the document's display texts.
// They accept any record: unknown codes give an empty text or a list's first entry, and "not set"
// (all "F") leaves a list where it was.

// One record onto channel row 1..128. A record that is not exactly 40 characters leaves the row
// alone; otherwise all twelve cells are written.
void decodeChannel(const QString &record, int row, ChannelTable &table);

// One group's 16 digits to its code text; the count byte is not trusted.
QString decodeDtmfGroup(QStringView group);

// A group-pair record onto the two groups its head names (0x0300..0x0330); any other head changes
// nothing.
void decodeDtmfGroups(const QString &record, DtmfGroups &groups);

// Record 0x0340 onto the function options.
void decodeFunctionOptions(const QString &record, FunctionOptions &options);

// Record 0x03E0 onto the frequency, tones and one-byte settings.
void decodeFrequencyMode(const QString &record, FrequencyModeSettings &settings);

// Record 0x03F0 onto the offset and the step.
void decodeOffsetStep(const QString &record, FrequencyModeSettings &settings);

// Hands the records of an image, in block order, to their decoders: channels, the four group
// pairs, the function options, then the two frequency-mode blocks. Fewer than 135 records leave
// the sections without one as they are, and so does an empty record (a block a file did not hold
// whole); records beyond 135 are ignored.
void decodeImage(const RadioImage &image, RadioDocument &document);
