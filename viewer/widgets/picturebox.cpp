// SPDX-License-Identifier: MIT
#include "picturebox.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

namespace brelloq {

namespace {

// A plain widget is a nameless filler to assistive tools. The accessible name comes from the
// widget, and a hidden box is reported as invisible by QAccessibleWidget itself.
QAccessibleInterface *accessiblePicture(const QString &className, QObject *object)
{
    if (className != QLatin1String(PictureBox::staticMetaObject.className()))
        return nullptr;
    // Owned by Qt's accessibility cache, which deletes it with the widget.
    return new QAccessibleWidget(qobject_cast<PictureBox *>(object), QAccessible::Graphic);
}

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    // Every stored picture is opaque and fills its box.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Installing it again is a no-op; it must be in place before a tool first asks for a box.
    QAccessible::installFactory(accessiblePicture);
}

void PictureBox::setPicture(const QImage &picture, const QString &shows)
{
    m_picture = picture;
    setAccessibleName(shows);
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // No smoothing: at a device pixel ratio of 2 each picture pixel becomes a crisp 2x2 block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(event->rect(), m_picture, event->rect());
}

} // namespace brelloq
