#pragma once

#include <QByteArray>
#include <QString>

// Writes data to path through a temporary file that replaces the target only when every byte was
// written: a full disk or a pulled stick never leaves a truncated file in place of a good one.
// Returns an empty text on success, otherwise what went wrong.
QString writeFileAtomically(const QString &path, const QByteArray &data);

// Reads a whole file; on failure returns false and says why in *error.
bool readWholeFile(const QString &path, QByteArray *data, QString *error);
