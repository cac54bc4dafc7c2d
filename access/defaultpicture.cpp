#include "access/defaultpicture.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 240;

void drawWaves(QPainter &p, QPointF centre)
{
    // Three arcs leaving the antenna tip, fading as they spread.
    for (int i = 1; i <= 3; ++i) {
        const double r = 11.0 * i;
        QColor colour(255, 255, 255, 220 - 55 * i);
        p.setPen(QPen(colour, 3.0, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        p.drawArc(box, -35 * 16, 70 * 16);
        p.drawArc(box, 145 * 16, 70 * 16);
    }
}

void drawRadio(QPainter &p)
{
    const QRectF body(140, 62, 84, 160);

    // Antenna and the channel knob stand on the top edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x22, 0x26));
    p.drawRoundedRect(QRectF(150, 14, 14, 54), 6, 6);
    p.setBrush(QColor(0x3a, 0x3e, 0x46));
    p.drawRoundedRect(QRectF(196, 46, 18, 20), 4, 4);
    drawWaves(p, QPointF(157, 22));

    // The case, with a lighter rim so it stands off the background.
    QLinearGradient caseShade(body.topLeft(), body.topRight());
    caseShade.setColorAt(0, QColor(0x3c, 0x41, 0x4a));
    caseShade.setColorAt(0.5, QColor(0x2a, 0x2e, 0x35));
    caseShade.setColorAt(1, QColor(0x1e, 0x21, 0x26));
    p.setPen(QPen(QColor(0x6b, 0x72, 0x7e), 2));
    p.setBrush(caseShade);
    p.drawRoundedRect(body, 14, 14);

    // Push-to-talk key on the left side.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x6c, 0x1f));
    p.drawRoundedRect(QRectF(133, 104, 8, 34), 3, 3);

    // Display showing a channel and its frequency.
    const QRectF display(150, 76, 64, 38);
    p.setBrush(QColor(0xb8, 0xe6, 0x9a));
    p.setPen(QPen(QColor(0x14, 0x16, 0x19), 2));
    p.drawRoundedRect(display, 4, 4);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x1d, 0x3a, 0x12));
    p.drawText(display.adjusted(4, 2, -4, -18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CH 001"));
    p.drawText(display.adjusted(4, 18, -4, -2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("438.500"));

    // Speaker grille.
    p.setPen(QPen(QColor(0x12, 0x14, 0x17), 3, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 6; ++row) {
        const double y = 128 + row * 8;
        p.drawLine(QPointF(158, y), QPointF(206, y));
    }

    // Three keys under the grille.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x55, 0x5c, 0x68));
    for (int key = 0; key < 3; ++key)
        p.drawRoundedRect(QRectF(153 + key * 21, 184, 16, 10), 3, 3);
    p.setBrush(QColor(0x88, 0xc0, 0x5a)); // the transmit lamp, lit
    p.drawEllipse(QPointF(210, 70), 3, 3);
}

} // namespace

QImage drawDefaultLoginPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    sky.setColorAt(1, QColor(0x2f, 0x8f, 0x9d));
    p.fillRect(image.rect(), sky);
    // A faint horizon line, so the radio does not float.
    p.fillRect(QRectF(0, 206, kWidth, kHeight - 206), QColor(0, 0, 0, 40));
    drawRadio(p);
    p.end();
    return image;
}

QByteArray defaultLoginPicture()
{
    const QImage image = drawDefaultLoginPicture();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", 90)) {
        bytes.clear();
        buffer.seek(0);
        image.save(&buffer, "PNG");
    }
    return bytes;
}
