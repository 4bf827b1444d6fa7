// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

namespace brelloq {

class PictureStore;

// Shows one stored picture at its own size, one picture pixel to one device-independent pixel.
// The picture comes from the store: a box that is about to be shown waits for its picture to be
// decoded, so that it never shows a blank spot, and one whose picture cannot be used is not
// shown at all but reported through pictureFailed(). Assistive tools see it as an image named by
// what it shows.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent);

    // Named by what the picture shows. A box that is not hidden takes its picture at once:
    // throws PictureError if it cannot be used.
    void setPicture(const PictureStore &store, const QString &owner);
    // Lets go of the store and the picture: the box is left blank.
    void clearPicture();
    // Waits for the picture as showing the box does; a null image if it cannot be used.
    const QImage &picture() const;

    void setVisible(bool visible) override;

signals:
    // Emitted in place of showing the box; the message is for the user.
    void pictureFailed(const QString &message);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Fetches the picture from the store once; throws PictureError if it cannot be used.
    const QImage &fetch() const;
    // The picture in a format that draws without conversion.
    const QImage &onScreen();

    const PictureStore *m_store = nullptr;
    QString m_owner;
    mutable QImage m_picture;
    QImage m_onScreen;
};

} // namespace brelloq
