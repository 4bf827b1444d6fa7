// SPDX-License-Identifier: MIT
// The catalogue is the one reader of the picture index: the program, the drawing tool and the
// picture checks all go through it, so a row it takes wrongly is drawn or shown wrongly.

#include "picturecatalogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace brelloq;

// Checks PictureCatalogue from both ends: owner texts are parsed and written back, and index files
// written to a temporary folder are read in. Valid input is compared field by field. Bad owner
// texts must give an empty optional, while a faulty index must throw a PictureError whose message
// names the fault. The cases come from _data functions, and declaring Owner::Kind as a metatype
// lets it travel through their columns.
Q_DECLARE_METATYPE(Owner::Kind)

namespace {

// Tab-separated, with a comment line and a blank line that must yield no rows yet still count as
// lines.
const QByteArray goodIndex = "# owner\tfile\tformat\tsize\tshows\n"
                             "Image1(7)\timage1-07.jpg\tjpeg-progressive\t450x465\ta board\n"
                             "\n"
                             "Icon\ticon.ico\tico4\t32x32\tthe mark\n";

} // namespace

class PictureCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void ownerNamesTheirControl_data();
    void ownerNamesTheirControl();
    void ownerThatNamesNoControlIsRefused_data();
    void ownerThatNamesNoControlIsRefused();

    void readGivesTheRowsOfTheFile();
    void readNamesWhatIsWrong_data();
    void readNamesWhatIsWrong();

private:
    // Shared by the read tests, so each index file needs a name of its own in it.
    QTemporaryDir m_dir;
};

// An item of -1 stands for a control that is not an array and so has no index.
void PictureCatalogueTest::ownerNamesTheirControl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Owner::Kind>("kind");
    QTest::addColumn<int>("item");
    QTest::newRow("first board") << "Image1(0)" << Owner::Kind::Board << 0;
    QTest::newRow("two-digit board") << "Image1(52)" << Owner::Kind::Board << 52;
    QTest::newRow("phone") << "Image2(48)" << Owner::Kind::Phone << 48;
    QTest::newRow("card") << "Image3" << Owner::Kind::Card << -1;
    QTest::newRow("banner") << "Image4" << Owner::Kind::Banner << -1;
    QTest::newRow("icon") << "Icon" << Owner::Kind::Icon << -1;
}

void PictureCatalogueTest::ownerNamesTheirControl()
{
    QFETCH(QString, text);
    QFETCH(Owner::Kind, kind);
    QFETCH(int, item);
    // The optional must be checked before it is dereferenced below.
    const std::optional<Owner> owner = PictureCatalogue::parseOwner(text);
    QVERIFY(owner);
    QCOMPARE(owner->kind, kind);
    QCOMPARE(owner->item, item);
    // Array owners must also survive the way back: Image1(52) parses to Board and 52, and
    // ownerName has to give the same text again. Single controls have no item to write, so they
    // are left out.
    if (item >= 0)
        QCOMPARE(
            PictureCatalogue::ownerName(kind == Owner::Kind::Board ? "Image1" : "Image2", item),
            text);
}

// Each row strays from the accepted spelling in one way.
void PictureCatalogueTest::ownerThatNamesNoControlIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("array without item") << "Image1";
    QTest::newRow("empty item") << "Image2()";
    // If this were accepted beside Image1(7), one board could have two rows whose owner texts look
    // different.
    QTest::newRow("leading zero") << "Image1(07)";
    // Signs and spaces are listed because a general number conversion may accept them along with
    // the digits.
    QTest::newRow("signed item") << "Image1(+7)";
    QTest::newRow("negative item") << "Image2(-1)";
    QTest::newRow("spaced item") << "Image1( 7)";
    QTest::newRow("unclosed") << "Image1(7";
    QTest::newRow("trailing text") << "Image1(7)x";
    QTest::newRow("single control with item") << "Image3(0)";
    QTest::newRow("no such control") << "Image5";
    QTest::newRow("lower case") << "icon";
    QTest::newRow("trailing space") << "Image4 ";
}

void PictureCatalogueTest::ownerThatNamesNoControlIsRefused()
{
    QFETCH(QString, text);
    QVERIFY(!PictureCatalogue::parseOwner(text));
}

void PictureCatalogueTest::readGivesTheRowsOfTheFile()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("good.tsv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(goodIndex);
    // Closing flushes the buffered bytes; read opens the file by its path and would otherwise miss
    // them.
    file.close();

    const QList<PictureRow> rows = PictureCatalogue::read(path);
    // A failed QCOMPARE leaves the function, so the indexing below is reached only with two rows.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].owner, QStringLiteral("Image1(7)"));
    QCOMPARE(rows[0].file, QStringLiteral("image1-07.jpg"));
    QCOMPARE(rows[0].format, PictureFormat::JpegProgressive);
    QCOMPARE(rows[0].size, QSize(450, 465));
    QCOMPARE(rows[0].shows, QStringLiteral("a board"));
    QCOMPARE(rows[1].owner, QStringLiteral("Icon"));
    QCOMPARE(rows[1].format, PictureFormat::Ico4);
    QCOMPARE(rows[1].size, QSize(32, 32));
}

void PictureCatalogueTest::readNamesWhatIsWrong_data()
{
    QTest::addColumn<QByteArray>("text"); // empty: no file at all
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing file") << QByteArray() << "Cannot open the picture index";
    // The last column is left out, so this row has four.
    QTest::newRow("too few columns")
        << QByteArray("Image3\tcard.bmp\tbmp24\t10x10\n") << "line 1: expected 5 columns";
    QTest::newRow("unknown format") << goodIndex + "Image4\tbanner.png\tpng\t10x10\tx\n"
                                    << "line 5: unknown format \"png\"";
    // The text has the right shape; the zero height is what makes it invalid.
    QTest::newRow("bad size") << goodIndex + "Image4\tbanner.gif\tgif89a\t10x0\tx\n"
                              << "line 5: bad size \"10x0\"";
}

void PictureCatalogueTest::readNamesWhatIsWrong()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    QVERIFY(m_dir.isValid());
    // Naming the file after the data row keeps the cases apart, so no other case creates the file
    // that the first one needs to be missing.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".tsv");
    if (!text.isEmpty()) {
        // The file object ends with this block, which closes and flushes it before read opens the
        // path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    try {
        PictureCatalogue::read(path);
        // Reached only if read returns normally; QFAIL then records the failure and leaves the
        // function.
        QFAIL("read accepted a faulty index");
    } catch (const PictureError &error) {
        // Only a part of the message is compared, so it may hold more than the expected text.
        QVERIFY2(error.message().contains(expected), qPrintable(error.message()));
    }
}

QTEST_GUILESS_MAIN(PictureCatalogueTest)
#include "tst_picturecatalogue.moc"
