// SPDX-License-Identifier: MIT
#include "sagemboards.h"

#include "boardart.h"
#include "drawfonts.h"
#include "sagemtable.h"
#include "seededrandom.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Draws a Sagem board with labelled service wires soldered to it. generateBoard first works out
// the whole layout in board coordinates, from random numbers seeded by the row's owner, and
// records which pad each wire ends on. drawSagemBoard then paints the housing if there is one, the
// board, and the labels with their lines, in that order, since each covers part of what lies
// beneath. The label sizes here also fix the margins that generateBoard leaves on both sides of
// the board.
const QColor background(212, 212, 212);
const QColor noteRed(210, 0, 0);
constexpr double labelWidth = 76;
constexpr double labelHeight = 34;
constexpr double labelMargin = 10;

struct PinLabel
{
    const char *pin;
    const char *wire; // empty: a one-line label
    QColor line;
};

// The wire colours are those of the service cable's connector pins.
const std::vector<PinLabel> &usualPins()
{
    // The order matters: wiredPad is matched to this list by position, so both must change
    // together.
    static const std::vector<PinLabel> pins{
        {"DB9.2", "White", QColor(250, 250, 250)},
        {"DB9.3", "Green", QColor(0, 168, 40)},
        {"DB9.7", "Yellow", QColor(250, 214, 0)},
        {"DB9.8", "Brown", QColor(140, 72, 20)},
    };
    return pins;
}

// Added after the usual pins for rows that ask for them. GND has no wire name, so its label has a
// single line.
const std::vector<PinLabel> &serialPins()
{
    static const std::vector<PinLabel> pins{
        {"DB9.9", "Rx", QColor(0, 80, 240)},
        {"DB9.1", "Tx", QColor(224, 0, 0)},
        {"GND", "", QColor(250, 250, 250)},
    };
    return pins;
}

// Printed on the module board, numbered as its print numbers them; the usual four pins go to
// the pads named in wiredPad.
const std::vector<const char *> &modulePadNames()
{
    static const std::vector<const char *> names{"VBAT", "GND", "TDI", "TDO",
                                                 "TCK",  "TMS", "RST", "VIO"};
    return names;
}
// Indices count from 0 while the print counts from 1: the first entry, 3, is the pad printed "4
// TDO".
constexpr int wiredPad[] = {3, 2, 4, 5}; // DB9.2 TDO, DB9.3 TDI, DB9.7 TCK, DB9.8 TMS

struct Wired
{
    PinLabel label;
    QPointF pad; // board coordinates
};

struct SagemBoard
{
    BoardLayout layout;
    QRectF place; // where the board sits in the picture
    std::vector<Wired> wires;
};

// Close-ups of part of a board. They get larger parts and a plain rectangular crop instead of a
// board outline.
bool isAreaView(SagemView view)
{
    return view == SagemView::JoystickArea || view == SagemView::ConnectorAndShieldArea ||
           view == SagemView::BoardArea;
}

// Lays out a navigation pad with two keys on each side of it, then four rows of three keys down to
// 14 above the bottom edge. The top lies at 0.46 to 0.5 of the height, which leaves the upper part
// for wire pads.
void addKeypad(BoardPlacer &placer, const BoardLayout &layout, SeededRandom &random)
{
    const double w = layout.size.width();
    const double h = layout.size.height();
    const double key = random.range(28, 33);
    const double nav = random.range(54, 62);
    const double top = h * random.real(0.46, 0.5);
    const auto keyAt = [&](double x, double y, double size, PartKind kind = PartKind::KeyPad) {
        placer.add({kind, QRectF(x - size / 2, y - size / 2, size, size), {}, {}}, 2);
    };
    keyAt(w / 2, top + nav / 2, nav, PartKind::NavPad);
    keyAt(w * 0.17, top + 10, key * 0.8);
    keyAt(w * 0.83, top + 10, key * 0.8);
    keyAt(w * 0.17, top + nav - 6, key * 0.8);
    keyAt(w * 0.83, top + nav - 6, key * 0.8);
    const double gridTop = top + nav + key * 0.75;
    // With a height of 400, top 184, nav 56 and key 30, the grid starts at 262.5 and the step is
    // (386 - 262.5) / 4, about 30.9. Keys are then cut to about 26.9, which keeps 4 free between
    // rows.
    const double rowStep = (h - 14 - gridTop) / 4;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column)
            keyAt(w * (0.22 + 0.28 * column), gridTop + rowStep * (row + 0.5),
                  std::min(key, rowStep - 4));
    }
}

QRectF padRect(QPointF centre, double radius)
{
    return {centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)};
}

// Wire pads go where the board has room, in the zone that the view keeps free of keys.
std::vector<QPointF> placeWirePads(BoardPlacer &placer, SeededRandom &random, const QRectF &zone,
                                   int count, double radius)
{
    std::vector<QPointF> pads;
    // The limit ends the search when the zone is too full, so fewer pads than asked for may come
    // back. The caller pairs labels with the pads it gets, in order, and the last labels are then
    // left out.
    for (int attempt = 0; attempt < 2000 && static_cast<int>(pads.size()) < count; ++attempt) {
        const QPointF at(random.real(zone.left(), zone.right()),
                         random.real(zone.top(), zone.bottom()));
        const QRectF rect = padRect(at, radius);
        if (!placer.isFree(rect, 3))
            continue;
        // Neighbouring wire pads far enough apart for the lines to stay apart.
        // and at different heights, since each line runs out sideways to its label.
        const bool crowded = std::any_of(pads.begin(), pads.end(), [&](QPointF other) {
            // Pads at (50, 40) and (80, 50) are about 32 apart but differ by only 10 in height, so
            // the second is refused. Seven wires therefore need a zone at least 6 * 16 = 96 high.
            return QLineF(other, at).length() < 22 || std::abs(other.y() - at.y()) < 16;
        });
        if (crowded)
            continue;
        placer.add({PartKind::TestPad, rect, {}, {}}, 4);
        pads.push_back(at);
    }
    return pads;
}

// Adds the chips, one crystal and 5 to 9 test pads that the views share. Sizes grow with the
// scale: at 2.3 a chip side of 14 to 26 becomes about 32 to 60.
void addCommonParts(BoardPlacer &placer, SeededRandom &random, const QRectF &zone, double scale,
                    int chips)
{
    for (int i = 0; i < chips; ++i) {
        const double side = random.range(14, 26) * scale;
        placer.place(random, random.chance(50) ? PartKind::QuadChip : PartKind::BgaChip,
                     {side, side * random.real(0.8, 1.25)}, 3 * scale, zone);
    }
    placer.place(random, PartKind::Crystal, QSizeF(8, 4.5) * scale, 2, zone);
    // The count is drawn once, when the loop starts, and not again on each pass.
    for (int i = random.range(5, 9); i > 0; --i)
        placer.place(random, PartKind::TestPad, QSizeF(4.6, 4.6) * scale, 2 * scale, zone);
}

SagemBoard generateBoard(const SagemBoardRow &row, QSize pictureSize)
{
    // One stream feeds the whole layout, so adding, removing or moving a random call changes
    // everything chosen after it, and the picture with it. A new owner text does the same.
    SeededRandom random(QStringLiteral("sagem:") + QString::fromLatin1(row.owner));
    SagemBoard board;
    BoardLayout &layout = board.layout;
    const bool area = isAreaView(row.view);
    // 76 for the label and 10 on either side of it make 96, kept free at the left and at the right
    // of the board.
    const double margin = labelWidth + 2 * labelMargin;
    // The note is written in a strip that starts 32 above the bottom edge, so 34 keeps the board
    // clear of it.
    const double bottomRoom = row.displayNote ? 34 : 14;
    if (row.view == SagemView::WonuModule)
        board.place = QRectF(margin + 4, 40, pictureSize.width() - 2 * margin - 8, 380);
    else if (row.view == SagemView::InHousing)
        board.place = QRectF(margin + 16, 30, pictureSize.width() - 2 * margin - 32,
                             pictureSize.height() - 46 - bottomRoom);
    else
        board.place =
            QRectF(margin + (area ? 0 : 6), 12, pictureSize.width() - 2 * margin - (area ? 0 : 12),
                   pictureSize.height() - 12 - bottomRoom);
    layout.size = board.place.size();
    layout.partScale = area ? 2.3 : 1.0;
    if (area) {
        QPainterPath crop;
        crop.addRect(QRectF(QPointF(0, 0), layout.size));
        layout.outline = crop;
    } else {
        // The module takes a fixed outline argument and a blue mask without using up random
        // numbers; other boards get a green mask of varying shade.
        layout.outline =
            boardOutline(layout.size, row.view == SagemView::WonuModule ? 0 : random.range(0, 3));
    }
    layout.mask =
        row.view == SagemView::WonuModule
            ? QColor(30, 70, 130)
            : QColor::fromHsv(random.range(80, 160), random.range(150, 210), random.range(70, 110));
    BoardPlacer placer(layout);
    const double w = layout.size.width();
    const double h = layout.size.height();
    const double s = layout.partScale;

    std::vector<PinLabel> labels = usualPins();
    // Appended at the end, so the usual four pins are the first to get pads.
    if (row.serialPins)
        labels.insert(labels.end(), serialPins().begin(), serialPins().end());
    const int wireCount = static_cast<int>(labels.size());

    // In the keypad views this zone must end above the keys. With a height of 400 it ends at 158,
    // the board print starts at 160 and the navigation pad at 184 or lower.
    QRectF padZone(14, 14, w - 28, h * 0.36);
    double padRadius = 3.6;
    switch (row.view) {
    case SagemView::KeypadSide:
    case SagemView::KeypadWithFlatCable:
    case SagemView::InHousing: {
        if (row.view == SagemView::KeypadWithFlatCable) {
            const QRectF connector(w * 0.3, 22, w * 0.4, 10);
            placer.add({PartKind::FlatCable, QRectF(w * 0.32, 0, w * 0.36, 23), {}, {}}, 0);
            placer.add({PartKind::BoardConnector, connector, {}, {}}, 3);
            // Moves only the upper edge, down past the connector that ends at 32; the lower edge
            // stays above the keys.
            padZone.setTop(40);
        }
        addKeypad(placer, layout, random);
        // An empty string means no print; the pointer itself must not be null.
        if (row.boardPrint[0] != '\0')
            placer.add({PartKind::Print,
                        QRectF(w * 0.5 - 40, h * 0.40, 80, 13),
                        {},
                        QString::fromLatin1(row.boardPrint)});
        break;
    }
    case SagemView::BackSide:
        placer.add({PartKind::BatteryContacts, QRectF(w * 0.3, h - 40, w * 0.4, 18), {}, {}}, 3);
        placer.place(random, PartKind::SimHolder, {70, 56}, 4,
                     QRectF(10, h * 0.55, w - 20, h * 0.35));
        placer.place(random, PartKind::Shield, {w * 0.8, h * 0.24}, 4,
                     QRectF(6, h * 0.05, w - 12, h * 0.4));
        placer.place(random, PartKind::Shield, {w * 0.5, h * 0.14}, 4,
                     QRectF(6, h * 0.35, w - 12, h * 0.3));
        // There are no keys on this side, so wires may end almost anywhere between the larger
        // parts.
        padZone = QRectF(14, 14, w - 28, h * 0.8);
        break;
    case SagemView::JoystickArea:
        placer.add({PartKind::Joystick, QRectF(w / 2 - 30, h * 0.55 - 30, 60, 60), {}, {}}, 6);
        // Both keys reach 20 beyond the edges of the crop, as they would in a close-up of a larger
        // board.
        placer.add({PartKind::KeyPad, QRectF(-20, h * 0.55 - 35, 70, 70), {}, {}}, 4);
        placer.add({PartKind::KeyPad, QRectF(w - 50, h * 0.55 - 35, 70, 70), {}, {}}, 4);
        padZone = QRectF(20, 20, w - 40, h * 0.35);
        padRadius = 6;
        break;
    case SagemView::ConnectorAndShieldArea:
        // Wider than the crop and reaching below it, so the shield seems to continue outside the
        // picture.
        placer.add({PartKind::Shield, QRectF(-10, h * 0.58, w + 20, h * 0.5), {}, {}}, 4);
        placer.add({PartKind::BoardConnector, QRectF(w * 0.12, h * 0.42, w * 0.76, 26), {}, {}}, 5);
        padZone = QRectF(20, 20, w - 40, h * 0.32);
        padRadius = 6;
        break;
    case SagemView::BoardArea:
        padZone = QRectF(20, 20, w - 40, h - 40);
        padRadius = 6;
        break;
    case SagemView::WonuModule:
        break;
    }

    if (row.view == SagemView::WonuModule) {
        placer.add({PartKind::Print, QRectF(w / 2 - 60, 14, 120, 26), {}, QStringLiteral("Wonu")},
                   2);
        placer.add({PartKind::BoardConnector, QRectF(w * 0.16, h * 0.3, w * 0.68, 24), {}, {}}, 4);
        // Two columns of printed pads, 1-4 down the left edge and 5-8 down the right, so that
        // each wire leaves the module without crossing another pad.
        const auto &names = modulePadNames();
        const int perColumn = static_cast<int>(names.size()) / 2;
        std::vector<QPointF> padCentres;
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            const bool left = i < perColumn;
            // Index 5 goes to the right column, second place: at the module's height of 380 its
            // centre is at 190 + 34 = 224.
            const QPointF c(left ? 18 : w - 18, h * 0.5 + 34 * (i % perColumn));
            placer.add({PartKind::TestPad, padRect(c, 6), {}, {}}, 2);
            // The text starts 9 from the pad's centre, 3 beyond its rim, and runs inwards. On the
            // left it ends at 18 + 9 + 58 = 85, just short of the second parts zone, which starts
            // at 90.
            const QRectF print(left ? c.x() + 9 : c.x() - 9 - 58, c.y() - 6, 58, 12);
            placer.add({PartKind::Print,
                        print,
                        {},
                        QStringLiteral("%1 %2").arg(i + 1).arg(
                            QString::fromLatin1(names[static_cast<size_t>(i)]))},
                       1);
            padCentres.push_back(c);
        }
        // The module has its own printed pads, so wires go to fixed places here instead of through
        // placeWirePads, and only the usual four are connected.
        for (size_t i = 0; i < usualPins().size(); ++i)
            board.wires.push_back({usualPins()[i], padCentres[static_cast<size_t>(wiredPad[i])]});
        addCommonParts(placer, random, QRectF(10, 44, w - 20, h * 0.3 - 50), 1.0, 3);
        addCommonParts(placer, random, QRectF(90, h * 0.42, w - 180, h * 0.5), 1.0, 2);
        placer.fillPassives(random, 160, QRectF(6, 40, w - 12, h - 50));
        placer.fillTraces(random, 24);
        return board;
    }

    // Done before the small parts are added, so that these do not take the room the wires need.
    const std::vector<QPointF> pads = placeWirePads(placer, random, padZone, wireCount, padRadius);
    for (size_t i = 0; i < pads.size(); ++i)
        board.wires.push_back({labels[i], pads[i]});
    if (row.view == SagemView::InHousing || row.view == SagemView::KeypadSide ||
        row.view == SagemView::KeypadWithFlatCable) {
        for (const QPointF corner : {QPointF(12, 12), QPointF(w - 12, 12)}) {
            const QRectF hole(corner - QPointF(5, 5), QSizeF(10, 10));
            // A wire pad may already be in the corner, and the hole is then left out.
            if (placer.isFree(hole, 0))
                placer.add({PartKind::ScrewHole, hole, {}, {}}, 2);
        }
        placer.place(random, PartKind::BoardConnector, {44, 9}, 3, padZone);
    }
    addCommonParts(placer, random, area ? QRectF() : padZone, s, area ? 3 : 4);
    placer.fillPassives(random, area ? 70 : 180, area ? QRectF() : padZone.adjusted(-8, -8, 8, 20));
    placer.fillTraces(random, area ? 14 : 30);
    return board;
}

void drawHousing(QPainter &p, const QRectF &board)
{
    const QRectF shell = board.adjusted(-16, -18, 16, 18);
    QLinearGradient plastic(shell.topLeft(), shell.topRight());
    plastic.setColorAt(0, QColor(52, 54, 58));
    plastic.setColorAt(0.5, QColor(78, 80, 86));
    plastic.setColorAt(1, QColor(48, 50, 54));
    p.setPen(QPen(QColor(30, 30, 32), 1.2));
    p.setBrush(plastic);
    p.drawRoundedRect(shell, 26, 26);
    p.setBrush(QColor(36, 37, 40));
    p.drawRoundedRect(board.adjusted(-4, -4, 4, 4), 12, 12);
    p.setBrush(QColor(150, 152, 156));
    for (const QPointF boss :
         {shell.topLeft() + QPointF(9, 30), shell.topRight() + QPointF(-9, 30),
          shell.bottomLeft() + QPointF(9, -30), shell.bottomRight() + QPointF(-9, -30)})
        p.drawEllipse(boss, 4, 4);
}

// Puts each label on the side its pad is nearer to, level with the pad if possible, then spreads
// the labels so that they do not overlap and draws the lines.
void drawPinLabels(QPainter &p, const SagemBoard &board, QSize pictureSize, const DrawFonts &fonts)
{
    struct Placed
    {
        const Wired *wire;
        QPointF pad;
        bool left;
        double y;
    };
    std::vector<Placed> placed;
    for (const Wired &wire : board.wires) {
        // From board to picture coordinates, which everything below uses.
        const QPointF pad = board.place.topLeft() + wire.pad;
        placed.push_back(
            {&wire, pad, pad.x() < pictureSize.width() / 2.0, pad.y() - labelHeight / 2});
    }
    // Stack each side's labels in the order of their pads so that no two lines cross there.
    for (const bool left : {true, false}) {
        std::vector<Placed *> side;
        // The list holds pointers into placed, which must not grow from here on.
        for (Placed &item : placed) {
            if (item.left == left)
                side.push_back(&item);
        }
        std::sort(side.begin(), side.end(),
                  [](const Placed *a, const Placed *b) { return a->y < b->y; });
        double next = 8;
        for (Placed *item : side) {
            // Pads at heights 40 and 60 ask for label tops 23 and 43; the first label and its gap
            // end at 67, so the second moves down to 67.
            item->y = std::max(item->y, next);
            next = item->y + labelHeight + 10;
        }
        // Taking off the last gap gives the bottom of the lowest label. In a picture 300 high, a
        // bottom of 304 exceeds the limit of 292 by 12, and the whole side moves up by 12 with its
        // spacing unchanged.
        const double overflow = next - 10 - (pictureSize.height() - 8);
        if (overflow > 0) {
            for (Placed *item : side)
                item->y -= overflow;
        }
    }
    for (const Placed &item : placed) {
        const double x = item.left ? labelMargin : pictureSize.width() - labelMargin - labelWidth;
        const QRectF box(x, item.y, labelWidth, labelHeight);
        const QPointF start(item.left ? box.right() : box.left(), box.center().y());
        p.setBrush(Qt::NoBrush);
        // A wider dark stroke goes under the coloured one and leaves a rim of about 1 on each
        // side, so that the white wires stand out from the light background.
        p.setPen(QPen(QColor(40, 40, 40), 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(start, item.pad);
        p.drawEllipse(item.pad, 7, 7);
        p.setPen(QPen(item.wire->label.line, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(start, item.pad);
        p.drawEllipse(item.pad, 7, 7);

        p.setPen(QPen(QColor(70, 70, 70), 1));
        p.setBrush(Qt::white);
        p.drawRect(box);
        p.setPen(Qt::black);
        const QString pin = QString::fromLatin1(item.wire->label.pin);
        const QString wire = QString::fromLatin1(item.wire->label.wire);
        if (wire.isEmpty()) {
            p.setFont(fonts.sans(13, true));
            p.drawText(box, Qt::AlignCenter, pin);
        } else {
            p.setFont(fonts.sans(12, true));
            // The pin name takes the upper half of the box and the wire name the lower half.
            p.drawText(box.adjusted(0, 2, 0, -labelHeight / 2), Qt::AlignCenter, pin);
            p.setFont(fonts.sans(11));
            p.drawText(box.adjusted(0, labelHeight / 2 - 1, 0, -1), Qt::AlignCenter, wire);
        }
    }
}

} // namespace

QImage drawSagemBoard(const SagemBoardRow &row, QSize size, const DrawFonts &fonts)
{
    const SagemBoard board = generateBoard(row, size);
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (row.view == SagemView::InHousing)
        drawHousing(p, board.place);
    p.save();
    // The layout is in board coordinates, while the labels and the note need the picture's own,
    // hence the restore after painting.
    p.translate(board.place.topLeft());
    paintBoard(p, board.layout, fonts);
    p.restore();
    drawPinLabels(p, board, size, fonts);
    if (row.displayNote) {
        p.setFont(fonts.sans(13, true));
        p.setPen(noteRed);
        p.drawText(QRectF(0, size.height() - 32, size.width(), 28), Qt::AlignCenter,
                   QStringLiteral("Read the codes with the display connected!"));
    }
    return image;
}
