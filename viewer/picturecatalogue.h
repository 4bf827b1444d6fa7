// SPDX-License-Identifier: MIT
#pragma once

#include "error.h"

#include <QByteArrayView>
#include <QList>
#include <QSize>
#include <QString>

namespace brelloq {

enum class PictureFormat
{
    JpegProgressive,
    JpegBaseline,
    Gif89a,
    Bmp24,
    Ico4
};

// One row of the picture index: which control holds the picture, and how it is stored.
struct PictureRow
{
    QString owner; // "Image1(0)", "Image2(48)", "Image3", "Image4" or "Icon"
    QString file;
    PictureFormat format;
    QSize size;
    QString shows;
};

// A stored picture that cannot be used, or a fault in the picture index.
class PictureError : public ViewerError
{
public:
    using ViewerError::ViewerError;
};

namespace PictureCatalogue {

// Parses the tab-separated index; throws PictureError naming the faulty line.
QList<PictureRow> parse(QByteArrayView indexText);

// The index compiled into the program.
QList<PictureRow> builtIn();

// The Qt image format name that decodes the stored format.
const char *decoderFormat(PictureFormat format);

QString ownerName(std::string_view array, int item);

} // namespace PictureCatalogue

} // namespace brelloq
