// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QSize>
#include <QString>
#include <stdexcept>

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

class PictureError : public std::runtime_error
{
public:
    explicit PictureError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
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
