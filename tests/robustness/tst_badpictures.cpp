// SPDX-License-Identifier: MIT
// Damaged stored pictures must stop the start with a PictureError that names the picture,
// never crash, hang or be shown half-decoded.
#include "picturefixtures.h"
#include "picturestore.h"

#include <QTest>

using namespace brelloq;

namespace {

constexpr QSize fixtureSize(48, 32);
// Each side still fits the 16-bit size fields of a GIF, which end at 65535. The product is
// 3,600,000,000 pixels, more than a signed 32-bit number holds and over 14 GB at four bytes a
// pixel.
constexpr QSize hugeSize(60000, 60000);

// One intact picture with what its index row has to say about it. The two pointers refer to string
// literals, so copies of the struct can share them.
struct Fixture
{
    const char *name;
    PictureFormat format;
    const char *extension;
    QByteArray bytes;
};

// The pictures are encoded anew on each call, so a test can cut or change its bytes without
// touching another's.
QList<Fixture> validFixtures()
{
    return {
        {"progressive JPEG", PictureFormat::JpegProgressive, "jpg",
         PictureFixtures::jpeg(fixtureSize, true)},
        {"baseline JPEG", PictureFormat::JpegBaseline, "jpg",
         PictureFixtures::jpeg(fixtureSize, false)},
        {"GIF", PictureFormat::Gif89a, "gif", PictureFixtures::gif(fixtureSize)},
        {"BMP", PictureFormat::Bmp24, "bmp", PictureFixtures::bmp(fixtureSize)},
        {"ICO", PictureFormat::Ico4, "ico", PictureFixtures::ico(fixtureSize)},
    };
}

// Every case gets an owner and a file name of its own, so that a message naming some other
// picture cannot pass.
PictureRow rowFor(int item, PictureFormat format, const char *extension, QSize size)
{
    // Item 17 as a GIF becomes owner "Image1(17)" and file "damaged-17.gif". The number is filled
    // in first and the extension second, in the order of the place markers.
    return {QStringLiteral("Image1(%1)").arg(item),
            QStringLiteral("damaged-%1.%2").arg(item).arg(QLatin1String(extension)), format, size,
            QStringLiteral("a test picture")};
}

// The message of the refusal, or an empty string if the picture was accepted.
QString refusal(const PictureRow &row, const QByteArray &bytes)
{
    // Only a PictureError counts as a refusal. Any other exception passes through and fails the
    // test, since the store is meant to report damage in this one way.
    try {
        PictureStore::decodeOne(row, bytes);
        return {};
    } catch (const PictureError &error) {
        return error.message();
    }
}

} // namespace

// Both types appear as columns of the data tables below, which needs them declared to Qt's meta
// type system.
Q_DECLARE_METATYPE(PictureRow)
Q_DECLARE_METATYPE(PictureStore::Decoding)

class BadPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    // Without this the refusals below could come from fixtures that no decoder reads.
    void theIntactFixturesDecode()
    {
        int item = 0;
        for (const Fixture &fixture : validFixtures()) {
            const PictureRow row = rowFor(item++, fixture.format, fixture.extension, fixtureSize);
            // decodeOne reports failure by throwing, so a fixture it refuses ends the test here,
            // before the size is compared.
            const QImage image = PictureStore::decodeOne(row, fixture.bytes);
            QCOMPARE(image.size(), fixtureSize);
        }
    }

    void aDamagedPictureIsRefusedByName_data()
    {
        QTest::addColumn<PictureRow>("row");
        QTest::addColumn<QByteArray>("bytes");

        // The lambda holds the counter by reference, so it runs on across all the calls: five
        // fixtures with six cases each and five more cases take the items 10 to 44.
        int item = 10;
        const auto add = [&item](const QString &name, PictureFormat format, const char *extension,
                                 QSize rowSize, const QByteArray &bytes) {
            QTest::newRow(qPrintable(name)) << rowFor(item++, format, extension, rowSize) << bytes;
        };

        for (const Fixture &fixture : validFixtures()) {
            const QString kind = QLatin1String(fixture.name);
            const QByteArray &whole = fixture.bytes;
            // Twenty bytes end early in every format. In a BMP the width starts at byte 18, so
            // only half of it is left; in a GIF the cut falls inside the palette.
            add(kind + " cut inside its header", fixture.format, fixture.extension, fixtureSize,
                whole.left(20));
            add(kind + " cut to half", fixture.format, fixture.extension, fixtureSize,
                whole.left(whole.size() / 2));
            // The hardest cut to notice: the header is whole and most of the picture is there, so
            // a decoder may return an image with its last part unfilled.
            add(kind + " without its last quarter", fixture.format, fixture.extension, fixtureSize,
                whole.left(whole.size() * 3 / 4));
            add(kind + " empty", fixture.format, fixture.extension, fixtureSize, {});
            // The bytes are intact here and only the row is wrong, 450x465 against a picture of
            // 48x32. Decoding without an error is therefore not enough to be accepted.
            add(kind + " of another size than its row", fixture.format, fixture.extension,
                QSize(450, 465), whole);
            // A sound PNG of the right size, which Qt could well decode. It has to be refused
            // because its format is not the one the row names.
            add(kind + " holding PNG bytes", fixture.format, fixture.extension, fixtureSize,
                PictureFixtures::png(fixtureSize));
        }

        // Only the size fields are rewritten; the pixel data is still that of the small picture.
        // In these first two cases the claim also contradicts the row.
        const QByteArray hugeBmp =
            PictureFixtures::withBmpHeaderSize(PictureFixtures::bmp(fixtureSize), hugeSize);
        const QByteArray hugeGif =
            PictureFixtures::withGifHeaderSize(PictureFixtures::gif(fixtureSize), hugeSize);
        add("BMP header claiming 60000x60000", PictureFormat::Bmp24, "bmp", QSize(450, 465),
            hugeBmp);
        add("GIF header claiming 60000x60000", PictureFormat::Gif89a, "gif", QSize(450, 465),
            hugeGif);
        // Even a row that agrees with the huge claim must not lead to a decode of it.
        add("BMP header and row claiming 60000x60000", PictureFormat::Bmp24, "bmp", hugeSize,
            hugeBmp);
        add("GIF header and row claiming 60000x60000", PictureFormat::Gif89a, "gif", hugeSize,
            hugeGif);
        // Here both formats are ones the store knows, so the bytes must be checked against the
        // format of their own row and not against a list of known formats.
        add("JPEG bytes in a GIF row", PictureFormat::Gif89a, "gif", fixtureSize,
            PictureFixtures::jpeg(fixtureSize, false));
    }
    void aDamagedPictureIsRefusedByName()
    {
        QFETCH(PictureRow, row);
        QFETCH(QByteArray, bytes);
        const QString message = refusal(row, bytes);
        QVERIFY2(!message.isEmpty(), qPrintable(row.file + QStringLiteral(": refused")));
        // The owner and the file are both required, as one leads to the control and the other to
        // the picture on disk.
        QVERIFY2(message.contains(row.owner), qPrintable(message));
        QVERIFY2(message.contains(row.file), qPrintable(message));
    }

    // The same body runs once in each mode, so the order in which pictures finish decoding must
    // not decide which one is reported.
    void theStoreNamesTheFirstBadPictureInIndexOrder_data()
    {
        QTest::addColumn<PictureStore::Decoding>("decoding");
        QTest::newRow("parallel") << PictureStore::Decoding::Parallel;
        QTest::newRow("one after another") << PictureStore::Decoding::OneAfterAnother;
    }
    void theStoreNamesTheFirstBadPictureInIndexOrder()
    {
        QFETCH(PictureStore::Decoding, decoding);
        const QList<Fixture> fixtures = validFixtures();
        QList<PictureRow> rows;
        QHash<QString, QByteArray> bytes;
        // The five formats take turns, eight pictures each. Item 17 is then a GIF (17 % 5 = 2) and
        // item 31 a baseline JPEG (31 % 5 = 1).
        for (int item = 0; item < 40; ++item) {
            const Fixture &fixture = fixtures[item % fixtures.size()];
            rows.append(rowFor(item, fixture.format, fixture.extension, fixtureSize));
            bytes.insert(rows.last().file, fixture.bytes);
        }
        // Two bad pictures: the later one is small and so likely to fail first in parallel.
        bytes[rows[17].file] = bytes[rows[17].file].left(20);
        // An empty picture needs no decoding at all to be refused, which makes it the likelier one
        // to be found first.
        bytes[rows[31].file] = QByteArray();
        try {
            // The lambda refers to the local table, which is not changed again before decode ends.
            // value() only looks up and inserts nothing, unlike the [] used above.
            PictureStore::decode(
                rows, [&bytes](const PictureRow &row) { return bytes.value(row.file); }, decoding);
            QFAIL("a store with two bad pictures was accepted");
        } catch (const PictureError &error) {
            // The message must name item 17, the earlier of the two in the index, even if item 31
            // failed sooner.
            QVERIFY2(error.message().contains(rows[17].owner), qPrintable(error.message()));
            QVERIFY2(error.message().contains(rows[17].file), qPrintable(error.message()));
        }
    }
};

QTEST_GUILESS_MAIN(BadPicturesTest)
#include "tst_badpictures.moc"
