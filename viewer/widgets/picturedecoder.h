// SPDX-License-Identifier: MIT
#pragma once

#include "picturecatalogue.h"

#include <QImage>
#include <optional>

namespace brelloq {

// How the window keeps a decoded picture's pixels.
struct PixelLayout
{
    QImage::Format format;
    qsizetype bytesPerLine;
    int height;

    qsizetype bytes() const { return bytesPerLine * height; }
};

// The layout a row's picture is decoded into, or nullopt for one that Qt's reader lays out
// itself (the window icon, which only the title bar draws).
std::optional<PixelLayout> keptLayout(const PictureRow &row);

struct DecodedPicture
{
    QImage image;
    QString error; // for the user; empty when the picture can be shown
};

// Decodes one stored picture and checks it against its row. `target`, when it is given, has the
// row's size and kept layout and receives the pixels in place; the caller keeps no other copy of
// it. Never throws: a picture that cannot be had, memory included, comes back as an error.
DecodedPicture decodePicture(const PictureRow &row, const QByteArray &bytes, QImage target = {});

} // namespace brelloq
