// SPDX-License-Identifier: MIT
#include "cachedlook.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QStylePainter>
#include <QWidget>

namespace brelloq {

namespace {

// Everything the style's drawing depends on.
QString lookKey(const char *kind, const QStyleOption &option, const QString &text,
                const QWidget *widget)
{
    return QStringLiteral("brelloq-%1|%2|%3x%4|%5|%6|%7|%8|%9")
        .arg(QLatin1String(kind))
        .arg(int(option.state))
        .arg(option.rect.width())
        .arg(option.rect.height())
        .arg(option.palette.cacheKey())
        .arg(widget->font().key())
        .arg(widget->devicePixelRatioF())
        .arg(widget->style()->name())
        .arg(text);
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
