#pragma once

#include "codec/licence.h"
#include "codec/radiodocument.h"
#include "codec/result.h"

#include <QByteArray>
#include <QString>

// The JSON document: the display texts of every field, UTF-8, one channel a line, for people and
// scripts. Writing lists all 128 channels and every key, but "name" only for a channel that has one.
// Reading accepts any subset: what is missing keeps its current value, except that a channel listed
// without a name has none.
namespace JsonDocument {

inline constexpr char kFormat[] = "radioprog-document";
inline constexpr int kVersion = 1;

// The keys of the settings sections; a channel's keys are its columns' jsonKey.
inline constexpr char kFunctionOptionsSection[] = "function_options";
inline constexpr char kFrequencyModeSection[] = "frequency_mode";
inline constexpr char kDtmfGroupsSection[] = "dtmf_groups";

// With a licence profile that is not empty, the plan carries it under "licence" (LicenceFile reads it).
QByteArray write(const RadioDocument &document, const LicenceProfile &licence = {});

// Applies a JSON document onto document. Frequencies are read as pasted ones are (a comma as the
// only separator is the point) and completed as typed input is; a text that
// the editor could not hold is refused with a message naming where it is, and so is a licence
// profile under "licence" that LicenceFile refuses. On any refusal the document is untouched.
Status read(const QByteArray &json, RadioDocument &document);

} // namespace JsonDocument
