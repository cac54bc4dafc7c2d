#pragma once

#include <QByteArray>
#include <QImage>

// The login picture a new image folder starts with: a handheld radio, drawn here rather than shipped
// as a file, so that the picture belongs to this program.
QImage drawDefaultLoginPicture();
// The same picture as the bytes of a JPEG file (PNG where no JPEG writer is installed; the picture
// is always loaded by its content).
QByteArray defaultLoginPicture();
