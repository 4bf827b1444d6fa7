// SPDX-License-Identifier: MIT
// The program's own GIF decoder against Qt's reader: every stored GIF and the hand-coded
// fixtures decode to the same pixels, in both formats the window keeps; what it cannot show as
// the file describes it is refused.
#include "gifdecoder.h"
#include "picturecatalogue.h"
#include "picturefixtures.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <cstring>

using namespace brelloq;

class GifDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesAsQtsReaderDoes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");

        const QDir folder(QStringLiteral(PICTURES_DIR));
        for (const PictureRow &row :
             PictureCatalogue::read(folder.filePath(QStringLiteral("index.tsv")))) {
            if (row.format != PictureFormat::Gif89a)
                continue;
            QFile file(folder.filePath(row.file));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(row.file));
            QTest::newRow(qPrintable(row.file)) << file.readAll() << row.size;
        }
        // Odd widths give indexed rows padding. (Qt's reader misplaces the rows of an interlaced
        // frame of three or four rows; interlacedRowsComeInTheirPasses covers those.)
        for (const QSize size : {QSize(48, 32), QSize(37, 23), QSize(6, 5), QSize(9, 1)}) {
            const QString name =
                QStringLiteral("fixture %1x%2").arg(size.width()).arg(size.height());
            const QByteArray plain = PictureFixtures::gif(size);
            QTest::newRow(qPrintable(name)) << plain << size;
            QTest::newRow(qPrintable(name + QStringLiteral(" interlaced")))
                << PictureFixtures::withGifFrameFlags(plain, 0x40) << size;
        }
    }
    void decodesAsQtsReaderDoes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        const QImage expected =
            QImage::fromData(bytes, "gif").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(expected.size(), size);
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_Indexed8}) {
            QImage target(size, format);
            const uchar *pixels = target.constBits();
            const QString error = decodeGif(bytes, target);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // Decoded where the target's pixels already were, not into a buffer of its own.
            QCOMPARE(target.constBits(), pixels);
            QCOMPARE(target.convertToFormat(QImage::Format_RGB32), expected);
        }
    }

    // The rows of an interlaced frame arrive in four passes: every eighth row from row 0, every
    // eighth from row 4, every fourth from row 2, every second from row 1.
    void interlacedRowsComeInTheirPasses_data()
    {
        QTest::addColumn<QList<int>>("rowOfEachDataRow");
        QTest::newRow("3 rows") << QList<int>{0, 2, 1};
        QTest::newRow("4 rows") << QList<int>{0, 2, 1, 3};
        QTest::newRow("8 rows") << QList<int>{0, 4, 2, 6, 1, 3, 5, 7};
        QTest::newRow("13 rows") << QList<int>{0, 8, 4, 12, 2, 6, 10, 1, 3, 5, 7, 9, 11};
    }
    void interlacedRowsComeInTheirPasses()
    {
        QFETCH(QList<int>, rowOfEachDataRow);
        const QSize size(6, int(rowOfEachDataRow.size()));
        const QByteArray plain = PictureFixtures::gif(size);
        const QImage dataRows =
            QImage::fromData(plain, "gif").convertToFormat(QImage::Format_RGB32);
        QImage decoded(size, QImage::Format_RGB32);
        const QString error = decodeGif(PictureFixtures::withGifFrameFlags(plain, 0x40), decoded);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (int dataRow = 0; dataRow < size.height(); ++dataRow) {
            const int row = rowOfEachDataRow[dataRow];
            QVERIFY2(std::memcmp(decoded.constScanLine(row), dataRows.constScanLine(dataRow),
                                 size_t(size.width()) * 4) == 0,
                     qPrintable(QStringLiteral("data row %1 on row %2").arg(dataRow).arg(row)));
        }
        // No two rows are alike, so a row in the wrong place shows.
        for (int row = 1; row < size.height(); ++row)
            QVERIFY(std::memcmp(dataRows.constScanLine(0), dataRows.constScanLine(row),
                                size_t(size.width()) * 4) != 0);
    }

    void refusesWhatItCannotShow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");

        const QSize size(48, 32);
        const QByteArray gif = PictureFixtures::gif(size);
        QTest::newRow("a transparent colour")
            << PictureFixtures::withGifTransparentColour(gif) << "transparent colour";
        QTest::newRow("a frame smaller than the picture")
            << PictureFixtures::withGifFrameSize(gif, QSize(48, 31)) << "does not cover";
        QTest::newRow("pixels beyond a two-colour palette")
            << PictureFixtures::withTwoColourGifPalette(gif) << "outside the palette";
        // Data for half the rows under a header for all of them: Qt's reader fills the rest.
        QTest::newRow("half the pixels")
            << PictureFixtures::withGifHeaderSize(PictureFixtures::gif(QSize(48, 16)), size)
            << "lacks 768 of its pixels";
        QTest::newRow("the image data cut") << gif.left(gif.size() - 40) << "cut short";
        QTest::newRow("a screen of another size")
            << PictureFixtures::withGifHeaderSize(gif, QSize(48, 40)) << "a screen of 48x40";
        QTest::newRow("JPEG bytes") << PictureFixtures::jpeg(size, false) << "no GIF header";
        QTest::newRow("no frame") << gif.left(25) + QByteArray(1, '\x3b') << "no frame";
    }
    void refusesWhatItCannotShow()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QImage target(QSize(48, 32), QImage::Format_RGB32);
        const QString error = decodeGif(bytes, target);
        QVERIFY2(error.contains(reason), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(GifDecoderTest)
#include "tst_gifdecoder.moc"
