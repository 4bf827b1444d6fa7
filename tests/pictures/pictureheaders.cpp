// SPDX-License-Identifier: MIT
#include "pictureheaders.h"

#include <QRect>
#include <cstdlib>

namespace {

// Recognises a JPEG, GIF, BMP or ICO file by its first bytes and collects its header fields
// without decoding pixels. readPictureHeaders wraps the data in Bytes and picks one reader, which
// fills the shared PictureHeaders result. Bytes holds only a reference, so the array must outlive
// it, and its accessors do not check offsets themselves: has() is the check to make first. A
// reader that gives up sets error and returns, leaving the fields read so far in place.
class Bytes
{
public:
    explicit Bytes(const QByteArray &data) : m_data(data) {}

    bool has(qint64 at, qint64 count) const { return at >= 0 && at + count <= m_data.size(); }
    int u8(qint64 at) const { return static_cast<unsigned char>(m_data[static_cast<int>(at)]); }
    int be16(qint64 at) const { return (u8(at) << 8) | u8(at + 1); }
    int le16(qint64 at) const { return u8(at) | (u8(at + 1) << 8); }
    // Widened to 64 bits before the shift, so values up to 4294967295 stay positive.
    qint64 le32(qint64 at) const
    {
        return static_cast<qint64>(le16(at)) | (static_cast<qint64>(le16(at + 2)) << 16);
    }
    // Narrowing to 32 bits brings the sign back: bytes F0 FF FF FF give 4294967280 in le32 and -16
    // here.
    qint64 le32Signed(qint64 at) const
    {
        return static_cast<qint32>(static_cast<quint32>(le32(at)));
    }
    qint64 size() const { return m_data.size(); }
    QByteArray mid(qint64 at, qint64 count) const
    {
        return m_data.mid(static_cast<int>(at), static_cast<int>(count));
    }

private:
    const QByteArray &m_data;
};

// Walks the marker segments from just after the two-byte start marker to the first scan; the coded
// data behind it has no segment lengths to follow.
void readJpeg(const Bytes &b, PictureHeaders &h)
{
    h.container = Container::Jpeg;
    qint64 at = 2;
    bool first = true;
    while (b.has(at, 4)) {
        if (b.u8(at) != 0xFF) {
            h.error = QStringLiteral("marker expected at %1").arg(at);
            return;
        }
        const int marker = b.u8(at + 1);
        if (marker == 0xD9 || marker == 0xDA) // end of image, or scan data follows
            break;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // ends at 20, where the next marker must stand.
        const int length = b.be16(at + 2);
        if (!b.has(at + 2, length)) {
            h.error = QStringLiteral("segment runs past the end");
            return;
        }
        if (first && marker == 0xE0 && length >= 7 && b.mid(at + 4, 5) == QByteArray("JFIF\0", 5))
            h.jpeg.jfif = true;
        first = false;
        // 0xC4, 0xC8 and 0xCC lie within the range of frame markers but do not start a frame.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            ++h.jpeg.frameCount;
            h.jpeg.frameMarker = marker;
            h.jpeg.precision = b.u8(at + 4);
            // The frame header stores the height before the width.
            h.size = QSize(b.be16(at + 7), b.be16(at + 5));
            h.jpeg.components = b.u8(at + 9);
            for (int c = 0; c < h.jpeg.components && b.has(at + 10 + c * 3, 3); ++c)
                h.jpeg.sampling.push_back(b.u8(at + 11 + c * 3));
        }
        at += 2 + length;
    }
    if (h.jpeg.frameCount == 0)
        h.error = QStringLiteral("no frame header before the first scan");
}

// Moves at past a chain of length-prefixed blocks and its zero terminator: 02 44 01 00 advances it
// by 4. A length that leads past the end is caught by the next has(), and the result is false.
bool skipSubBlocks(const Bytes &b, qint64 &at)
{
    while (b.has(at, 1)) {
        const int length = b.u8(at);
        ++at;
        if (length == 0)
            return true;
        at += length;
    }
    return false;
}

void readGif(const Bytes &b, PictureHeaders &h)
{
    h.container = Container::Gif;
    if (!b.has(0, 13)) {
        h.error = QStringLiteral("short screen descriptor");
        return;
    }
    h.gif.version = b.mid(3, 3);
    h.size = QSize(b.le16(6), b.le16(8));
    const int flags = b.u8(10);
    h.gif.globalPalette = flags & 0x80;
    h.gif.globalPaletteSize = h.gif.globalPalette ? 1 << ((flags & 7) + 1) : 0;
    // With 6 in the low flag bits the palette has 1 << 7 = 128 entries of 3 bytes, so the blocks
    // start at 13 + 384 = 397.
    qint64 at = 13 + 3 * h.gif.globalPaletteSize;
    while (b.has(at, 1)) {
        const int introducer = b.u8(at);
        if (introducer == 0x3B) {
            h.gif.trailer = true;
            return;
        }
        if (introducer == 0x21) {
            if (!b.has(at, 3))
                break;
            const int label = b.u8(at + 1);
            if (label == 0xF9 && b.has(at, 8) && (b.u8(at + 3) & 1))
                h.gif.anyTransparency = true;
            // Leaves at on the length byte of the first sub-block, where skipSubBlocks expects it.
            at += 2;
            if (!skipSubBlocks(b, at))
                break;
        } else if (introducer == 0x2C) {
            if (!b.has(at, 10))
                break;
            ++h.gif.frames;
            const QRect frame(b.le16(at + 1), b.le16(at + 3), b.le16(at + 5), b.le16(at + 7));
            if (frame != QRect(QPoint(0, 0), h.size))
                h.gif.framesCoverScreen = false;
            const int imageFlags = b.u8(at + 9);
            h.gif.anyInterlaced = h.gif.anyInterlaced || (imageFlags & 0x40);
            at += 10;
            // A local palette sits between the descriptor and the image data and has to be stepped
            // over.
            if (imageFlags & 0x80) {
                h.gif.anyLocalPalette = true;
                at += 3 * (1 << ((imageFlags & 7) + 1));
            }
            ++at; // LZW minimum code size
            if (!skipSubBlocks(b, at))
                break;
        } else {
            h.error = QStringLiteral("unknown block 0x%1 at %2")
                          .arg(introducer, 2, 16, QLatin1Char('0'))
                          .arg(at);
            return;
        }
    }
    // Reached from each break above and when the data ends between blocks; a trailer returns
    // earlier.
    h.error = QStringLiteral("no trailer");
}

void readBmp(const Bytes &b, PictureHeaders &h)
{
    h.container = Container::Bmp;
    if (!b.has(0, 54)) {
        h.error = QStringLiteral("short headers");
        return;
    }
    h.bmp.declaredFileSize = b.le32(2);
    h.bmp.pixelOffset = b.le32(10);
    h.bmp.infoSize = static_cast<int>(b.le32(14));
    h.bmp.signedHeight = b.le32Signed(22);
    // The size takes the absolute height; the row order survives only in the sign of signedHeight.
    h.size =
        QSize(static_cast<int>(b.le32Signed(18)), static_cast<int>(std::abs(h.bmp.signedHeight)));
    h.bmp.bitCount = b.le16(28);
    h.bmp.compression = static_cast<int>(b.le32(30));
}

// Reads the first directory entry only, although entries records how many the file declares.
void readIco(const Bytes &b, PictureHeaders &h)
{
    h.container = Container::Ico;
    h.ico.entries = b.le16(4);
    if (!b.has(6, 16)) {
        h.error = QStringLiteral("no directory entry");
        return;
    }
    // A stored width or height of 0 means 256.
    h.ico.entryWidth = b.u8(6) == 0 ? 256 : b.u8(6);
    h.ico.entryHeight = b.u8(7) == 0 ? 256 : b.u8(7);
    h.ico.entryColours = b.u8(8);
    h.ico.entryBitCount = b.le16(12);
    h.ico.imageBytes = b.le32(14);
    h.ico.imageOffset = b.le32(18);
    h.size = QSize(h.ico.entryWidth, h.ico.entryHeight);
    // Both the 40-byte bitmap header and the whole declared image must lie inside the file.
    if (!b.has(h.ico.imageOffset, 40) || !b.has(h.ico.imageOffset, h.ico.imageBytes)) {
        h.error = QStringLiteral("image data outside the file");
        return;
    }
    h.ico.dibWidth = static_cast<int>(b.le32Signed(h.ico.imageOffset + 4));
    h.ico.dibHeight = static_cast<int>(b.le32Signed(h.ico.imageOffset + 8));
    h.ico.dibBitCount = b.le16(h.ico.imageOffset + 14);
}

} // namespace

PictureHeaders readPictureHeaders(const QByteArray &data)
{
    const Bytes b(data);
    PictureHeaders h;
    if (b.has(0, 3) && b.u8(0) == 0xFF && b.u8(1) == 0xD8 && b.u8(2) == 0xFF)
        readJpeg(b, h);
    else if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        readGif(b, h);
    else if (data.startsWith("BM"))
        readBmp(b, h);
    else if (b.has(0, 6) && b.le16(0) == 0 && b.le16(2) == 1)
        readIco(b, h);
    else
        h.error = QStringLiteral("unknown signature");
    return h;
}
