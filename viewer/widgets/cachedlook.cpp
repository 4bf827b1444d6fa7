// SPDX-License-Identifier: MIT
#include "cachedlook.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStringBuilder>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QWidget>

namespace brelloq {

namespace {

// Everything the style's drawing depends on; the font enters by its hash, which is far cheaper
// to take than its full description, and the pixel ratio in thousandths, which is far cheaper
// to format than a floating-point number.
QString lookKey(const char *kind, const QStyleOption &option, const QString &text,
                Backdrop backdrop, const QWidget *widget)
{
    // The text comes last, so a '|' inside a caption cannot be mistaken for the start of a later
    // field. A pixel ratio of 1.25 enters as 1250.
    const QChar separator = QLatin1Char('|');
    return QLatin1String(kind) % separator % QString::number(int(option.state)) % separator %
           QString::number(option.rect.x()) % separator % QString::number(option.rect.y()) %
           separator % QString::number(option.rect.width()) % separator %
           QString::number(option.rect.height()) % separator % QString::number(int(backdrop)) %
           separator % QString::number(option.palette.cacheKey()) % separator %
           QString::number(qHash(widget->font())) % separator %
           QString::number(qRound(widget->devicePixelRatioF() * 1000)) % separator %
           widget->style()->name() % separator % text;
}

} // namespace

QPixmap cachedLook(QWidget *widget, const char *kind, const QStyleOption &option,
                   const QString &text, Backdrop backdrop,
                   const std::function<void(QStylePainter &)> &draw)
{
    // Whatever `draw` depends on must show in the key, if need be through kind or text; otherwise
    // a look drawn under other conditions comes back.
    const QString key = lookKey(kind, option, text, backdrop, widget);
    QPixmap look;
    // The cache may drop entries at any time, so a miss is ordinary and costs only a redraw.
    if (!QPixmapCache::find(key, &look)) {
        const qreal ratio = widget->devicePixelRatioF();
        // The pixmap is sized in device pixels: a 100x20 rect at ratio 1.5 needs 150x30. Setting
        // the ratio lets `draw` keep using the widget's own units.
        look = QPixmap(option.rect.size() * ratio);
        look.setDevicePixelRatio(ratio);
        // A new pixmap has undefined contents, so it is filled before anything is drawn.
        look.fill(backdrop == Backdrop::WindowColour ? option.palette.color(QPalette::Window)
                                                     : QColor(Qt::transparent));
        QStylePainter lookPainter(&look, widget);
        // `draw` works in widget coordinates; with option.rect starting at (4, 6), that point
        // lands on the pixmap's (0, 0).
        lookPainter.translate(-option.rect.topLeft());
        draw(lookPainter);
        // Painting must end before the pixmap is shared with the cache.
        lookPainter.end();
        QPixmapCache::insert(key, look);
    }
    return look;
}

void paintCachedLook(QWidget *widget, const char *kind, const QStyleOption &option,
                     const QString &text, Backdrop backdrop,
                     const std::function<void(QStylePainter &)> &draw)
{
    const QPixmap look = cachedLook(widget, kind, option, text, backdrop, draw);
    QPainter painter(widget);
    if (backdrop == Backdrop::WindowColour)
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Drawing at the rect's corner undoes the shift made in cachedLook().
    painter.drawPixmap(option.rect.topLeft(), look);
}

} // namespace brelloq
