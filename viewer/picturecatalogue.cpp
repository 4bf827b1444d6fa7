// SPDX-License-Identifier: MIT
#include "picturecatalogue.h"

#include <QFile>
#include <array>
#include <utility>

namespace brelloq::PictureCatalogue {

namespace {

// Turns the tab-separated picture index into PictureRow values, and maps stored formats and array
// items to the names used elsewhere. parse() walks the text line by line and hands the format and
// size columns to parseFormat() and parseSize(), with the line number for their error messages.
// The first fault throws, so a caller gets the whole list or nothing. builtIn() sends the
// compiled-in resource down the same path.
constexpr std::array<std::pair<std::string_view, PictureFormat>, 5> formatNames{{
    {"jpeg-progressive", PictureFormat::JpegProgressive},
    {"jpeg-baseline", PictureFormat::JpegBaseline},
    {"gif89a", PictureFormat::Gif89a},
    {"bmp24", PictureFormat::Bmp24},
    {"ico4", PictureFormat::Ico4},
}};

PictureFormat parseFormat(QByteArrayView name, int lineNumber)
{
    // Names must match byte for byte: "GIF89A" finds nothing and ends in the throw.
    for (const auto &[text, format] : formatNames) {
        if (name == QByteArrayView(text.data(), qsizetype(text.size())))
            return format;
    }
    throw PictureError(QStringLiteral("Picture index line %1: unknown format \"%2\"")
                           .arg(lineNumber)
                           .arg(QString::fromUtf8(name)));
}

QSize parseSize(QByteArrayView text, int lineNumber)
{
    // "640x480" gives two parts; "640" or "640x480x2" leaves the size invalid and both flags
    // false.
    const QList<QByteArray> parts = text.toByteArray().split('x');
    bool widthOk = false;
    bool heightOk = false;
    const QSize size =
        parts.size() == 2 ? QSize(parts[0].toInt(&widthOk), parts[1].toInt(&heightOk)) : QSize();
    // isEmpty() also refuses sides that convert but are zero or negative, such as "0x40".
    if (!widthOk || !heightOk || size.isEmpty())
        throw PictureError(QStringLiteral("Picture index line %1: bad size \"%2\"")
                               .arg(lineNumber)
                               .arg(QString::fromUtf8(text)));
    return size;
}

} // namespace

QList<PictureRow> parse(QByteArrayView indexText)
{
    QList<PictureRow> rows;
    int lineNumber = 0;
    for (const QByteArray &line : indexText.toByteArray().split('\n')) {
        // Counted before the skip below, so that reported numbers match the lines of the index
        // with its blanks and remarks.
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> columns = line.split('\t');
        if (columns.size() != 5)
            throw PictureError(
                QStringLiteral("Picture index line %1: expected 5 columns").arg(lineNumber));
        rows.append({QString::fromUtf8(columns[0]), QString::fromUtf8(columns[1]),
                     parseFormat(columns[2], lineNumber), parseSize(columns[3], lineNumber),
                     QString::fromUtf8(columns[4])});
    }
    return rows;
}

QList<PictureRow> builtIn()
{
    QFile index(QStringLiteral(":/pictures/index.tsv"));
    if (!index.open(QIODevice::ReadOnly))
        throw PictureError(QStringLiteral("The picture index is missing from the program"));
    return parse(index.readAll());
}

const char *decoderFormat(PictureFormat format)
{
    switch (format) {
    case PictureFormat::JpegProgressive:
    case PictureFormat::JpegBaseline:
        return "jpeg";
    case PictureFormat::Gif89a:
        return "gif";
    case PictureFormat::Bmp24:
        return "bmp";
    case PictureFormat::Ico4:
        return "ico";
    }
    return "";
}

QString ownerName(std::string_view array, int item)
{
    // The view need not end in a null character, so its length is passed along. Array "Image1" and
    // item 5 give "Image1(5)".
    return QStringLiteral("%1(%2)")
        .arg(QString::fromLatin1(array.data(), qsizetype(array.size())))
        .arg(item);
}

} // namespace brelloq::PictureCatalogue
