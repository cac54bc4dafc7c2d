#pragma once

#include <QString>
#include <QStringList>

// How a text from outside the editor names an entry of one of its lists. Typing into a list cell,
// pasting and the CSV reader all go through this, so that each takes exactly what the others take.

// The entry of a list that the whole typed text names, or -1: the entry itself or the text shown for
// it in the program's language (OptionLists::shownEntry). Case and spacing do not matter
// ("narrow" names "Narrow", "qt/dqt or receives signaling" the entry with two blanks), "OFF" names
// a list's "0FF" (the tone lists spell it with a zero), and a tone is named by its number with or
// without "HZ" ("67", "67.0", "100"). The beginning of an entry names nothing: "1" is not "100.0HZ".
int entryNamedBy(const QStringList &entries, const QString &typed);

// For a text that is not an entry as it stands: the entry or entries it was most likely meant to
// be, quoted for a message ("0FF", with the digit zero; "D754N" or "D754I"), or "" when no entry
// is near. A DCS code written without its "D" or its polarity ("754I", "D754") is near the codes
// that complete it.
QString entriesMeant(const QStringList &entries, const QString &text);
