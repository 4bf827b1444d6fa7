// SPDX-License-Identifier: MIT
#include "picturecompleteness.h"

#include <QtEndian>
#include <cstdlib>

namespace brelloq {

namespace {

QString jpegMissing(const QByteArray &bytes)
{
    return bytes.endsWith("\xff\xd9") ? QString() : QStringLiteral("no end-of-image marker");
}

// Walks the blocks of a GIF up to its trailer.
QString gifMissing(const QByteArray &bytes)
{
    const auto size = bytes.size();
    const auto byteAt = [&bytes](qsizetype at) { return quint8(bytes[at]); };
    const auto paletteBytes = [](quint8 flags) {
        return (flags & 0x80) ? 3 * (2 << (flags & 0x07)) : 0;
    };
    const auto skipSubBlocks = [&](qsizetype at) {
        while (at < size && byteAt(at) != 0)
            at += 1 + byteAt(at);
        return at + 1;
    };
    if (size < 13)
        return QStringLiteral("no screen descriptor");
    qsizetype at = 13 + paletteBytes(byteAt(10));
    while (at < size) {
        switch (byteAt(at)) {
        case 0x3b:
            return {};
        case 0x21:
            at = skipSubBlocks(at + 2);
            break;
        case 0x2c:
            if (at + 10 > size)
                return QStringLiteral("a frame descriptor is cut short");
            at += 10 + paletteBytes(byteAt(at + 9));
            at = skipSubBlocks(at + 1);
            break;
        default:
            return QStringLiteral("an unknown block");
        }
    }
    return QStringLiteral("the data ends before the trailer");
}

QString bmpMissing(const QByteArray &bytes)
{
    if (bytes.size() < 54)
        return QStringLiteral("no complete header");
    const char *data = bytes.constData();
    const qint64 pixelsAt = qFromLittleEndian<quint32>(data + 10);
    const qint64 width = qFromLittleEndian<qint32>(data + 18);
    const qint64 height = std::abs(qFromLittleEndian<qint32>(data + 22));
    const qint64 bitsPerPixel = qFromLittleEndian<quint16>(data + 28);
    const bool uncompressed = qFromLittleEndian<quint32>(data + 30) == 0;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    if (uncompressed && pixelsAt + rowBytes * height > bytes.size())
        return QStringLiteral("%1 of %2 pixel bytes")
            .arg(bytes.size() - pixelsAt)
            .arg(rowBytes * height);
    return {};
}

} // namespace

QString missingFromPicture(PictureFormat format, const QByteArray &bytes)
{
    switch (format) {
    case PictureFormat::JpegProgressive:
    case PictureFormat::JpegBaseline:
        return jpegMissing(bytes);
    case PictureFormat::Gif89a:
        return gifMissing(bytes);
    case PictureFormat::Bmp24:
        return bmpMissing(bytes);
    case PictureFormat::Ico4:
        return {}; // Qt's reader already refuses a cut icon
    }
    return {};
}

} // namespace brelloq
