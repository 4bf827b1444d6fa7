// SPDX-License-Identifier: MIT
#include "encoders.h"

#include "mediancut.h"

#include <QtEndian>
#include <gif_lib.h>
#include <memory>
#include <turbojpeg.h>

namespace picturedraw {

namespace {

// Turns a QImage into the bytes of a JPEG, GIF, BMP or icon file, with encodePicture() choosing
// the encoder by format. JPEG and GIF go through libjpeg-turbo and giflib, while the BMP and icon
// headers are written field by field in little-endian order. GIF and icon pictures are first
// reduced to a palette, and the files then store indexes into it. An EncodeResult carries either
// the bytes or an error text.
constexpr int jpegQuality = 85;
// GifMakeMapObject() accepts only powers of two as the size of a colour map.
constexpr int gifPaletteSize = 128;
constexpr int gifColourResolutionBits = 8;

void appendLe16(QByteArray &out, int value)
{
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

// Shifting the bytes out gives little-endian output on any host: 3780 (0x0EC4) becomes C4 0E 00
// 00. Only the low 32 bits of the value are kept.
void appendLe32(QByteArray &out, qint64 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(static_cast<char>((value >> shift) & 0xff));
}

// The Windows 16-colour palette: what a 4-bit icon is expected to use.
const QVector<QRgb> &iconPalette()
{
    static const QVector<QRgb> palette{
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return palette;
}

// giflib calls this for the data it writes and takes a return value other than length as a write
// error. UserData is the array given to EGifOpen().
int writeToByteArray(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

// Closes the handle when encodeGif() leaves early; the close error is dropped, since the function
// already returns the first one.
struct GifCloser
{
    void operator()(GifFileType *gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct ColourMapDeleter
{
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

struct TurboJpegDeleter
{
    void operator()(void *handle) const { tjDestroy(handle); }
};

} // namespace

EncodeResult encodeJpeg(const QImage &source, bool progressive, int quality)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const std::unique_ptr<void, TurboJpegDeleter> handle(tjInitCompress());
    if (!handle)
        return {{}, QString::fromUtf8(tjGetErrorStr2(nullptr))};
    // With a null buffer the library allocates the output itself, so the bytes are copied into the
    // result before tjFree() releases them.
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // QImage::Format_RGB32 is 0xffRRGGBB in native order: B, G, R, X in memory here.
    const int pixelFormat = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TJPF_BGRX : TJPF_XRGB;
    const int flags = progressive ? TJFLAG_PROGRESSIVE : 0;
    const int status = tjCompress2(handle.get(), image.constBits(), image.width(),
                                   static_cast<int>(image.bytesPerLine()), image.height(),
                                   pixelFormat, &buffer, &size, TJSAMP_444, quality, flags);
    EncodeResult result;
    if (status != 0)
        result.error = QString::fromUtf8(tjGetErrorStr2(handle.get()));
    else
        result.bytes = QByteArray(reinterpret_cast<const char *>(buffer), static_cast<int>(size));
    tjFree(buffer);
    return result;
}

EncodeResult encodeGif(const QImage &image)
{
    const IndexedPicture indexed = quantizeMedianCut(image, gifPaletteSize);
    // Declared before gif so that it is destroyed after it: closing the handle on an early return
    // still writes into this array.
    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&bytes, writeToByteArray, &error));
    if (!gif)
        return {{}, QString::fromUtf8(GifErrorString(error))};
    // The version has to be set before the screen descriptor, which writes the file's signature.
    EGifSetGifVersion(gif.get(), true);

    QVector<GifColorType> colours;
    for (const QRgb rgb : indexed.palette) {
        colours.append({static_cast<GifByteType>(qRed(rgb)), static_cast<GifByteType>(qGreen(rgb)),
                        static_cast<GifByteType>(qBlue(rgb))});
    }
    // Copies gifPaletteSize entries, so the palette from quantizeMedianCut() must have that many.
    const std::unique_ptr<ColorMapObject, ColourMapDeleter> map(
        GifMakeMapObject(gifPaletteSize, colours.constData()));
    const auto fail = [&]() {
        return EncodeResult{{}, QString::fromUtf8(GifErrorString(gif->Error))};
    };
    if (!map)
        return {{}, QStringLiteral("cannot make the GIF palette")};
    if (EGifPutScreenDesc(gif.get(), image.width(), image.height(), gifColourResolutionBits, 0,
                          map.get()) == GIF_ERROR)
        return fail();
    // No local colour map is given, so the image uses the global one from the screen descriptor.
    if (EGifPutImageDesc(gif.get(), 0, 0, image.width(), image.height(), false, nullptr) ==
        GIF_ERROR)
        return fail();
    QVector<GifPixelType> line(indexed.width);
    for (int y = 0; y < indexed.height; ++y) {
        std::copy_n(indexed.pixels.constData() + y * indexed.width, indexed.width, line.data());
        if (EGifPutLine(gif.get(), line.data(), indexed.width) == GIF_ERROR)
            return fail();
    }
    // The trailer is written when the handle closes; do it before handing the bytes out.
    GifFileType *raw = gif.release();
    // The smart pointer has given up the handle, so it is not closed a second time; bytes is
    // complete only once this call succeeds.
    if (EGifCloseFile(raw, &error) == GIF_ERROR)
        return {{}, QString::fromUtf8(GifErrorString(error))};
    return {bytes, {}};
}

EncodeResult encodeBmp24(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const int rowBytes = (image.width() * 3 + 3) & ~3;
    const qint64 pixelBytes = static_cast<qint64>(rowBytes) * image.height();
    constexpr int headerBytes = 14 + 40;
    QByteArray out;
    out.reserve(static_cast<int>(headerBytes + pixelBytes));
    out.append("BM", 2);
    appendLe32(out, headerBytes + pixelBytes);
    appendLe32(out, 0);
    appendLe32(out, headerBytes);
    appendLe32(out, 40);
    appendLe32(out, image.width());
    appendLe32(out, image.height()); // positive: bottom-up rows
    appendLe16(out, 1);
    appendLe16(out, 24);
    appendLe32(out, 0); // BI_RGB
    appendLe32(out, pixelBytes);
    appendLe32(out, 3780); // 96 dpi
    appendLe32(out, 3780);
    appendLe32(out, 0);
    appendLe32(out, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out.append(static_cast<char>(qBlue(line[x])));
            out.append(static_cast<char>(qGreen(line[x])));
            out.append(static_cast<char>(qRed(line[x])));
        }
        out.append(rowBytes - image.width() * 3, '\0');
    }
    return {out, {}};
}

EncodeResult encodeIco4(const QImage &image)
{
    // The icon directory stores each side in a single byte.
    if (image.width() > 255 || image.height() > 255)
        return {{}, QStringLiteral("an icon entry is at most 255 pixels a side")};
    const IndexedPicture indexed = mapToPalette(image, iconPalette());
    const int width = indexed.width;
    const int height = indexed.height;
    // Both kinds of row are rounded up to whole 32-bit words. For 20 by 20 pixels the colour rows
    // take 12 bytes and the mask rows 4, so imageBytes is 40 + 64 + 16 * 20 = 424.
    const int xorRowBytes = ((width * 4 + 31) / 32) * 4;
    const int andRowBytes = ((width + 31) / 32) * 4;
    const int imageBytes = 40 + 16 * 4 + (xorRowBytes + andRowBytes) * height;
    constexpr int directoryBytes = 6 + 16;

    QByteArray out;
    appendLe16(out, 0);
    appendLe16(out, 1); // icon
    appendLe16(out, 1); // one entry
    out.append(static_cast<char>(width));
    out.append(static_cast<char>(height));
    out.append(static_cast<char>(16)); // colours
    out.append('\0');
    appendLe16(out, 1); // planes
    appendLe16(out, 4); // bits per pixel
    appendLe32(out, imageBytes);
    appendLe32(out, directoryBytes);

    appendLe32(out, 40);
    appendLe32(out, width);
    appendLe32(out, height * 2); // colour bits and mask stacked
    appendLe16(out, 1);
    appendLe16(out, 4);
    appendLe32(out, 0);
    appendLe32(out, (xorRowBytes + andRowBytes) * height);
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 16);
    appendLe32(out, 0);
    for (const QRgb rgb : indexed.palette) {
        out.append(static_cast<char>(qBlue(rgb)));
        out.append(static_cast<char>(qGreen(rgb)));
        out.append(static_cast<char>(qRed(rgb)));
        out.append('\0');
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(xorRowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            // Two pixels share a byte, the left one in the high half: indexes 3 and 10 give 0x3A.
            // The row starts zeroed because the values are ORed in.
            const int index = indexed.pixels[y * width + x];
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.append(row);
    }
    out.append(andRowBytes * height, '\0'); // fully opaque
    return {out, {}};
}

EncodeResult encodePicture(const QImage &image, brelloq::PictureFormat format)
{
    using brelloq::PictureFormat;
    switch (format) {
    case PictureFormat::JpegProgressive:
        return encodeJpeg(image, true, jpegQuality);
    case PictureFormat::JpegBaseline:
        return encodeJpeg(image, false, jpegQuality);
    case PictureFormat::Gif89a:
        return encodeGif(image);
    case PictureFormat::Bmp24:
        return encodeBmp24(image);
    case PictureFormat::Ico4:
        return encodeIco4(image);
    }
    // Each case returns, so this is reached only for a value not listed above.
    return {{}, QStringLiteral("unknown format")};
}

} // namespace picturedraw
