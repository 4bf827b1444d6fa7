// SPDX-License-Identifier: MIT
#pragma once

#include "error.h"

#include <QByteArrayView>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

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

// The control an index row's owner column names.
struct Owner
{
    enum class Kind
    {
        Board,  // Image1(item)
        Phone,  // Image2(item)
        Card,   // Image3
        Banner, // Image4
        Icon,
    };
    Kind kind;
    int item; // only for the two arrays; -1 otherwise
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

// An index file on disk, for the tools that draw and check the stored pictures.
QList<PictureRow> read(const QString &path);

// The Qt image format name that decodes the stored format.
const char *decoderFormat(PictureFormat format);

QString ownerName(std::string_view array, int item);

// Accepts exactly the names ownerName() and the single controls give, so that a row that
// would not match its control's name is not taken for it.
std::optional<Owner> parseOwner(const QString &owner);

} // namespace PictureCatalogue

} // namespace brelloq
