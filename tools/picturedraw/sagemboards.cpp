// SPDX-License-Identifier: MIT
#include "sagemboards.h"

#include "boardart.h"
#include "drawfonts.h"
#include "pinlabels.h"
#include "sagemtable.h"
#include "seededrandom.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace picturedraw {

using namespace pinLabelArt;

namespace {

const QColor background(212, 212, 212);
const QColor noteRed(210, 0, 0);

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

struct SagemBoard
{
    BoardLayout layout;
    QRectF place;                // where the board sits in the picture
    std::vector<WiredPad> wires; // pads in board coordinates
};

// Where the wire pads may go, and how large they are.
struct PadZone
{
    QRectF zone;
    double radius = 3.6;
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
    for (int attempt = 0; attempt < 2000 && static_cast<int>(pads.size()) < count; ++attempt) {
        const double y = random.real(zone.top(), zone.bottom());
        const double x = random.real(zone.left(), zone.right());
        const QPointF at(x, y);
        const QRectF rect = padRect(at, radius);
        if (!placer.isFree(rect, 3))
            continue;
        // Neighbouring wire pads far enough apart for the lines to stay apart, and at different
        // heights, since each line runs out sideways to its label.
        const bool crowded = std::any_of(pads.begin(), pads.end(), [&](QPointF other) {
            return QLineF(other, at).length() < 22 || std::abs(other.y() - at.y()) < 16;
        });
        if (crowded)
            continue;
        placer.add({PartKind::TestPad, rect, {}, {}}, 4);
        pads.push_back(at);
    }
    return pads;
}

void addCommonParts(BoardPlacer &placer, SeededRandom &random, const QRectF &zone, double scale,
                    int chips)
{
    for (int i = 0; i < chips; ++i) {
        const double side = random.range(14, 26) * scale;
        const double aspect = random.real(0.8, 1.25);
        const PartKind kind = random.chance(50) ? PartKind::QuadChip : PartKind::BgaChip;
        placer.place(random, kind, {side, side * aspect}, 3 * scale, zone);
    }
    placer.place(random, PartKind::Crystal, QSizeF(8, 4.5) * scale, 2, zone);
    for (int i = random.range(5, 9); i > 0; --i)
        placer.place(random, PartKind::TestPad, QSizeF(4.6, 4.6) * scale, 2 * scale, zone);
}

bool hasKeypad(SagemView view)
{
    return view == SagemView::KeypadSide || view == SagemView::KeypadWithFlatCable ||
           view == SagemView::InHousing;
}

// The board leaves a column for the pin labels on either side.
QRectF boardPlace(const SagemBoardRow &row, QSize pictureSize)
{
    const double margin = labelWidth + 2 * labelMargin;
    const double bottomRoom = row.displayNote ? 34 : 14;
    if (row.view == SagemView::WonuModule)
        return QRectF(margin + 4, 40, pictureSize.width() - 2 * margin - 8, 380);
    if (row.view == SagemView::InHousing)
        return QRectF(margin + 16, 30, pictureSize.width() - 2 * margin - 32,
                      pictureSize.height() - 46 - bottomRoom);
    const bool area = isAreaView(row.view);
    return QRectF(margin + (area ? 0 : 6), 12, pictureSize.width() - 2 * margin - (area ? 0 : 12),
                  pictureSize.height() - 12 - bottomRoom);
}

// An area view is a crop out of a larger board, so it has no outline of its own and shows its
// parts zoomed.
BoardLayout bareBoard(const SagemBoardRow &row, QSizeF size, SeededRandom &random)
{
    BoardLayout layout;
    layout.size = size;
    const bool area = isAreaView(row.view);
    layout.partScale = area ? 2.3 : 1.0;
    if (area) {
        QPainterPath crop;
        crop.addRect(QRectF(QPointF(0, 0), layout.size));
        layout.outline = crop;
    } else {
        layout.outline =
            boardOutline(layout.size, row.view == SagemView::WonuModule ? 0 : random.range(0, 3));
    }
    if (row.view == SagemView::WonuModule) {
        layout.mask = QColor(30, 70, 130);
    } else {
        const int value = random.range(70, 110);
        const int saturation = random.range(150, 210);
        const int hue = random.range(80, 160);
        layout.mask = QColor::fromHsv(hue, saturation, value);
    }
    return layout;
}

PadZone addKeypadView(BoardPlacer &placer, const SagemBoardRow &row, const BoardLayout &layout,
                      SeededRandom &random)
{
    const double w = layout.size.width();
    const double h = layout.size.height();
    PadZone pads{QRectF(14, 14, w - 28, h * 0.36)};
    if (row.view == SagemView::KeypadWithFlatCable) {
        const QRectF connector(w * 0.3, 22, w * 0.4, 10);
        placer.add({PartKind::FlatCable, QRectF(w * 0.32, 0, w * 0.36, 23), {}, {}}, 0);
        placer.add({PartKind::BoardConnector, connector, {}, {}}, 3);
        pads.zone.setTop(40);
    }
    addKeypad(placer, layout, random);
    if (row.boardPrint[0] != '\0')
        placer.add({PartKind::Print,
                    QRectF(w * 0.5 - 40, h * 0.40, 80, 13),
                    {},
                    QString::fromLatin1(row.boardPrint)});
    return pads;
}

PadZone addBackSide(BoardPlacer &placer, const BoardLayout &layout, SeededRandom &random)
{
    const double w = layout.size.width();
    const double h = layout.size.height();
    placer.add({PartKind::BatteryContacts, QRectF(w * 0.3, h - 40, w * 0.4, 18), {}, {}}, 3);
    placer.place(random, PartKind::SimHolder, {70, 56}, 4, QRectF(10, h * 0.55, w - 20, h * 0.35));
    placer.place(random, PartKind::Shield, {w * 0.8, h * 0.24}, 4,
                 QRectF(6, h * 0.05, w - 12, h * 0.4));
    placer.place(random, PartKind::Shield, {w * 0.5, h * 0.14}, 4,
                 QRectF(6, h * 0.35, w - 12, h * 0.3));
    return {QRectF(14, 14, w - 28, h * 0.8)};
}

PadZone addJoystickArea(BoardPlacer &placer, const BoardLayout &layout)
{
    const double w = layout.size.width();
    const double h = layout.size.height();
    placer.add({PartKind::Joystick, QRectF(w / 2 - 30, h * 0.55 - 30, 60, 60), {}, {}}, 6);
    placer.add({PartKind::KeyPad, QRectF(-20, h * 0.55 - 35, 70, 70), {}, {}}, 4);
    placer.add({PartKind::KeyPad, QRectF(w - 50, h * 0.55 - 35, 70, 70), {}, {}}, 4);
    return {QRectF(20, 20, w - 40, h * 0.35), 6};
}

PadZone addConnectorAndShieldArea(BoardPlacer &placer, const BoardLayout &layout)
{
    const double w = layout.size.width();
    const double h = layout.size.height();
    placer.add({PartKind::Shield, QRectF(-10, h * 0.58, w + 20, h * 0.5), {}, {}}, 4);
    placer.add({PartKind::BoardConnector, QRectF(w * 0.12, h * 0.42, w * 0.76, 26), {}, {}}, 5);
    return {QRectF(20, 20, w - 40, h * 0.32), 6};
}

// The parts that tell the view apart; they go first, so that the wire pads keep clear of them.
PadZone addViewParts(BoardPlacer &placer, const SagemBoardRow &row, const BoardLayout &layout,
                     SeededRandom &random)
{
    const double w = layout.size.width();
    const double h = layout.size.height();
    switch (row.view) {
    case SagemView::KeypadSide:
    case SagemView::KeypadWithFlatCable:
    case SagemView::InHousing:
        return addKeypadView(placer, row, layout, random);
    case SagemView::BackSide:
        return addBackSide(placer, layout, random);
    case SagemView::JoystickArea:
        return addJoystickArea(placer, layout);
    case SagemView::ConnectorAndShieldArea:
        return addConnectorAndShieldArea(placer, layout);
    case SagemView::BoardArea:
        return {QRectF(20, 20, w - 40, h - 40), 6};
    case SagemView::WonuModule:
        break;
    }
    return {QRectF(14, 14, w - 28, h * 0.36)};
}

std::vector<PinLabel> wiredPins(const SagemBoardRow &row)
{
    std::vector<PinLabel> pins = usualPins();
    if (row.serialPins)
        pins.insert(pins.end(), serialPins().begin(), serialPins().end());
    return pins;
}

void addWiredPads(SagemBoard &board, BoardPlacer &placer, const SagemBoardRow &row,
                  const PadZone &zone, SeededRandom &random)
{
    const std::vector<PinLabel> pins = wiredPins(row);
    const std::vector<QPointF> pads =
        placeWirePads(placer, random, zone.zone, static_cast<int>(pins.size()), zone.radius);
    for (size_t i = 0; i < pads.size(); ++i)
        board.wires.push_back({pins[i], pads[i]});
}

void addScrewHolesAndConnector(BoardPlacer &placer, const BoardLayout &layout,
                               const QRectF &padZone, SeededRandom &random)
{
    const double w = layout.size.width();
    for (const QPointF corner : {QPointF(12, 12), QPointF(w - 12, 12)}) {
        const QRectF hole(corner - QPointF(5, 5), QSizeF(10, 10));
        if (placer.isFree(hole, 0))
            placer.add({PartKind::ScrewHole, hole, {}, {}}, 2);
    }
    placer.place(random, PartKind::BoardConnector, {44, 9}, 3, padZone);
}

// A whole board crowds its parts around the wire pads; an area view spreads fewer, larger ones
// over the whole crop.
void fillAroundPads(BoardPlacer &placer, const SagemBoardRow &row, const BoardLayout &layout,
                    const QRectF &padZone, SeededRandom &random)
{
    const bool area = isAreaView(row.view);
    addCommonParts(placer, random, area ? QRectF() : padZone, layout.partScale, area ? 3 : 4);
    placer.fillPassives(random, area ? 70 : 180, area ? QRectF() : padZone.adjusted(-8, -8, 8, 20));
    placer.fillTraces(random, area ? 14 : 30);
}

// Two columns of printed pads, 1-4 down the left edge and 5-8 down the right, so that each wire
// leaves the module without crossing another pad.
void addWonuModule(SagemBoard &board, BoardPlacer &placer, SeededRandom &random)
{
    const double w = board.layout.size.width();
    const double h = board.layout.size.height();
    placer.add({PartKind::Print, QRectF(w / 2 - 60, 14, 120, 26), {}, QStringLiteral("Wonu")}, 2);
    placer.add({PartKind::BoardConnector, QRectF(w * 0.16, h * 0.3, w * 0.68, 24), {}, {}}, 4);
    const auto &names = modulePadNames();
    const int perColumn = static_cast<int>(names.size()) / 2;
    std::vector<QPointF> padCentres;
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const bool left = i < perColumn;
        const QPointF c(left ? 18 : w - 18, h * 0.5 + 34 * (i % perColumn));
        placer.add({PartKind::TestPad, padRect(c, 6), {}, {}}, 2);
        const QRectF print(left ? c.x() + 9 : c.x() - 9 - 58, c.y() - 6, 58, 12);
        placer.add({PartKind::Print,
                    print,
                    {},
                    QStringLiteral("%1 %2").arg(i + 1).arg(
                        QString::fromLatin1(names[static_cast<size_t>(i)]))},
                   1);
        padCentres.push_back(c);
    }
    for (size_t i = 0; i < usualPins().size(); ++i)
        board.wires.push_back({usualPins()[i], padCentres[static_cast<size_t>(wiredPad[i])]});
    addCommonParts(placer, random, QRectF(10, 44, w - 20, h * 0.3 - 50), 1.0, 3);
    addCommonParts(placer, random, QRectF(90, h * 0.42, w - 180, h * 0.5), 1.0, 2);
    placer.fillPassives(random, 160, QRectF(6, 40, w - 12, h - 50));
    placer.fillTraces(random, 24);
}

// The row's owner seeds the whole board, so each picture keeps its layout whatever else changes.
SagemBoard generateBoard(const SagemBoardRow &row, QSize pictureSize)
{
    SeededRandom random(QStringLiteral("sagem:") + QString::fromLatin1(row.owner));
    SagemBoard board;
    board.place = boardPlace(row, pictureSize);
    board.layout = bareBoard(row, board.place.size(), random);
    BoardPlacer placer(board.layout);
    if (row.view == SagemView::WonuModule) {
        addWonuModule(board, placer, random);
        return board;
    }
    const PadZone pads = addViewParts(placer, row, board.layout, random);
    addWiredPads(board, placer, row, pads, random);
    if (hasKeypad(row.view))
        addScrewHolesAndConnector(placer, board.layout, pads.zone, random);
    fillAroundPads(placer, row, board.layout, pads.zone, random);
    return board;
}

std::vector<WiredPad> padsInPicture(const SagemBoard &board)
{
    std::vector<WiredPad> pads;
    for (const WiredPad &wired : board.wires)
        pads.push_back({wired.label, board.place.topLeft() + wired.pad});
    return pads;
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
    p.translate(board.place.topLeft());
    paintBoard(p, board.layout, fonts);
    p.restore();
    paintPinLabels(p, placePinLabels(padsInPicture(board), size), fonts);
    if (row.displayNote) {
        p.setFont(fonts.sans(13, true));
        p.setPen(noteRed);
        p.drawText(QRectF(0, size.height() - 32, size.width(), 28), Qt::AlignCenter,
                   QStringLiteral("Read the codes with the display connected!"));
    }
    return image;
}

std::vector<PlacedPinLabel> sagemPinLabels(const SagemBoardRow &row, QSize size)
{
    return placePinLabels(padsInPicture(generateBoard(row, size)), size);
}

} // namespace picturedraw
