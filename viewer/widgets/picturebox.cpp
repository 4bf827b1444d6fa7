// SPDX-License-Identifier: MIT
#include "picturebox.h"

#include "picturestore.h"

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

void PictureBox::setPicture(const PictureStore &store, const QString &owner)
{
    m_store = &store;
    m_owner = owner;
    m_picture = QImage();
    m_onScreen = QImage();
    setAccessibleName(store.shows(owner));
    if (!isHidden())
        fetch();
    update();
}

void PictureBox::clearPicture()
{
    m_store = nullptr;
    m_owner.clear();
    m_picture = QImage();
    m_onScreen = QImage();
}

const QImage &PictureBox::fetch() const
{
    if (m_picture.isNull() && m_store)
        m_picture = m_store->picture(m_owner);
    return m_picture;
}

const QImage &PictureBox::picture() const
{
    try {
        return fetch();
    } catch (const PictureError &) {
        return m_picture;
    }
}

void PictureBox::setVisible(bool visible)
{
    if (visible && isHidden()) {
        try {
            fetch();
        } catch (const PictureError &error) {
            emit pictureFailed(error.message());
            return;
        }
    }
    QWidget::setVisible(visible);
    // A hidden box keeps no copy: only the few boxes on view hold one.
    if (!visible)
        m_onScreen = QImage();
}

const QImage &PictureBox::onScreen()
{
    // Qt draws a palette picture through a colour lookup for each pixel, which took a phone
    // photo longer than converting it and drawing the copy: the box draws from a copy in the
    // screen's format, made at its first paint and kept while it is shown.
    if (m_picture.format() != QImage::Format_Indexed8)
        return m_picture;
    if (m_onScreen.isNull())
        m_onScreen = m_picture.convertToFormat(m_picture.hasAlphaChannel()
                                                   ? QImage::Format_ARGB32_Premultiplied
                                                   : QImage::Format_RGB32);
    return m_onScreen;
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // A box is only shown once its picture is there; should it ever be painted without one, the
    // spot is filled rather than left with whatever lay there before.
    if (m_picture.isNull()) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    // No smoothing: at a device pixel ratio of 2 each picture pixel becomes a crisp 2x2 block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(event->rect(), onScreen(), event->rect());
}

} // namespace brelloq
