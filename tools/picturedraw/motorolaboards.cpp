// SPDX-License-Identifier: MIT
#include "motorolaboards.h"

#include "boardart.h"
#include "drawfonts.h"
#include "motorolatable.h"
#include "seededrandom.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace picturedraw {

namespace {

// Draws one instruction picture: a title, a made-up circuit board on the left, an enlarged inset
// around the contact on the upper right and the numbered work steps below it. The board is
// generated from the row's board key through seeded random numbers, so rows with the same key get
// the same board and differ in their marks. Contacts and buttons are placed before the random
// parts. Board coordinates become picture coordinates through an origin offset, and inset
// coordinates through a zoom, and the marks must use the same mappings as the board painting.
const QColor markRed(224, 0, 0);
const QColor joinGrey(150, 150, 150);
// In board units. The drawn pads, the random filler pads and the inset markers all use it, so they
// change size together.
constexpr double padRadius = 2.6;

// Picture regions of the 450 x 465 layout.
constexpr double titleHeight = 32;
// The column ends at x = 226 and the right-hand regions start at 234; the line joining the marked
// area to the inset crosses that gap.
const QRectF boardColumn(6, 38, 220, 422);
const QRectF insetRect(234, 40, 206, 190);
const QRectF stepsRect(234, 240, 208, 220);

// Uses a seed of its own, so the size takes no draws from the generator that lays out the parts.
// At most 204 by 414, the board fits the 220 by 422 column with at least 8 pixels free at the
// sides and 4 above and below.
QSizeF boardSizeFor(const QString &key)
{
    SeededRandom random(QStringLiteral("size:") + key);
    return {static_cast<double>(random.range(184, 204)),
            static_cast<double>(random.range(396, 414))};
}

// Gives the contact positions in board units, with at least one entry, which callers rely on. The
// row stores a fraction of the board size: (0.5, 0.25) on a 200 by 400 board is (100, 100). Second
// contacts sit at fixed offsets from the first.
std::vector<QPointF> contactCentres(const MotorolaBoardRow &row, QSizeF board)
{
    const QPointF first(row.contact.x() * board.width(), row.contact.y() * board.height());
    switch (row.marking) {
    case Marking::GroundContact:
        return {first};
    case Marking::GroundPadPair:
        // Pads of radius 2.6 set 8 apart leave a gap of 2.8 between them, so they stay visibly
        // separate.
        return {first, first + QPointF(8, 0)};
    case Marking::ContactsAB:
        return {first, first + QPointF(16, 10)};
    }
    return {first};
}

// Both the placing and the marking of the buttons read this, so the rings always land on the drawn
// buttons. On a board 400 high their tops are at 224 and 272.
std::vector<QRectF> buttonRects(QSizeF board)
{
    return {QRectF(board.width() * 0.68, board.height() * 0.56, 10, 10),
            QRectF(board.width() * 0.68, board.height() * 0.68, 10, 10)};
}

QRectF padRect(QPointF centre)
{
    return {centre.x() - padRadius, centre.y() - padRadius, 2 * padRadius, 2 * padRadius};
}

QColor maskColour(SeededRandom &random)
{
    const int value = random.range(85, 125);
    const int saturation = random.range(140, 210);
    const int hue = random.range(95, 175);
    return QColor::fromHsv(hue, saturation, value);
}

// Every row that shares the board key contributes its contacts, so the shared drawing is the
// same whichever of them is drawn.
void placeContacts(BoardPlacer &placer, const QString &key, QSizeF size)
{
    bool buttons = false;
    std::vector<QPointF> added;
    for (const MotorolaBoardRow &row : motorolaBoardRows()) {
        if (key != QLatin1String(row.boardKey))
            continue;
        buttons = buttons || row.buttons;
        const std::vector<QPointF> centres = contactCentres(row, size);
        if (row.site == ContactSite::ChipCorner) {
            const QPointF c = centres.front();
            // The chip starts 2.5 to the right of and below the contact, so the contact lies just
            // outside its top left corner.
            placer.add({PartKind::QuadChip, QRectF(c.x() + 2.5, c.y() + 2.5, 28, 28), {}, {}});
        } else if (row.site == ContactSite::MemoryChipCorner) {
            const QPointF c = centres.front();
            // Here the chip extends to the left: it starts 44.5 before the contact and is 42 wide,
            // so the contact lies just outside its top right corner.
            placer.add({PartKind::MemoryChip, QRectF(c.x() - 44.5, c.y() + 2.5, 42, 22), {}, {}});
        }
        for (const QPointF &c : centres) {
            // Rows sharing a board may name the same contact. Centres closer than 0.5 count as
            // one, so the pad is added once.
            const bool known = std::any_of(added.begin(), added.end(), [&](QPointF other) {
                return QLineF(other, c).length() < 0.5;
            });
            if (!known)
                placer.add({PartKind::TestPad, padRect(c), {}, {}}, 3);
            added.push_back(c);
        }
    }
    if (buttons) {
        for (const QRectF &rect : buttonRects(size))
            placer.add({PartKind::Button, rect, {}, {}}, 4);
    }
}

BoardLayout generateBoard(const QString &key)
{
    SeededRandom random(QStringLiteral("board:") + key);
    BoardLayout layout;
    layout.size = boardSizeFor(key);
    layout.outline = boardOutline(layout.size, random.range(0, 3));
    layout.mask = maskColour(random);
    BoardPlacer placer(layout);
    const double w = layout.size.width();
    const double h = layout.size.height();

    placeContacts(placer, key, layout.size);
    for (const QPointF corner :
         {QPointF(13, 15), QPointF(w - 13, 15), QPointF(13, h - 17), QPointF(w - 13, h - 17)}) {
        const QRectF hole(corner - QPointF(5, 5), QSizeF(10, 10));
        if (placer.isFree(hole, 0))
            placer.add({PartKind::ScrewHole, hole, {}, {}}, 2);
    }
    const QRectF usb(w / 2 - 13, h - 11, 26, 10);
    if (placer.isFree(usb, 0))
        placer.add({PartKind::UsbConnector, usb, {}, {}});
    placer.place(random, PartKind::BatteryContacts, {34, 11}, 3,
                 QRectF(10, h * 0.6, w - 20, h * 0.35));
    if (random.chance(60))
        placer.place(random, PartKind::SimHolder, {42, 34}, 3);
    const int shields = random.range(2, 3);
    for (int i = 0; i < shields; ++i) {
        const double height = random.real(0.1, 0.2);
        const double width = random.real(0.4, 0.8);
        const QSizeF size(w * width, h * height);
        placer.place(random, PartKind::Shield, size, 4);
    }
    for (int i = random.range(1, 2); i > 0; --i) {
        const QSizeF size = random.chance(50) ? QSizeF(36, 9) : QSizeF(9, 36);
        placer.place(random, PartKind::BoardConnector, size, 3);
    }
    for (int i = random.range(6, 9); i > 0; --i) {
        const double side = random.range(14, 28);
        const double aspect = random.real(0.8, 1.2);
        const PartKind kind = random.chance(50) ? PartKind::QuadChip : PartKind::BgaChip;
        placer.place(random, kind, {side, side * aspect}, 3);
    }
    if (random.chance(50))
        placer.place(random, PartKind::MemoryChip, {38, 20}, 3);
    for (int i = 0; i < 2; ++i)
        placer.place(random, PartKind::Crystal, {8, 4.5}, 2);
    for (int i = random.range(10, 16); i > 0; --i)
        placer.place(random, PartKind::TestPad, {2 * padRadius, 2 * padRadius}, 2.5);
    for (int i = 0; i < 8; ++i) {
        const QString text = QStringLiteral("%1%2")
                                 .arg(QLatin1Char("RCUJL"[random.range(0, 4)]))
                                 .arg(random.range(1, 950));
        const QSizeF size(text.size() * 3.6, 5);
        const double y = random.real(6, h - 12);
        const double x = random.real(6, w - size.width() - 6);
        const QRectF at(QPointF(x, y), size);
        if (placer.isFree(at, 0.5))
            placer.add({PartKind::Print, at, {}, text}, 0.5);
    }
    placer.fillPassives(random, 340);
    placer.fillTraces(random, 45);
    return layout;
}

// Draws a boxed text centred on the anchor, moved as needed to stay 3 pixels inside the given
// region, with a leader line to each target. The region must be at least 6 pixels larger than the
// box both ways, because std::clamp needs its lower bound not to exceed the upper one.
void drawLabel(QPainter &p, const QString &text, QPointF anchor, const QRectF &within,
               const DrawFonts &fonts, int pixelSize, const std::vector<QRectF> &pointsAt)
{
    const QFont font = fonts.sans(pixelSize, true);
    const QFontMetricsF metrics(font);
    const QSizeF box(metrics.horizontalAdvance(text) + 8, metrics.height() + 4);
    QRectF rect(anchor - QPointF(box.width() / 2, box.height() / 2), box);
    rect.moveLeft(std::clamp(rect.left(), within.left() + 3, within.right() - 3 - rect.width()));
    rect.moveTop(std::clamp(rect.top(), within.top() + 3, within.bottom() - 3 - rect.height()));
    p.setPen(QPen(markRed, 1.6));
    // The lines go first so that the white box painted afterwards covers any part that runs
    // beneath it.
    for (const QRectF &target : pointsAt) {
        // Leader line from the box edge to the marker's edge.
        const QPointF from(std::clamp(target.center().x(), rect.left() + 4, rect.right() - 4),
                           target.center().y() < rect.top() ? rect.top() : rect.bottom());
        // Aims at the target's centre and is then shortened by half the target's width, so that it
        // stops at the outline: a line of 40 to a marker 20 wide is drawn 30 long. A line no
        // longer than that is left whole.
        QLineF line(from, target.center());
        const double radius = target.width() / 2;
        if (line.length() > radius)
            line.setLength(line.length() - radius);
        p.drawLine(line);
    }
    p.setPen(QPen(markRed, 1));
    p.setBrush(Qt::white);
    p.drawRect(rect);
    p.setFont(font);
    p.setPen(markRed);
    p.drawText(rect, Qt::AlignCenter, text);
}

void drawTitle(QPainter &p, const MotorolaBoardRow &row, const DrawFonts &fonts, double width)
{
    p.setFont(fonts.sans(17, true));
    p.setPen(QColor(24, 24, 24));
    p.drawText(QRectF(12, 4, width - 24, titleHeight - 6), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Motorola %1").arg(QString::fromLatin1(row.models)));
    p.setPen(QPen(QColor(200, 200, 200), 1));
    // The half pixel centres the one-pixel line on a single pixel row; on a whole coordinate
    // antialiasing would smear it over two.
    p.drawLine(QPointF(10, titleHeight + 0.5), QPointF(width - 10, titleHeight + 0.5));
}

// Measures all steps at a type size before drawing any, so a rejected size leaves nothing on the
// picture.
void drawSteps(QPainter &p, const MotorolaBoardRow &row, const DrawFonts &fonts)
{
    const QStringList steps = workSteps(row.steps, row.marking);
    const QFont heading = fonts.sans(12, true);
    p.setFont(heading);
    p.setPen(QColor(24, 24, 24));
    const double headingHeight = QFontMetricsF(heading).height() + 4;
    p.drawText(QRectF(stepsRect.left(), stepsRect.top(), stepsRect.width(), headingHeight),
               Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Flash mode, step by step"));

    const double numberWidth = 18;
    const QRectF textArea = stepsRect.adjusted(numberWidth, headingHeight, 0, 0);
    // The longest lists take a smaller type so that every step fits the corner.
    for (int pixelSize = 11; pixelSize >= 7; --pixelSize) {
        const QFont font = fonts.sans(pixelSize);
        const QFontMetricsF metrics(font);
        const double gap = pixelSize >= 10 ? 3 : 2;
        std::vector<QRectF> boxes;
        double y = textArea.top();
        for (const QString &step : steps) {
            // Measured with the same width and wrapping as the drawing below, and with height to
            // spare, so the height found is the height the text will take.
            const QRectF box =
                metrics.boundingRect(QRectF(textArea.left(), y, textArea.width(), 1000),
                                     Qt::TextWordWrap | Qt::AlignLeft, step);
            boxes.emplace_back(textArea.left(), y, textArea.width(), box.height());
            y += box.height() + gap;
        }
        // The gap after the last step does not count towards the height. At size 7 the steps are
        // drawn even if they overflow, so the list is never left out.
        if (y - gap > textArea.bottom() && pixelSize > 7)
            continue;
        p.setFont(font);
        for (int i = 0; i < steps.size(); ++i) {
            p.setPen(markRed);
            p.drawText(QRectF(stepsRect.left(), boxes[i].top(), numberWidth - 4, boxes[i].height()),
                       Qt::AlignRight | Qt::AlignTop, QStringLiteral("%1.").arg(i + 1));
            p.setPen(QColor(24, 24, 24));
            p.drawText(boxes[i], Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, steps[i]);
        }
        return;
    }
}

// Expects the painter in picture coordinates, since it adds the origin itself. Each ring is 5
// larger than its button on every side, making it 20 across.
void markButtons(QPainter &p, QSizeF board, QPointF origin, const DrawFonts &fonts)
{
    const std::vector<QRectF> buttons = buttonRects(board);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const QRectF onPicture = buttons[i].translated(origin);
        const QRectF ring = onPicture.adjusted(-5, -5, 5, 5);
        p.setPen(QPen(markRed, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ring);
        drawLabel(p, QStringLiteral("Button %1").arg(i + 1), ring.center() - QPointF(52, 0),
                  boardColumn, fonts, 10, {ring});
    }
}

} // namespace

// Only the title follows the given size; the other regions are fixed for the 450 by 465 layout, so
// a smaller image cuts them off.
QImage drawMotorolaBoard(const MotorolaBoardRow &row, QSize size, const DrawFonts &fonts)
{
    const QString key = QString::fromLatin1(row.boardKey);
    const BoardLayout layout = generateBoard(key);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    drawTitle(p, row, fonts, size.width());
    // Centres the board in its column. The column's centre is (116, 249), so a 200 by 400 board
    // starts at (16, 49).
    const QPointF origin(boardColumn.center().x() - layout.size.width() / 2,
                         boardColumn.center().y() - layout.size.height() / 2);
    p.save();
    p.translate(origin);
    paintBoard(p, layout, fonts);
    p.restore();
    // Comes after the restore, because markButtons works in picture coordinates.
    if (row.buttons)
        markButtons(p, layout.size, origin, fonts);

    // The area around the contact, as the inset shows it.
    const std::vector<QPointF> contacts = contactCentres(row, layout.size);
    // The mean of the contacts, so that a pair is framed as a whole and not around its first pad.
    QPointF middle(0, 0);
    for (const QPointF &c : contacts)
        middle += c / static_cast<double>(contacts.size());
    // Takes the inset's proportions, so a single zoom factor fits both axes without distortion.
    const QSizeF areaSize(row.areaWidth, row.areaWidth * insetRect.height() / insetRect.width());
    // The shift is a fraction of the area and moves the contact off centre: a shift of 0.2 in x
    // puts it right of the middle by a fifth of the area's width.
    const QPointF areaCentre = middle - QPointF(row.areaShift.x() * areaSize.width(),
                                                row.areaShift.y() * areaSize.height());
    const QRectF area(areaCentre - QPointF(areaSize.width() / 2, areaSize.height() / 2), areaSize);
    const QRectF areaOnPicture = area.translated(origin);
    // An area 40 wide in an inset 206 wide gives a zoom of 5.15.
    const double zoom = insetRect.width() / area.width();

    p.setPen(QPen(joinGrey, 1));
    const QPointF from(areaOnPicture.right() + 1, areaOnPicture.center().y());
    const QPointF to(insetRect.left() - 1,
                     std::clamp(from.y(), insetRect.top() + 10, insetRect.bottom() - 10));
    p.drawLine(from, to);
    p.setPen(QPen(markRed, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(areaOnPicture);

    p.save();
    // The clip is set before the transforms, while coordinates still mean picture pixels, and the
    // restore below removes it together with them.
    p.setClipRect(insetRect);
    p.fillRect(insetRect, Qt::white);
    // The three transforms move the area's corner to the origin, enlarge, then move it to the
    // inset's corner. The board is painted again at this scale instead of enlarging finished
    // pixels, which keeps its edges sharp.
    p.translate(insetRect.topLeft());
    p.scale(zoom, zoom);
    p.translate(-area.topLeft());
    paintBoard(p, layout, fonts);
    p.restore();

    // Repeats the painter's mapping above for single points, so the two must stay in step. With a
    // zoom of 5.15, a point 10 right of and 10 below the area's corner lands at (285.5, 91.5).
    const auto toInset = [&](QPointF boardPoint) {
        return insetRect.topLeft() + (boardPoint - area.topLeft()) * zoom;
    };
    std::vector<QRectF> markers;
    // The pad scales with the zoom but the margin of 6 does not: at 5.15 the radius is about 19.4.
    const double markerRadius = padRadius * zoom + 6;
    for (const QPointF &c : contacts) {
        const QPointF at = toInset(c);
        markers.emplace_back(at - QPointF(markerRadius, markerRadius),
                             QSizeF(2 * markerRadius, 2 * markerRadius));
    }
    p.setPen(QPen(markRed, 2.4));
    p.setBrush(Qt::NoBrush);
    for (const QRectF &marker : markers) {
        // Round markers stand for test pads and square ones for contacts at the corner of a chip.
        if (row.site == ContactSite::TestPad)
            p.drawEllipse(marker);
        else
            p.drawRect(marker);
    }
    const auto labelAnchor = [&](const QRectF &marker, bool above) {
        return QPointF(marker.center().x(), above ? marker.top() - 22 : marker.bottom() + 22);
    };
    switch (row.marking) {
    case Marking::GroundContact: {
        // A marker in the lower half gets its label above and one in the upper half below, so the
        // label falls on the side with more room.
        const bool above = markers[0].center().y() > insetRect.center().y();
        drawLabel(p, QStringLiteral("Service contact \u2192 GND"), labelAnchor(markers[0], above),
                  insetRect, fonts, 12, markers);
        break;
    }
    case Marking::GroundPadPair: {
        // The label is placed from the rectangle around both markers, so it clears the pair, while
        // a leader line still goes to each.
        const QRectF both = markers[0].united(markers[1]);
        const bool above = both.center().y() > insetRect.center().y();
        drawLabel(p, QStringLiteral("Both pads \u2192 GND"), labelAnchor(both, above), insetRect,
                  fonts, 12, markers);
        break;
    }
    case Marking::ContactsAB: {
        QLineF join(markers[0].center(), markers[1].center());
        const double length = join.length();
        // The dashed line runs between the marker edges, so it is left out when the markers touch
        // or overlap. At a zoom of 5.15 the centres are about 97 apart and the markers take up 39
        // of that.
        if (length > 2 * markerRadius) {
            const QPointF unit = (join.p2() - join.p1()) / length;
            p.setPen(QPen(markRed, 2, Qt::DashLine));
            p.drawLine(join.p1() + unit * markerRadius, join.p2() - unit * markerRadius);
        }
        // A lies above and to the left of B, so its label goes above and B's below, which keeps
        // the labels and their lines apart.
        drawLabel(p, QStringLiteral("Contact A"), labelAnchor(markers[0], true), insetRect, fonts,
                  12, {markers[0]});
        drawLabel(p, QStringLiteral("Contact B"), labelAnchor(markers[1], false), insetRect, fonts,
                  12, {markers[1]});
        break;
    }
    }
    p.setPen(QPen(markRed, 2));
    p.setBrush(Qt::NoBrush);
    // Drawn one pixel outside the inset and after its contents, so the frame stays whole.
    p.drawRect(insetRect.adjusted(-1, -1, 1, 1));

    drawSteps(p, row, fonts);
    return image;
}

} // namespace picturedraw
