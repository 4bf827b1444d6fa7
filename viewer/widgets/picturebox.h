// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

namespace brelloq {

// Shows one stored picture at its own size, one picture pixel to one device-independent pixel.
// Assistive tools see it as an image named by what it shows.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent);

    void setPicture(const QImage &picture, const QString &shows);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

} // namespace brelloq
