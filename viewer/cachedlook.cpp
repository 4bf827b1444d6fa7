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
// to take than its full description.
QString lookKey(const char *kind, const QStyleOption &option, const QString &text,
                const QWidget *widget)
{
    const QChar separator = QLatin1Char('|');
    return QLatin1String(kind) % separator % QString::number(int(option.state)) % separator %
           QString::number(option.rect.width()) % separator %
           QString::number(option.rect.height()) % separator %
           QString::number(option.palette.cacheKey()) % separator %
           QString::number(qHash(widget->font())) % separator %
           QString::number(widget->devicePixelRatioF()) % separator % widget->style()->name() %
           separator % text;
}

} // namespace

void paintCachedLook(QWidget *widget, const char *kind, const QStyleOption &option,
                     const QString &text, const std::function<void(QStylePainter &)> &draw)
{
    const QString key = lookKey(kind, option, text, widget);
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        const qreal ratio = widget->devicePixelRatioF();
        look = QPixmap(widget->size() * ratio);
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::transparent);
        QStylePainter painter(&look, widget);
        draw(painter);
        painter.end();
        QPixmapCache::insert(key, look);
    }
    QPainter(widget).drawPixmap(0, 0, look);
}

} // namespace brelloq
