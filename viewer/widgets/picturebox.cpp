// SPDX-License-Identifier: MIT
#include "picturebox.h"

#include <QPaintEvent>
#include <QPainter>

namespace brelloq {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    // Every stored picture is opaque and fills its box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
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
