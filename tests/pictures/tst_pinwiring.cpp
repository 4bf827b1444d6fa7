// SPDX-License-Identifier: MIT
// The wiring drawn on each Sagem board must read unambiguously: a wire that runs over another
// pad's ring, or crosses another wire, sends the technician's lead to the wrong pad.

#include "picturecatalogue.h"
#include "pinlabels.h"
#include "sagemboards.h"
#include "sagemtable.h"

#include <QLineF>
#include <QtTest>
#include <vector>

using namespace picturedraw;

namespace {

// Checks the wiring drawing of each Sagem board in the picture index as plain geometry.
// wiring_data turns the index into one test row per board, fetchLabels turns the current row into
// placed labels through sagemPinLabels, and the tests compare those labels pairwise or by pin
// name. A wire is modelled as a straight segment from the label's line start to its pad. The
// labels are computed afresh for every test, so the tests share no state beyond the row.
double distanceToSegment(QPointF point, const QLineF &segment)
{
    const QPointF along = segment.p2() - segment.p1();
    const double lengthSquared = QPointF::dotProduct(along, along);
    const double t =
        lengthSquared > 0
            ? std::clamp(QPointF::dotProduct(point - segment.p1(), along) / lengthSquared, 0.0, 1.0)
            : 0.0;
    return QLineF(point, segment.p1() + t * along).length();
}

QLineF wireOf(const PlacedPinLabel &label)
{
    return {label.lineStart, label.pad};
}

QString pinOf(const PlacedPinLabel &label)
{
    return QString::fromLatin1(label.label.pin);
}

} // namespace

class PinWiringTest : public QObject
{
    Q_OBJECT

private slots:
    void wiresKeepClearOfOtherRings();
    // Qt Test pairs a slot with its data function by the _data suffix, so the two names must
    // change together.
    void wiresKeepClearOfOtherRings_data() { wiring_data(); }
    void wiresDoNotCross();
    void wiresDoNotCross_data() { wiring_data(); }
    void labelsStayApartInsidePicture();
    void labelsStayApartInsidePicture_data() { wiring_data(); }
    void usualFourPinsAreWired();
    void usualFourPinsAreWired_data() { wiring_data(); }

private:
    static void wiring_data();
    static std::vector<PlacedPinLabel> fetchLabels(QSize *pictureSize = nullptr);
};

// One row for every Sagem board of the committed index, at the index's own picture size.
void PinWiringTest::wiring_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QSize>("size");
    QList<brelloq::PictureRow> rows;
    try {
        rows = brelloq::PictureCatalogue::read(QStringLiteral(PICTURES_DIR "/index.tsv"));
    } catch (const brelloq::PictureError &error) {
        // QFAIL reports the reader's own message and leaves the function, so no exception escapes
        // into Qt Test.
        QFAIL(qPrintable(error.message()));
    }
    int boards = 0;
    for (const brelloq::PictureRow &row : rows) {
        if (findSagemBoardRow(row.owner)) {
            // The values must follow the order and types of the columns above, owner then size,
            // because fetchLabels fetches them by name and type.
            QTest::newRow(qPrintable(row.owner)) << row.owner << row.size;
            ++boards;
        }
    }
    QVERIFY2(boards > 0, "the index holds no Sagem board");
}

std::vector<PlacedPinLabel> PinWiringTest::fetchLabels(QSize *pictureSize)
{
    // QFETCH reads the current data row, so this helper works only while a test function is
    // running.
    QFETCH(QString, owner);
    QFETCH(QSize, size);
    if (pictureSize)
        *pictureSize = size;
    // The lookup can be dereferenced because wiring_data adds a row only for an owner that
    // findSagemBoardRow finds.
    return sagemPinLabels(*findSagemBoardRow(owner), size);
}

void PinWiringTest::wiresKeepClearOfOtherRings()
{
    using namespace pinLabelArt;
    // A wire's dark edge and a ring's dark edge may touch, never overlap.
    const double clearance = ringRadius + wireWidth;
    const std::vector<PlacedPinLabel> labels = fetchLabels();
    for (const PlacedPinLabel &wire : labels) {
        for (const PlacedPinLabel &other : labels) {
            // Compared by address, not by pin: a wire ends on its own pad, at distance 0, and
            // would otherwise fail. The other pairs are tried both ways round, since wire A near
            // pad B says nothing about wire B near pad A.
            if (&wire == &other)
                continue;
            const double distance = distanceToSegment(other.pad, wireOf(wire));
            QVERIFY2(distance >= clearance,
                     qPrintable(QStringLiteral("the %1 wire passes %2 px from the %3 pad")
                                    .arg(pinOf(wire))
                                    .arg(distance, 0, 'f', 1)
                                    .arg(pinOf(other))));
        }
    }
}

void PinWiringTest::wiresDoNotCross()
{
    const std::vector<PlacedPinLabel> labels = fetchLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            // BoundedIntersection means the segments meet within both their lengths; wires that
            // would meet only if prolonged pass.
            QVERIFY2(wireOf(labels[i]).intersects(wireOf(labels[j])) != QLineF::BoundedIntersection,
                     qPrintable(QStringLiteral("the %1 and %2 wires cross")
                                    .arg(pinOf(labels[i]), pinOf(labels[j]))));
        }
    }
}

void PinWiringTest::labelsStayApartInsidePicture()
{
    QSize size;
    const std::vector<PlacedPinLabel> labels = fetchLabels(&size);
    const QRectF picture(QPointF(0, 0), size);
    for (size_t i = 0; i < labels.size(); ++i) {
        QVERIFY2(picture.contains(labels[i].box),
                 qPrintable(pinOf(labels[i]) + QStringLiteral(" label leaves the picture")));
        for (size_t j = i + 1; j < labels.size(); ++j) {
            // Boxes that merely share an edge do not intersect in QRectF's terms, so they pass.
            QVERIFY2(!labels[i].box.intersects(labels[j].box),
                     qPrintable(QStringLiteral("the %1 and %2 labels overlap")
                                    .arg(pinOf(labels[i]), pinOf(labels[j]))));
        }
    }
}

// Pads are placed where the board has room; a board too crowded for one would lose its label.
void PinWiringTest::usualFourPinsAreWired()
{
    QStringList pins;
    for (const PlacedPinLabel &label : fetchLabels())
        pins << pinOf(label);
    for (const char *pin : {"DB9.2", "DB9.3", "DB9.7", "DB9.8"})
        QVERIFY2(pins.count(QLatin1String(pin)) == 1,
                 qPrintable(QStringLiteral("%1 among %2").arg(pin, pins.join(u' '))));
}

QTEST_GUILESS_MAIN(PinWiringTest)
#include "tst_pinwiring.moc"
