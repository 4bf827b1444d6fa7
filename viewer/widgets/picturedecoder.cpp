// SPDX-License-Identifier: MIT
#include "picturedecoder.h"

#include "gifdecoder.h"
#include "picturecompleteness.h"

#include <QBuffer>
#include <QImageReader>
#include <new>

namespace brelloq {

namespace {

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QString describe(const PictureRow &row)
{
    return QStringLiteral("picture %1 (%2)").arg(row.owner, row.file);
}

// Rows of 32-bit multiples, as Qt's painting code expects of every image.
qsizetype alignedBytesPerLine(int width, int bytesPerPixel)
{
    return (qsizetype(width) * bytesPerPixel + 3) / 4 * 4;
}

QImage::Format keptFormat(const PictureRow &row)
{
    // A GIF holds at most 256 colours, so its pixels can stay palette indexes, a quarter of the
    // memory. Qt draws an indexed picture through a colour lookup, though: a 450x465 board took
    // about 0.5 ms to draw against 0.04 ms at four bytes a pixel, which a click cannot afford.
    // A phone photo or the card is a twentieth of a board: kept as indexes, it is drawn from a
    // copy in the screen's format that its box makes while it is on view (see PictureBox).
    if (row.format == PictureFormat::Gif89a) {
        const std::optional<Owner> owner = PictureCatalogue::parseOwner(row.owner);
        if (!owner || owner->kind != Owner::Kind::Board)
            return QImage::Format_Indexed8;
    }
    // What Qt's JPEG and BMP readers produce for these pictures, so that they decode in place;
    // opaque pictures in the screen's own format are drawn without conversion.
    return QImage::Format_RGB32;
}

DecodedPicture refused(QString error)
{
    return {{}, std::move(error)};
}

DecodedPicture decodeChecked(const PictureRow &row, const QByteArray &bytes, QImage target)
{
    if (bytes.isEmpty())
        return refused(QStringLiteral("The %1 is empty.").arg(describe(row)));

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, PictureCatalogue::decoderFormat(row.format));
    reader.setDecideFormatFromContent(false);

    // Read the header first, so that a picture claiming another size is refused before any
    // pixel memory is spent on it.
    const QSize claimed = reader.size();
    if (!claimed.isValid())
        return refused(
            QStringLiteral("The %1 is not a readable %2 picture: %3.")
                .arg(describe(row), QString::fromLatin1(reader.format()), reader.errorString()));
    if (claimed != row.size)
        return refused(QStringLiteral("The %1 is %2 pixels, but the window expects %3.")
                           .arg(describe(row), sizeText(claimed), sizeText(row.size)));

    // Qt's readers fill in a picture whose file is cut short, and call that a success.
    if (const QString missing = missingFromPicture(row.format, bytes); !missing.isEmpty())
        return refused(QStringLiteral("The %1 is cut short: %2.").arg(describe(row), missing));

    if (row.format == PictureFormat::Gif89a) {
        if (target.isNull())
            target = QImage(row.size, keptFormat(row));
        if (target.isNull())
            throw std::bad_alloc();
        if (const QString wrong = decodeGif(bytes, target); !wrong.isEmpty())
            return refused(
                QStringLiteral("The %1 cannot be decoded: %2.").arg(describe(row), wrong));
        return {std::move(target), {}};
    }

    // Qt's JPEG and BMP readers decode into an image of the right size and format as it is.
    QImage image = std::move(target);
    if (!reader.read(&image))
        return refused(QStringLiteral("The %1 cannot be decoded: %2.")
                           .arg(describe(row), reader.errorString()));
    if (image.size() != row.size)
        return refused(QStringLiteral("The %1 decoded to %2 pixels, but the window expects %3.")
                           .arg(describe(row), sizeText(image.size()), sizeText(row.size)));
    if (!image.hasAlphaChannel())
        image.convertTo(QImage::Format_RGB32);
    return {std::move(image), {}};
}

} // namespace

std::optional<PixelLayout> keptLayout(const PictureRow &row)
{
    if (row.format == PictureFormat::Ico4)
        return std::nullopt;
    const QImage::Format format = keptFormat(row);
    const int bytesPerPixel = format == QImage::Format_Indexed8 ? 1 : 4;
    return PixelLayout{format, alignedBytesPerLine(row.size.width(), bytesPerPixel),
                       row.size.height()};
}

DecodedPicture decodePicture(const PictureRow &row, const QByteArray &bytes, QImage target)
{
    try {
        return decodeChecked(row, bytes, std::move(target));
    } catch (const std::bad_alloc &) {
        return refused(
            QStringLiteral("There is not enough memory to decode the %1.").arg(describe(row)));
    }
}

} // namespace brelloq
