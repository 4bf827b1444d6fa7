// SPDX-License-Identifier: MIT
#pragma once

#include "picturecatalogue.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace picturedraw {

struct EncodeResult
{
    QByteArray bytes;
    QString error; // empty on success
};

// Every encoder is a pure function of the pixels: the same picture gives the same bytes.
EncodeResult encodeJpeg(const QImage &image, bool progressive, int quality);
EncodeResult encodeGif(const QImage &image);
EncodeResult encodeBmp24(const QImage &image);
EncodeResult encodeIco4(const QImage &image);

EncodeResult encodePicture(const QImage &image, brelloq::PictureFormat format);

} // namespace picturedraw
