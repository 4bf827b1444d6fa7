// SPDX-License-Identifier: MIT
#include "gifdecoder.h"

#include <QImage>
#include <QtEndian>
#include <array>

namespace brelloq {

namespace {

// Turns a GIF's bytes into pixels of an image the caller has already allocated, and returns a
// message at the first thing it does not accept. decodeGif() walks the blocks through a GifReader,
// keeps the latest palette and hands the first image block to decodeImageData(). The codes there
// become palette indexes, which a PixelSink writes along the rows that RowOrder gives. These steps
// share the reader's position, so each has to consume exactly its own bytes. A failure midway
// leaves the pixels written so far in the target.
constexpr int maxCodes = 4096; // LZW codes are at most 12 bits wide

// Reads a GIF's blocks front to back; every read is checked against the end of the data.
class GifReader
{
public:
    explicit GifReader(QByteArrayView bytes) : m_bytes(bytes) {}

    // The reading methods below do not test the length themselves; the caller asks has() first,
    // once for a whole group of fields where it can.
    bool has(qsizetype count) const { return m_at + count <= m_bytes.size(); }
    quint8 byte() { return quint8(m_bytes[m_at++]); }
    quint8 peek(qsizetype ahead) const { return quint8(m_bytes[m_at + ahead]); }
    int word()
    {
        const int value = qFromLittleEndian<quint16>(m_bytes.data() + m_at);
        m_at += 2;
        return value;
    }
    QByteArrayView take(qsizetype count)
    {
        const QByteArrayView taken = m_bytes.sliced(m_at, count);
        m_at += count;
        return taken;
    }
    // Skips a chain of sub-blocks up to its terminator; false if the data ends first.
    bool skipSubBlocks()
    {
        while (has(1)) {
            const quint8 length = byte();
            if (length == 0)
                return true;
            if (!has(length))
                return false;
            m_at += length;
        }
        return false;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_at = 0;
};

using Palette = QList<QRgb>;

Palette readPalette(GifReader &reader, quint8 flags)
{
    // The low three bits give the size as a power of two: 0 means 2 entries, 7 means 256. The
    // caller has already checked that three bytes per entry are there.
    const int entries = 2 << (flags & 0x07);
    Palette palette;
    palette.reserve(entries);
    const QByteArrayView rgb = reader.take(3 * entries);
    for (int n = 0; n < entries; ++n)
        palette.append(qRgb(quint8(rgb[3 * n]), quint8(rgb[3 * n + 1]), quint8(rgb[3 * n + 2])));
    return palette;
}

// The rows of a frame in the order its pixels arrive: straight down, or in the four passes
// of an interlaced frame.
class RowOrder
{
public:
    RowOrder(int height, bool interlaced) : m_height(height), m_interlaced(interlaced) {}

    int row() const { return m_row; }
    // Must not be called after the last row, as the pass would then run off the tables; PixelSink
    // stops by counting pixels.
    void next()
    {
        if (!m_interlaced) {
            ++m_row;
            return;
        }
        static constexpr std::array<int, 4> starts{0, 4, 2, 1};
        static constexpr std::array<int, 4> steps{8, 8, 4, 2};
        m_row += steps[m_pass];
        // A loop, because a low frame can skip a whole pass: with 3 rows, pass 1 would start at
        // row 4, so the order is 0, 2, 1. With 5 rows it is 0, 4, 2, 1, 3.
        while (m_row >= m_height && ++m_pass < 4)
            m_row = starts[m_pass];
    }

private:
    int m_height;
    bool m_interlaced;
    int m_pass = 0;
    int m_row = 0;
};

// Writes decoded palette indexes into the target, row by row.
class PixelSink
{
public:
    PixelSink(QImage &target, const Palette &palette, bool interlaced)
        : m_target(target), m_palette(palette),
          m_indexed(target.format() == QImage::Format_Indexed8), m_width(target.width()),
          m_rows(target.height(), interlaced), m_left(qsizetype(target.width()) * target.height())
    {
        startRow();
    }

    bool isFull() const { return m_left == 0; }
    qsizetype missing() const { return m_left; }

    // False if the index lies outside the palette.
    bool put(quint8 index)
    {
        if (index >= m_palette.size())
            return false;
        if (m_indexed)
            m_line[m_x] = index;
        else
            reinterpret_cast<QRgb *>(m_line)[m_x] = m_palette[index];
        --m_left;
        // After the last pixel there is no further row to start, so the line pointer stays where
        // it is.
        if (++m_x == m_width && m_left > 0) {
            m_rows.next();
            startRow();
        }
        return true;
    }

private:
    void startRow()
    {
        m_x = 0;
        // Asked for anew on each row, because rows may be interlaced and are padded to a multiple
        // of four bytes.
        m_line = m_target.scanLine(m_rows.row());
    }

    QImage &m_target;
    const Palette &m_palette;
    const bool m_indexed;
    const int m_width;
    RowOrder m_rows;
    qsizetype m_left;
    uchar *m_line = nullptr;
    int m_x = 0;
};

// The LZW-coded image data: codes of growing width packed into a chain of sub-blocks.
QString decodeImageData(GifReader &reader, int minimumCodeSize, PixelSink &sink)
{
    // The upper limit keeps every literal index within one byte: at 8 there are 256 literals, the
    // clear code is 256 and the end code 257.
    if (minimumCodeSize < 2 || minimumCodeSize > 8)
        return QStringLiteral("an LZW code size of %1").arg(minimumCodeSize);
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;

    // Each code stands for the string of its prefix code followed by its last index.
    std::array<quint16, maxCodes> prefix{};
    std::array<quint8, maxCodes> suffix{};
    std::array<quint8, maxCodes> firstOf{};
    std::array<quint8, maxCodes> string{};
    // The literals stand for themselves and need no prefix; a walk along the prefixes ends on one
    // of them.
    for (int code = 0; code < clearCode; ++code) {
        suffix[code] = quint8(code);
        firstOf[code] = quint8(code);
    }

    // One bit more than the literals need, to make room for the clear and end codes. With a
    // minimum of 2, codes start 3 bits wide, 4 clears, 5 ends and 6 is the first to be defined.
    int codeSize = minimumCodeSize + 1;
    int nextCode = clearCode + 2;
    int previous = -1;
    quint32 bits = 0;
    int bitCount = 0;
    bool ended = false;

    while (!ended) {
        if (!reader.has(1))
            return QStringLiteral("the image data ends without its terminator");
        const quint8 length = reader.byte();
        if (length == 0)
            break;
        if (!reader.has(length))
            return QStringLiteral("an image data block is cut short");
        const QByteArrayView block = reader.take(length);
        for (const char byte : block) {
            // Codes are packed from the low bit up and may straddle bytes and sub-blocks, so
            // leftover bits carry over. At 3 bits a code, the byte 0x8c yields 4, then 1, and
            // leaves two bits for the next byte.
            bits |= quint32(quint8(byte)) << bitCount;
            bitCount += 8;
            while (!ended && bitCount >= codeSize) {
                const int code = int(bits & ((1u << codeSize) - 1));
                bits >>= codeSize;
                bitCount -= codeSize;

                if (code == clearCode) {
                    codeSize = minimumCodeSize + 1;
                    nextCode = clearCode + 2;
                    previous = -1;
                    continue;
                }
                if (code == endCode) {
                    ended = true;
                    break;
                }
                if (sink.isFull())
                    continue; // data past the last pixel is not drawn
                // This bound keeps the walk below on defined entries. The code equal to nextCode
                // is allowed only when there is a previous string to build it from.
                if (code > nextCode || (code == nextCode && previous < 0))
                    return QStringLiteral("an LZW code that is not yet defined");

                // Spell the code's string out backwards, then write it forwards.
                int length = 0;
                int walk = code;
                if (code == nextCode) {
                    // The code being defined right now: the previous string and its own first.
                    string[length++] = firstOf[previous];
                    walk = previous;
                }
                // Every prefix is older than the code it belongs to, so the walk ends, and the
                // string cannot outgrow the table's 4096 entries.
                while (walk > endCode) {
                    string[length++] = suffix[walk];
                    walk = prefix[walk];
                }
                string[length++] = quint8(walk);
                for (int n = length - 1; n >= 0 && !sink.isFull(); --n) {
                    if (!sink.put(string[n]))
                        return QStringLiteral("a pixel outside the palette");
                }

                // The first code after a clear defines nothing, having no predecessor. A full
                // table stays in use unchanged until the next clear code.
                if (previous >= 0 && nextCode < maxCodes) {
                    prefix[nextCode] = quint16(previous);
                    // The string was spelled backwards, so its last element is its first index.
                    // After the codes 4, 1, 6 at a minimum size of 2, code 6 draws 1, 1 and is
                    // stored as prefix 1 with suffix 1.
                    suffix[nextCode] = string[length - 1];
                    firstOf[nextCode] = firstOf[previous];
                    ++nextCode;
                    // The next code may need another bit: once 7 is defined, nextCode is 8 and
                    // codes become 4 bits wide. At 12 bits the width stays.
                    if (nextCode == (1 << codeSize) && codeSize < 12)
                        ++codeSize;
                }
                previous = code;
            }
        }
    }
    // If the loop stopped at an empty sub-block instead, the terminator has already been read.
    if (ended && !reader.skipSubBlocks())
        return QStringLiteral("the image data ends without its terminator");
    if (!sink.isFull())
        return QStringLiteral("the frame lacks %1 of its pixels").arg(sink.missing());
    return {};
}

} // namespace

QString decodeGif(QByteArrayView bytes, QImage &target)
{
    GifReader reader(bytes);
    // The 13 bytes cover the signature and all the screen fields read below.
    if (!reader.has(13) || (bytes.first(6) != "GIF89a" && bytes.first(6) != "GIF87a"))
        return QStringLiteral("no GIF header");
    reader.take(6);
    // Read in a statement of its own, because C++ does not fix the order in which two word() calls
    // in one argument list would run.
    const int screenWidth = reader.word();
    const QSize screen(screenWidth, reader.word());
    const quint8 screenFlags = reader.byte();
    reader.take(2); // background colour and aspect ratio
    if (screen != target.size())
        return QStringLiteral("a screen of %1x%2 pixels").arg(screen.width()).arg(screen.height());
    Palette palette;
    if (screenFlags & 0x80) {
        if (!reader.has(3 * (2 << (screenFlags & 0x07))))
            return QStringLiteral("the global palette is cut short");
        palette = readPalette(reader, screenFlags);
    }

    while (reader.has(1)) {
        switch (reader.byte()) {
        case 0x21: { // extension
            if (!reader.has(1))
                return QStringLiteral("an extension is cut short");
            const quint8 label = reader.byte();
            // A graphic control extension may make a palette entry transparent. Every stored
            // picture fills its box and is drawn opaque, so such a picture could not be shown
            // as its file describes it.
            constexpr quint8 graphicControl = 0xf9;
            // Peeking leaves the position on the sub-block's length byte, where skipSubBlocks()
            // has to start; the flags are the byte after it.
            if (label == graphicControl && reader.has(2) && (reader.peek(1) & 0x01))
                return QStringLiteral("a transparent colour");
            if (!reader.skipSubBlocks())
                return QStringLiteral("an extension is cut short");
            break;
        }
        case 0x2c: { // image descriptor
            if (!reader.has(9))
                return QStringLiteral("the frame descriptor is cut short");
            const int left = reader.word();
            const int top = reader.word();
            const int width = reader.word();
            const QRect frame(left, top, width, reader.word());
            const quint8 frameFlags = reader.byte();
            // Together with the screen check above, this makes the frame exactly as large as the
            // target, which the sink relies on when it counts pixels by the target's size.
            if (frame != QRect(QPoint(0, 0), screen))
                return QStringLiteral("a frame that does not cover the picture");
            if (frameFlags & 0x80) {
                if (!reader.has(3 * (2 << (frameFlags & 0x07))))
                    return QStringLiteral("the frame's palette is cut short");
                // The frame's own palette replaces the global one.
                palette = readPalette(reader, frameFlags);
            }
            if (palette.isEmpty())
                return QStringLiteral("no palette");
            if (!reader.has(1))
                return QStringLiteral("the image data is missing");
            const int minimumCodeSize = reader.byte();
            // Done before the sink takes its first line pointer, since changing the colour table
            // can detach the image's data.
            if (target.format() == QImage::Format_Indexed8)
                target.setColorTable(palette);
            PixelSink sink(target, palette, frameFlags & 0x40);
            // Decoding ends with the first frame; whatever follows its image data is not read.
            return decodeImageData(reader, minimumCodeSize, sink);
        }
        case 0x3b:
            return QStringLiteral("no frame before the trailer");
        default:
            return QStringLiteral("an unknown block");
        }
    }
    return QStringLiteral("no frame");
}

} // namespace brelloq
