// SPDX-License-Identifier: MIT
// Every stored picture is checked against its index row with our own header reader, so that
// a picture in a format the window's decoders were not meant for cannot slip in.

#include "files.h"
#include "picturecatalogue.h"
#include "picturefixtures.h"
#include "pictureheaders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QtTest>

using brelloq::PictureFormat;
using brelloq::PictureRow;

namespace {

// Checks the stored pictures against the index in both directions: each row needs a matching file,
// and each picture file in the folder needs a row. initTestCase loads the rows into m_rows once,
// and the later tests and data functions work from that list. The header reader is itself tested
// on pictures from Qt's writers and on GIFs assembled byte by byte in makeGif. The last tests
// compare stored pictures with one another, allowing just two known pairs of equal photos.
QString picturePath(const QString &file)
{
    return QDir(QStringLiteral(PICTURES_DIR)).filePath(file);
}

// The smallest well-formed GIF block structure, with the details under test switchable.
QByteArray makeGif(const QByteArray &version, int paletteBits, bool transparent, bool interlaced,
                   int frames)
{
    QByteArray gif = "GIF" + version;
    // A screen of 1x1, low byte first. The length is passed explicitly here and below because the
    // data contains zero bytes, at which a plain C string would end.
    gif += QByteArray("\x01\x00\x01\x00", 4);
    // 0x80 announces the global palette, and the low three bits hold paletteBits - 1: for 7 bits
    // they are 6, which the reader turns back into 1 << 7 = 128 entries. So paletteBits must be 1
    // to 8.
    gif += static_cast<char>(0x80 | 0x70 | (paletteBits - 1));
    gif += QByteArray("\x00\x00", 2);
    gif += QByteArray(3 * (1 << paletteBits), '\x7f');
    for (int i = 0; i < frames; ++i) {
        // Graphic control extension with four data bytes; bit 0 of the first one is the
        // transparent flag.
        gif += QByteArray("\x21\xF9\x04", 3);
        gif += static_cast<char>(transparent ? 0x01 : 0x00);
        gif += QByteArray("\x00\x00\x00\x00", 4);
        // Image descriptor at 0,0 with size 1x1, so the frame covers the whole screen. The flags
        // byte added next completes its 10 bytes.
        gif += QByteArray("\x2C\x00\x00\x00\x00\x01\x00\x01\x00", 9);
        gif += static_cast<char>(interlaced ? 0x40 : 0x00);
        // Minimum code size 2, then one sub-block of two data bytes and the zero terminator.
        gif += QByteArray("\x02\x02\x44\x01\x00", 5);
    }
    // The semicolon is 0x3B, the trailer byte.
    gif += ';';
    return gif;
}

// The size of the small pictures that Qt's own writers make for the reader's checks.
constexpr QSize sampleSize(16, 16);

} // namespace

class PictureFormatsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fileMatchesItsIndexRow_data();
    void fileMatchesItsIndexRow();

    void folderHoldsNoPictureOutsideTheIndex();

    void jpegReaderTellsFrameTypeAndSampling_data();
    void jpegReaderTellsFrameTypeAndSampling();
    void gifReaderTellsPaletteTransparencyAndFrames_data();
    void gifReaderTellsPaletteTransparencyAndFrames();
    void bmpAndIcoReaderTellRowOrderAndDepth();

    void repeatedPhotosAreByteIdentical_data();
    void repeatedPhotosAreByteIdentical();
    void everyOtherTwoPicturesDiffer();

private:
    // Filled by initTestCase, which Qt Test runs before the data functions; the order is that of
    // the index.
    QList<PictureRow> m_rows;
};

// If this fails, Qt Test runs none of the other tests, so they can rely on the index being
// readable, its owners valid, and its owners and files unique.
void PictureFormatsTest::initTestCase()
{
    try {
        m_rows = brelloq::PictureCatalogue::read(picturePath(QStringLiteral("index.tsv")));
    } catch (const brelloq::PictureError &error) {
        // Turns the exception into a test failure that shows the catalogue's own message.
        QFAIL(qPrintable(error.message()));
    }
    QSet<QString> owners;
    QSet<QString> files;
    for (const PictureRow &row : m_rows) {
        QVERIFY2(brelloq::PictureCatalogue::parseOwner(row.owner), qPrintable(row.owner));
        // Owners also serve as data row names and lookup keys, so a duplicate would make both
        // ambiguous.
        QVERIFY2(!owners.contains(row.owner), qPrintable(row.owner));
        QVERIFY2(!files.contains(row.file), qPrintable(row.file));
        owners.insert(row.owner);
        files.insert(row.file);
    }
    // Adding or removing an index row means changing this number too.
    QCOMPARE(m_rows.size(), 105);
}

void PictureFormatsTest::fileMatchesItsIndexRow_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<PictureFormat>("format");
    QTest::addColumn<QSize>("size");
    for (const PictureRow &row : m_rows)
        QTest::newRow(qPrintable(row.owner)) << row.file << row.format << row.size;
}

void PictureFormatsTest::fileMatchesItsIndexRow()
{
    QFETCH(QString, file);
    QFETCH(PictureFormat, format);
    QFETCH(QSize, size);
    const QByteArray bytes = readFile(picturePath(file));
    // Tells a missing or empty file apart from one with wrong headers.
    QVERIFY2(!bytes.isEmpty(), qPrintable(file));
    const PictureHeaders h = readPictureHeaders(bytes);
    // Comes before the field checks, because after an error the fields may be defaults or only
    // partly filled.
    QVERIFY2(h.error.isEmpty(), qPrintable(h.error));
    QCOMPARE(h.size, size);

    switch (format) {
    // Both JPEG kinds share all checks except the frame marker.
    case PictureFormat::JpegProgressive:
    case PictureFormat::JpegBaseline: {
        QCOMPARE(h.container, Container::Jpeg);
        const bool progressive = format == PictureFormat::JpegProgressive;
        QVERIFY(h.jpeg.jfif);
        QCOMPARE(h.jpeg.frameCount, 1);
        QCOMPARE(h.jpeg.frameMarker, progressive ? 0xC2 : 0xC0);
        QCOMPARE(h.jpeg.precision, 8);
        QCOMPARE(h.jpeg.components, 3);
        // 0x11 for all three components means one sample each way, so the colour components are
        // stored at the same resolution as the brightness.
        QCOMPARE(h.jpeg.sampling, std::vector<int>({0x11, 0x11, 0x11}));
        break;
    }
    case PictureFormat::Gif89a:
        QCOMPARE(h.container, Container::Gif);
        QCOMPARE(h.gif.version, QByteArray("89a"));
        QVERIFY(h.gif.globalPalette);
        QCOMPARE(h.gif.globalPaletteSize, 128);
        QCOMPARE(h.gif.frames, 1);
        // A single opaque frame as large as the screen leaves no pixel to a background colour.
        QVERIFY(h.gif.framesCoverScreen);
        QVERIFY(!h.gif.anyTransparency);
        QVERIFY(!h.gif.anyInterlaced);
        QVERIFY(!h.gif.anyLocalPalette);
        break;
    case PictureFormat::Bmp24: {
        QCOMPARE(h.container, Container::Bmp);
        QCOMPARE(h.bmp.bitCount, 24);
        QCOMPARE(h.bmp.compression, 0);
        QVERIFY2(h.bmp.signedHeight > 0, "rows must be stored bottom-up");
        // BMP rows are padded to a multiple of 4 bytes: a width of 10 gives 30 bytes of colour and
        // (30 + 3) / 4 * 4 = 32 bytes stored.
        const qint64 rowBytes = (size.width() * 3 + 3) / 4 * 4;
        // Equality also rules out extra bytes behind the last row.
        QCOMPARE(bytes.size(), h.bmp.pixelOffset + rowBytes * size.height());
        QCOMPARE(h.bmp.declaredFileSize, qint64(bytes.size()));
        break;
    }
    case PictureFormat::Ico4:
        QCOMPARE(h.container, Container::Ico);
        QCOMPARE(h.ico.entries, 1);
        QCOMPARE(h.ico.entryColours, 16);
        QCOMPARE(h.ico.entryBitCount, 4);
        QCOMPARE(h.ico.dibBitCount, 4);
        QCOMPARE(h.ico.dibWidth, size.width());
        // The bitmap height covers the colour rows and the mask rows, so a 32x32 icon states 64.
        QCOMPARE(h.ico.dibHeight, 2 * size.height());
        break;
    }

    // The window decodes with Qt: the file must decode there too, at the same size.
    const QImage decoded = QImage::fromData(bytes);
    QVERIFY(!decoded.isNull());
    QCOMPARE(decoded.size(), size);
}

// The reverse of fileMatchesItsIndexRow, which would never open a file that has no row.
void PictureFormatsTest::folderHoldsNoPictureOutsideTheIndex()
{
    QSet<QString> listed;
    for (const PictureRow &row : m_rows)
        listed.insert(row.file);
    // Only picture extensions are listed, so index.tsv does not count as stray. PNG is among them
    // although no format checked above uses it, so that such a file is noticed.
    const QStringList present =
        QDir(QStringLiteral(PICTURES_DIR))
            .entryList({"*.jpg", "*.jpeg", "*.gif", "*.bmp", "*.ico", "*.png"}, QDir::Files);
    // Gathers the names first, so that one run reports all of them.
    QStringList stray;
    for (const QString &file : present) {
        if (!listed.contains(file))
            stray << file;
    }
    QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QLatin1Char(' '))));
}

void PictureFormatsTest::jpegReaderTellsFrameTypeAndSampling_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("frameMarker");
    // The high digit is the horizontal and the low digit the vertical factor: 0x22 means two luma
    // samples each way.
    QTest::addColumn<int>("lumaSampling");
    // Qt's writer always subsamples the chroma: exactly what the stored boards must not do.
    QTest::newRow("qt baseline") << PictureFixtures::jpeg(sampleSize, false) << 0xC0 << 0x22;
    QTest::newRow("qt progressive") << PictureFixtures::jpeg(sampleSize, true) << 0xC2 << 0x22;
}

// Shows that the reader can report something other than what the stored boards must have; a reader
// that always answered 0x11 would fail here.
void PictureFormatsTest::jpegReaderTellsFrameTypeAndSampling()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, frameMarker);
    QFETCH(int, lumaSampling);
    const PictureHeaders h = readPictureHeaders(bytes);
    QVERIFY2(h.error.isEmpty(), qPrintable(h.error));
    QCOMPARE(h.container, Container::Jpeg);
    QCOMPARE(h.jpeg.frameMarker, frameMarker);
    QCOMPARE(h.jpeg.components, 3);
    QCOMPARE(h.jpeg.sampling.at(0), lumaSampling);
    QCOMPARE(h.size, QSize(16, 16));
}

void PictureFormatsTest::gifReaderTellsPaletteTransparencyAndFrames_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<int>("paletteSize");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("interlaced");
    QTest::addColumn<int>("frames");
    QTest::newRow("plain 89a") << makeGif("89a", 7, false, false, 1) << QByteArray("89a") << 128
                               << false << false << 1;
    // Four palette bits give 1 << 4 = 16 entries.
    QTest::newRow("87a, 16 colours")
        << makeGif("87a", 4, false, false, 1) << QByteArray("87a") << 16 << false << false << 1;
    QTest::newRow("transparent") << makeGif("89a", 7, true, false, 1) << QByteArray("89a") << 128
                                 << true << false << 1;
    QTest::newRow("interlaced") << makeGif("89a", 7, false, true, 1) << QByteArray("89a") << 128
                                << false << true << 1;
    QTest::newRow("two frames") << makeGif("89a", 7, false, false, 2) << QByteArray("89a") << 128
                                << false << false << 2;
}

// Each case changes one detail of makeGif and must change only the matching field. The final check
// drops the last four bytes, 44 01 00 3B: the sub-block then promises two bytes that are not
// there, skipSubBlocks returns false and the reader reports an error.
void PictureFormatsTest::gifReaderTellsPaletteTransparencyAndFrames()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, version);
    QFETCH(int, paletteSize);
    QFETCH(bool, transparent);
    QFETCH(bool, interlaced);
    QFETCH(int, frames);
    const PictureHeaders h = readPictureHeaders(bytes);
    QVERIFY2(h.error.isEmpty(), qPrintable(h.error));
    QCOMPARE(h.container, Container::Gif);
    QCOMPARE(h.gif.version, version);
    QCOMPARE(h.gif.globalPaletteSize, paletteSize);
    QCOMPARE(h.gif.anyTransparency, transparent);
    QCOMPARE(h.gif.anyInterlaced, interlaced);
    QCOMPARE(h.gif.frames, frames);
    QVERIFY(h.gif.trailer);
    // Cut short, the block structure no longer ends properly.
    QVERIFY(!readPictureHeaders(bytes.left(bytes.size() - 4)).error.isEmpty());
}

void PictureFormatsTest::bmpAndIcoReaderTellRowOrderAndDepth()
{
    QByteArray bmp = PictureFixtures::bmp(sampleSize);
    PictureHeaders h = readPictureHeaders(bmp);
    QCOMPARE(h.container, Container::Bmp);
    QCOMPARE(h.bmp.bitCount, 24);
    QVERIFY(h.bmp.signedHeight > 0);
    // The same header with a negative height describes top-down rows.
    const qint32 topDown = -16;
    // Overwrites the four height bytes of the info header, the field that readBmp takes from
    // offset 22. On a little-endian machine -16 is stored as F0 FF FF FF.
    bmp.replace(22, 4, QByteArray(reinterpret_cast<const char *>(&topDown), 4));
    h = readPictureHeaders(bmp);
    QCOMPARE(h.bmp.signedHeight, qint64(-16));
    // The size stays positive, so the row order has to be checked through signedHeight.
    QCOMPARE(h.size, QSize(16, 16));

    // Qt writes icons with 32 bits a pixel, which a 16-colour icon must not have.
    const PictureHeaders ico = readPictureHeaders(PictureFixtures::ico(sampleSize));
    QVERIFY2(ico.error.isEmpty(), qPrintable(ico.error));
    QCOMPARE(ico.container, Container::Ico);
    QCOMPARE(ico.ico.entries, 1);
    QCOMPARE(ico.size, QSize(16, 16));
    // Read from the bitmap header inside the icon, not from the directory entry.
    QCOMPARE(ico.ico.dibBitCount, 32);
}

void PictureFormatsTest::repeatedPhotosAreByteIdentical_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("11 and 13") << "Image2(11)"
                               << "Image2(13)";
    QTest::newRow("37 and 38") << "Image2(37)"
                               << "Image2(38)";
}

void PictureFormatsTest::repeatedPhotosAreByteIdentical()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Looks the file up by owner, so the test does not depend on how files are named. An owner not
    // in the index gives an empty name.
    const auto fileOf = [&](const QString &owner) {
        for (const PictureRow &row : m_rows) {
            if (row.owner == owner)
                return row.file;
        }
        return QString();
    };
    const QByteArray a = readFile(picturePath(fileOf(first)));
    // Without this, two empty results would pass as identical. The second needs no check of its
    // own, since empty bytes cannot equal a non-empty first file.
    QVERIFY(!a.isEmpty());
    QVERIFY2(readFile(picturePath(fileOf(second))) == a, "the two files differ");
}

void PictureFormatsTest::everyOtherTwoPicturesDiffer()
{
    // Each key joins two owners in index order. The loops below build it the same way, so
    // Image2(11) has to come before Image2(13) in the index for the pair to be skipped.
    const QSet<QString> repeats{"Image2(11)|Image2(13)", "Image2(37)|Image2(38)"};
    struct Loaded
    {
        QString owner;
        QByteArray bytes;
        QImage pixels;
    };
    std::vector<Loaded> loaded;
    for (const PictureRow &row : m_rows) {
        const QByteArray bytes = readFile(picturePath(row.file));
        // One common pixel format lets palette pictures and full-colour ones be compared by what
        // they show.
        loaded.push_back(
            {row.owner, bytes, QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32)});
    }
    QStringList alike;
    for (size_t i = 0; i < loaded.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a picture with itself: 105
        // rows make 105 * 104 / 2 = 5460 pairs.
        for (size_t j = i + 1; j < loaded.size(); ++j) {
            if (repeats.contains(loaded[i].owner + QLatin1Char('|') + loaded[j].owner))
                continue;
            // The pixel comparison also finds the same picture saved twice with different
            // encodings, where the bytes differ.
            if (loaded[i].bytes == loaded[j].bytes || loaded[i].pixels == loaded[j].pixels)
                alike << loaded[i].owner + QStringLiteral(" = ") + loaded[j].owner;
        }
    }
    QVERIFY2(alike.isEmpty(), qPrintable(alike.join(QStringLiteral(", "))));
}

// No GUI application is created; QImage can decode without one.
QTEST_GUILESS_MAIN(PictureFormatsTest)
#include "tst_pictureformats.moc"
