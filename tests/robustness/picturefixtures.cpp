// SPDX-License-Identifier: MIT
#include "picturefixtures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

namespace PictureFixtures {

namespace {

QImage patterned(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, ((x ^ y) * 29) % 256));
    }
    return image;
}

QByteArray written(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qFatal("cannot write a %s fixture: %s", format, qPrintable(writer.errorString()));
    return bytes;
}

void putLittleEndian16(QByteArray &bytes, qsizetype at, int value)
{
    qToLittleEndian(quint16(value), bytes.data() + at);
}

// Places of the size fields in the GIF that gif() writes: the logical screen, and the one image
// descriptor straight after the four-colour palette.
constexpr qsizetype gifScreenSizeAt = 6;
constexpr qsizetype gifFrameSizeAt = 30;

// LZW codes of three bits: a clear code before every second pixel keeps the code table from
// growing, so no code ever needs a fourth bit.
QByteArray gifImageData(QSize size)
{
    constexpr int clearCode = 4;
    constexpr int endCode = 5;
    QByteArray packed;
    quint32 bits = 0;
    int bitCount = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << bitCount;
        bitCount += 3;
        while (bitCount >= 8) {
            packed.append(char(bits & 0xff));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    const int pixels = size.width() * size.height();
    for (int pixel = 0; pixel < pixels; ++pixel) {
        if (pixel % 2 == 0)
            put(clearCode);
        put((pixel / size.width() + pixel) % 4);
    }
    put(endCode);
    if (bitCount > 0)
        packed.append(char(bits & 0xff));

    QByteArray blocks;
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        blocks.append(char(block.size())).append(block);
    }
    return blocks.append('\0');
}

} // namespace

QByteArray jpeg(QSize size, bool progressive)
{
    return written(patterned(size), "jpeg", progressive);
}

QByteArray bmp(QSize size)
{
    return written(patterned(size), "bmp");
}

QByteArray ico(QSize size)
{
    return written(patterned(size), "ico");
}

QByteArray png(QSize size)
{
    return written(patterned(size), "png");
}

QByteArray gif(QSize size)
{
    QByteArray bytes("GIF89a");
    bytes.append(4, '\0');
    putLittleEndian16(bytes, gifScreenSizeAt, size.width());
    putLittleEndian16(bytes, gifScreenSizeAt + 2, size.height());
    bytes.append(char(0xf1)).append('\0').append('\0'); // global palette of 4, 8 bits a colour
    bytes.append("\x00\x00\x00\xff\xff\xff\xc0\x20\x20\x20\x40\xc0", 12);
    bytes.append(char(0x2c)).append(8, '\0').append('\0'); // one frame at 0,0, not interlaced
    putLittleEndian16(bytes, gifFrameSizeAt, size.width());
    putLittleEndian16(bytes, gifFrameSizeAt + 2, size.height());
    bytes.append(char(2)); // minimum code size
    bytes.append(gifImageData(size));
    return bytes.append(char(0x3b));
}

QByteArray withBmpHeaderSize(QByteArray bmp, QSize claimed)
{
    // BITMAPINFOHEADER: width and height as 32-bit integers after the 14-byte file header.
    qToLittleEndian(qint32(claimed.width()), bmp.data() + 18);
    qToLittleEndian(qint32(claimed.height()), bmp.data() + 22);
    return bmp;
}

QByteArray withGifHeaderSize(QByteArray gif, QSize claimed)
{
    for (const qsizetype at : {gifScreenSizeAt, gifFrameSizeAt}) {
        putLittleEndian16(gif, at, claimed.width());
        putLittleEndian16(gif, at + 2, claimed.height());
    }
    return gif;
}

} // namespace PictureFixtures
