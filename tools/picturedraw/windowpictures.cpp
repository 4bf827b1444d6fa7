// SPDX-License-Identifier: MIT
#include "windowpictures.h"

#include "drawfonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace picturedraw {

namespace {

// The window's own face colour shows in the card's corners.
const QColor windowFace(240, 240, 240);
const QColor outlineGrey(192, 192, 192);
const QColor bannerDeep(18, 44, 92);
const QColor bannerLight(34, 110, 150);
const QColor markGold(236, 196, 64);

// Sizes each part as a fraction of r, so the same figure serves the banner and the publisher mark
// at their own scales. The painter keeps the pen and brush set here, so a caller that draws
// afterwards sets its own first.
void drawMarkShape(QPainter &p, const QRectF &r, const QColor &ring, const QColor &phone,
                   const QColor &screen)
{
    // A ring for the publisher's initial around a small phone.
    const double thickness = r.width() * 0.14;
    p.setPen(QPen(ring, thickness));
    p.setBrush(Qt::NoBrush);
    // The pen is centred on the ellipse, so the path moves in by half the thickness to keep the
    // ring inside r: a width of 30 gives a pen of 4.2 and an inset of 2.1.
    p.drawEllipse(r.adjusted(thickness / 2, thickness / 2, -thickness / 2, -thickness / 2));
    const QRectF body(r.center().x() - r.width() * 0.15, r.center().y() - r.height() * 0.25,
                      r.width() * 0.3, r.height() * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(phone);
    p.drawRect(body);
    p.setBrush(screen);
    p.drawRect(QRectF(body.left() + body.width() * 0.2, body.top() + body.height() * 0.14,
                      body.width() * 0.6, body.height() * 0.34));
}

} // namespace

QImage drawCard(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(windowFace);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(outlineGrey, 1));
    p.setBrush(Qt::white);
    // A 1-wide pen centred on 0.5 covers exactly the outermost pixel; on whole coordinates
    // antialiasing would spread the outline over two.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 10, 10);
    return image;
}

QImage drawBanner(QSize size, const DrawFonts &fonts)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QLinearGradient sky(QPointF(0, 0), QPointF(size.width(), 0));
    sky.setColorAt(0, bannerDeep);
    sky.setColorAt(1, bannerLight);
    // The new image holds undefined pixels until this fill covers it, so it comes before the line,
    // mark and text.
    p.fillRect(image.rect(), sky);
    p.setPen(QPen(markGold, 1));
    p.drawLine(QPointF(0, size.height() - 1.5), QPointF(size.width(), size.height() - 1.5));

    // A height of 40 gives a mark of 30, from y 4 to 34, and text starting at 6 + 30 + 8 = 44.
    const double side = size.height() - 10;
    drawMarkShape(p, QRectF(6, 4, side, side), markGold, Qt::white, bannerDeep);
    const double textLeft = 6 + side + 8;
    p.setPen(Qt::white);
    p.setFont(fonts.sans(18, true));
    p.drawText(QRectF(textLeft, 1, size.width() - textLeft - 4, 24),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ostrevan"));
    p.setPen(QColor(214, 228, 240));
    p.setFont(fonts.sans(11));
    p.drawText(QRectF(textLeft, 23, size.width() - textLeft - 4, 15),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Brelloq database"));
    return image;
}

QImage drawPublisherMark(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 128));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0, 255, 255), 1));
    p.setBrush(Qt::NoBrush);
    // Without antialiasing a 1-wide outline reaches one pixel past the rectangle's width and
    // height, so a 32 by 32 image needs 31 to keep its last row and column.
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    drawMarkShape(p, QRectF(3, 3, size.width() - 6, size.height() - 6), QColor(255, 255, 0),
                  Qt::white, QColor(0, 128, 128));
    return image;
}

} // namespace picturedraw
