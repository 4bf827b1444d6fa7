// SPDX-License-Identifier: MIT
#include "boardart.h"

#include "drawfonts.h"
#include "seededrandom.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace picturedraw {

namespace {

// Generates pictures of circuit boards in two stages. BoardPlacer fills a BoardLayout with parts
// and loose traces at positions from a seeded random source; paintBoard then draws the outline,
// the traces and the parts in list order. paintPart picks the drawing code for each part's kind
// and works from the part's rectangle, mostly with details multiplied by partScale. The layout's
// outline and size must be set before placing, because isFree() tests against the outline and
// random spots are drawn from the size.
const QColor gold(214, 172, 78);
const QColor goldDark(150, 112, 40);
const QColor silver(196, 200, 204);
const QColor silverDark(120, 124, 130);
const QColor chipBlack(38, 38, 42);

// Insets each side by the given amount, so both dimensions lose twice that: 20 by 20 shrunk by 3
// becomes 14 by 14.
QRectF shrink(const QRectF &rect, double by)
{
    return rect.adjusted(by, by, -by, -by);
}

void paintShield(QPainter &p, const QRectF &r, double scale)
{
    QLinearGradient shine(r.topLeft(), r.bottomRight());
    shine.setColorAt(0, QColor(222, 225, 228));
    shine.setColorAt(0.55, silver);
    shine.setColorAt(1, QColor(172, 176, 181));
    p.setPen(QPen(silverDark, 0.8 * scale));
    p.setBrush(shine);
    p.drawRoundedRect(r, 2 * scale, 2 * scale);
    p.setPen(QPen(QColor(160, 164, 170), 0.6 * scale));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(shrink(r, 3 * scale), 1.5 * scale, 1.5 * scale);
    // The vent holes of a shield can.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 114, 120));
    // The holes start 7 units in and stop short of 5 units from the far edge. At scale 1 a can 30
    // units wide gets columns at 7 and 16; the next, at 25, fails the strict comparison.
    const double step = 9 * scale;
    for (double y = r.top() + 7 * scale; y < r.bottom() - 5 * scale; y += step) {
        for (double x = r.left() + 7 * scale; x < r.right() - 5 * scale; x += step)
            p.drawEllipse(QPointF(x, y), 0.9 * scale, 0.9 * scale);
    }
}

// The pins stick out of the body by 2.2 * scale, so the caller passes a body already reduced by
// that much to keep them within the part's rectangle. The first flag covers the top and bottom
// edges, the second the left and right ones.
void paintPins(QPainter &p, const QRectF &body, bool horizontalSides, bool verticalSides,
               double scale)
{
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    const double pitch = 2.4 * scale;
    const double length = 2.2 * scale;
    const double width = 1.1 * scale;
    if (horizontalSides) {
        for (double x = body.left() + pitch; x < body.right() - pitch * 0.5; x += pitch) {
            p.drawRect(QRectF(x - width / 2, body.top() - length, width, length));
            p.drawRect(QRectF(x - width / 2, body.bottom(), width, length));
        }
    }
    if (verticalSides) {
        for (double y = body.top() + pitch; y < body.bottom() - pitch * 0.5; y += pitch) {
            p.drawRect(QRectF(body.left() - length, y - width / 2, length, width));
            p.drawRect(QRectF(body.right(), y - width / 2, length, width));
        }
    }
}

void paintChipBody(QPainter &p, const QRectF &body, double scale)
{
    QLinearGradient face(body.topLeft(), body.bottomLeft());
    face.setColorAt(0, QColor(58, 58, 64));
    face.setColorAt(1, chipBlack);
    p.setPen(QPen(QColor(20, 20, 22), 0.6 * scale));
    p.setBrush(face);
    p.drawRect(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 96));
    p.drawEllipse(body.topLeft() + QPointF(3 * scale, 3 * scale), 1.1 * scale, 1.1 * scale);
    // Marking lines stand in for the printed part number.
    p.setPen(QPen(QColor(120, 120, 126), 0.8 * scale));
    const double lineWidth = body.width() * 0.5;
    for (int i = 0; i < 2; ++i) {
        // The lines sit 2 * scale above and below the centre. A body no taller than 12 * scale
        // goes without them, as the upper one would come level with the corner dot.
        const double y = body.center().y() + (i - 0.5) * 4 * scale;
        if (body.height() > 12 * scale)
            p.drawLine(QPointF(body.center().x() - lineWidth / 2, y),
                       QPointF(body.center().x() + lineWidth / 2, y));
    }
}

void paintPassive(QPainter &p, const BoardPart &part)
{
    const QRectF &r = part.rect;
    const bool horizontal = r.width() >= r.height();
    // Each end cap takes a quarter of the long side, which leaves the middle half in the body
    // colour. A square part counts as horizontal.
    const double cap = (horizontal ? r.width() : r.height()) * 0.25;
    p.setPen(Qt::NoPen);
    p.setBrush(part.colour.isValid() ? part.colour : QColor(196, 170, 120));
    p.drawRect(r);
    p.setBrush(silver);
    if (horizontal) {
        p.drawRect(QRectF(r.left(), r.top(), cap, r.height()));
        p.drawRect(QRectF(r.right() - cap, r.top(), cap, r.height()));
    } else {
        p.drawRect(QRectF(r.left(), r.top(), r.width(), cap));
        p.drawRect(QRectF(r.left(), r.bottom() - cap, r.width(), cap));
    }
}

void paintTestPad(QPainter &p, const QRectF &r)
{
    QRadialGradient shine(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.7);
    shine.setColorAt(0, QColor(246, 220, 140));
    shine.setColorAt(1, gold);
    p.setPen(QPen(goldDark, r.width() * 0.12));
    p.setBrush(shine);
    p.drawEllipse(r);
}

void paintScrewHole(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(r);
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(shrink(r, r.width() * 0.25));
}

void paintBoardConnector(QPainter &p, const QRectF &r, double scale)
{
    p.setPen(QPen(QColor(150, 140, 110), 0.6 * scale));
    p.setBrush(QColor(232, 224, 198));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    const bool horizontal = r.width() >= r.height();
    const double pitch = 2.2 * scale;
    const double along = horizontal ? r.width() : r.height();
    for (double d = pitch; d < along - pitch * 0.5; d += pitch) {
        if (horizontal) {
            p.drawRect(QRectF(r.left() + d - 0.5 * scale, r.top() + 1 * scale, 1 * scale,
                              r.height() * 0.3));
            p.drawRect(QRectF(r.left() + d - 0.5 * scale, r.bottom() - 1 * scale - r.height() * 0.3,
                              1 * scale, r.height() * 0.3));
        } else {
            p.drawRect(QRectF(r.left() + 1 * scale, r.top() + d - 0.5 * scale, r.width() * 0.3,
                              1 * scale));
            p.drawRect(QRectF(r.right() - 1 * scale - r.width() * 0.3, r.top() + d - 0.5 * scale,
                              r.width() * 0.3, 1 * scale));
        }
    }
    p.setBrush(QColor(60, 56, 50));
    p.drawRect(horizontal ? QRectF(r.left() + 2 * scale, r.center().y() - 0.6 * scale,
                                   r.width() - 4 * scale, 1.2 * scale)
                          : QRectF(r.center().x() - 0.6 * scale, r.top() + 2 * scale, 1.2 * scale,
                                   r.height() - 4 * scale));
}

void paintFlatCable(QPainter &p, const QRectF &r, double scale)
{
    QLinearGradient amber(r.topLeft(), r.bottomLeft());
    amber.setColorAt(0, QColor(214, 150, 60));
    amber.setColorAt(1, QColor(186, 118, 36));
    p.setPen(QPen(QColor(140, 90, 30), 0.6 * scale));
    p.setBrush(amber);
    p.drawRect(r);
    p.setPen(QPen(QColor(232, 190, 110), 0.7 * scale));
    for (double x = r.left() + 3 * scale; x < r.right() - 2 * scale; x += 3 * scale)
        p.drawLine(QPointF(x, r.top() + 1 * scale), QPointF(x, r.bottom() - 1 * scale));
}

void paintBattery(QPainter &p, const QRectF &r, double scale)
{
    p.setPen(QPen(QColor(40, 40, 40), 0.6 * scale));
    p.setBrush(QColor(70, 70, 74));
    p.drawRect(r);
    const int contacts = 3;
    const double slot = r.width() / contacts;
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // Each contact fills the middle 40% of its third: at a width of 30 the first runs from 3 to 7.
    for (int i = 0; i < contacts; ++i)
        p.drawRect(QRectF(r.left() + i * slot + slot * 0.3, r.top() + r.height() * 0.2, slot * 0.4,
                          r.height() * 0.6));
}

void paintSimHolder(QPainter &p, const QRectF &r, double scale)
{
    p.setPen(QPen(silverDark, 0.8 * scale));
    p.setBrush(QColor(208, 210, 212));
    p.drawRect(r);
    p.setBrush(QColor(170, 172, 176));
    p.drawRect(shrink(r, 3 * scale));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            p.drawRect(QRectF(r.left() + r.width() * (0.22 + 0.22 * i),
                              r.top() + r.height() * (0.25 + 0.35 * j), r.width() * 0.12,
                              r.height() * 0.16));
        }
    }
}

void paintUsb(QPainter &p, const QRectF &r, double scale)
{
    QLinearGradient metal(r.topLeft(), r.bottomLeft());
    metal.setColorAt(0, QColor(228, 230, 232));
    metal.setColorAt(1, QColor(150, 154, 160));
    p.setPen(QPen(silverDark, 0.7 * scale));
    p.setBrush(metal);
    p.drawRoundedRect(r, 1.5 * scale, 1.5 * scale);
    p.setBrush(QColor(50, 50, 54));
    // Measuring by the shorter side leaves an opening half as thick as the shell, whichever way
    // the connector is turned.
    p.drawRect(shrink(r, std::min(r.width(), r.height()) * 0.25));
}

void paintButton(QPainter &p, const QRectF &r, double scale)
{
    p.setPen(QPen(silverDark, 0.7 * scale));
    p.setBrush(silver);
    p.drawRect(r);
    p.setBrush(QColor(44, 44, 48));
    p.drawEllipse(shrink(r, r.width() * 0.22));
}

// Draws discs from the largest to the smallest, each covering the middle of the one before, so the
// order makes the rings. With a width of 100 the radii are 50, 38, 28, 16 and 10.
void paintKeyPad(QPainter &p, const QRectF &r, const QColor &mask)
{
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(r);
    p.setBrush(mask.darker(115));
    p.drawEllipse(shrink(r, r.width() * 0.12));
    p.setBrush(gold);
    p.drawEllipse(shrink(r, r.width() * 0.22));
    p.setBrush(mask.darker(115));
    p.drawEllipse(shrink(r, r.width() * 0.34));
    p.setBrush(QColor(236, 200, 110));
    p.drawEllipse(shrink(r, r.width() * 0.4));
}

// The diagonals go over the finished key pad in the colour of its gaps, which splits the rings
// into four parts. They start 15% in from the corners, about where a circle in a square meets the
// diagonal (14.6%).
void paintNavPad(QPainter &p, const QRectF &r, const QColor &mask)
{
    paintKeyPad(p, r, mask);
    p.setPen(QPen(mask.darker(115), r.width() * 0.04));
    p.drawLine(r.topLeft() + QPointF(r.width() * 0.15, r.height() * 0.15),
               r.bottomRight() - QPointF(r.width() * 0.15, r.height() * 0.15));
    p.drawLine(r.topRight() + QPointF(-r.width() * 0.15, r.height() * 0.15),
               r.bottomLeft() + QPointF(r.width() * 0.15, -r.height() * 0.15));
}

void paintJoystick(QPainter &p, const QRectF &r, double scale)
{
    paintShield(p, r, scale * 0.6);
    QRadialGradient cap(r.center() - QPointF(r.width() * 0.1, r.height() * 0.1), r.width() * 0.4);
    cap.setColorAt(0, QColor(90, 90, 96));
    cap.setColorAt(1, QColor(24, 24, 26));
    p.setPen(QPen(QColor(10, 10, 10), 0.8 * scale));
    p.setBrush(cap);
    p.drawEllipse(shrink(r, r.width() * 0.2));
}

} // namespace

// The padded rectangle must lie wholly inside the outline, so the margin also keeps parts away
// from the board edge and its cut-outs. Stored rectangles already carry the margin given to add(),
// so the gap between two parts is at least the sum of both margins. Rectangles that merely touch
// do not count as intersecting.
bool BoardPlacer::isFree(const QRectF &rect, double margin) const
{
    const QRectF padded = rect.adjusted(-margin, -margin, margin, margin);
    if (!m_layout.outline.contains(padded))
        return false;
    for (const QRectF &other : m_taken) {
        if (other.intersects(padded))
            return false;
    }
    return true;
}

// Records the part without testing for room, so isFree() has to be asked first where overlap
// matters. The layout gets the plain rectangle and m_taken the padded one; parts put into the
// layout by other means are unknown to isFree().
void BoardPlacer::add(const BoardPart &part, double margin)
{
    m_layout.parts.push_back(part);
    m_taken.push_back(part.rect.adjusted(-margin, -margin, margin, margin));
}

// Gives up after 300 spots and then leaves the layout unchanged, though the random draws are used
// up. A null within means the whole board.
bool BoardPlacer::place(SeededRandom &random, PartKind kind, QSizeF size, double margin,
                        const QRectF &within)
{
    const QRectF area = within.isNull() ? QRectF(QPointF(0, 0), m_layout.size) : within;
    for (int attempt = 0; attempt < 300; ++attempt) {
        // y and x are drawn in separate statements because C++ leaves the evaluation order of
        // function arguments open, which could change the board made from a given seed. The
        // std::max keeps the upper bound from falling below the lower one when the part is larger
        // than the area.
        const double y =
            random.real(area.top(), std::max(area.top(), area.bottom() - size.height()));
        const double x =
            random.real(area.left(), std::max(area.left(), area.right() - size.width()));
        const QRectF rect(QPointF(x, y), size);
        if (isFree(rect, margin)) {
            // The margin is stored as 0, so a later part keeps its distance by its own margin. The
            // empty colour is invalid and selects the kind's own.
            add(BoardPart{kind, rect, {}, {}}, 0);
            return true;
        }
    }
    return false;
}

// Traces are not checked against parts or the outline: paintBoard() clips them to the board and
// paints the parts on top. Each step goes right, down or diagonally down, never up.
void BoardPlacer::fillTraces(SeededRandom &random, int count)
{
    for (int i = 0; i < count; ++i) {
        QPolygonF trace;
        const double y = random.real(0, m_layout.size.height());
        const double x = random.real(0, m_layout.size.width());
        QPointF at(x, y);
        trace << at;
        const int bends = random.range(2, 5);
        for (int b = 0; b < bends; ++b) {
            const double length = random.real(10, 60) * m_layout.partScale;
            switch (random.range(0, 3)) {
            case 0:
                at += QPointF(length, 0);
                break;
            case 1:
                at += QPointF(0, length);
                break;
            case 2:
                at += QPointF(length * 0.7, length * 0.7);
                break;
            default:
                at += QPointF(-length * 0.7, length * 0.7);
                break;
            }
            trace << at;
        }
        m_layout.traces.push_back(trace);
    }
}

// count is an upper limit: a passive that finds no spot in 12 attempts is dropped without notice.
// Size, direction and colour are drawn before the attempts, so each retry moves the same part.
void BoardPlacer::fillPassives(SeededRandom &random, int count, const QRectF &within)
{
    const double s = m_layout.partScale;
    const std::vector<QColor> bodies{QColor(196, 170, 120), QColor(40, 40, 40),
                                     QColor(170, 140, 96), QColor(120, 96, 70)};
    for (int i = 0; i < count; ++i) {
        const bool large = random.chance(15);
        const double length = (large ? 5.0 : 3.4) * s;
        const double width = (large ? 2.6 : 1.8) * s;
        const QSizeF size = random.chance(50) ? QSizeF(length, width) : QSizeF(width, length);
        const QColor body = bodies[static_cast<size_t>(random.range(0, 3))];
        const QRectF area = within.isNull() ? QRectF(QPointF(0, 0), m_layout.size) : within;
        for (int attempt = 0; attempt < 12; ++attempt) {
            const double y = random.real(area.top(), area.bottom() - size.height());
            const double x = random.real(area.left(), area.right() - size.width());
            const QRectF rect(QPointF(x, y), size);
            // Together the two margins keep passives at least 1.0 * s apart: 0.6 * s from this
            // test and 0.4 * s stored around the earlier part.
            if (isFree(rect, 0.6 * s)) {
                add(BoardPart{PartKind::Passive, rect, body, {}}, 0.4 * s);
                break;
            }
        }
    }
}

QPainterPath boardOutline(QSizeF size, int shapeVariant)
{
    const double w = size.width();
    const double h = size.height();
    QPainterPath board;
    board.addRoundedRect(QRectF(0, 0, w, h), 10, 10);
    QPainterPath cut;
    // The remainder makes larger numbers usable: 6 gives the waist of case 2. A remainder of 0 or
    // below keeps the plain rounded board.
    switch (shapeVariant % 4) {
    case 1: // notches at the top corners, where the speaker sits
        // Each cut overshoots the edge by 1 unit so that the subtraction leaves no thin strip
        // there. On a 200 by 400 board the left notch ends at x = 35 and the right one starts at
        // 165, both reaching down to y = 27.
        cut.addRect(QRectF(-1, -1, w * 0.18, h * 0.07));
        cut.addRect(QRectF(w * 0.82 + 1, -1, w * 0.18, h * 0.07));
        break;
    case 2: // a waist on both sides
        cut.addRoundedRect(QRectF(-w * 0.06, h * 0.42, w * 0.1, h * 0.16), 4, 4);
        cut.addRoundedRect(QRectF(w * 0.96, h * 0.42, w * 0.1, h * 0.16), 4, 4);
        break;
    case 3: // narrower bottom end
        cut.addRect(QRectF(-1, h * 0.86, w * 0.12, h * 0.15));
        cut.addRect(QRectF(w * 0.88 + 1, h * 0.86, w * 0.12, h * 0.15));
        break;
    default:
        break;
    }
    return cut.isEmpty() ? board : board.subtracted(cut);
}

void paintBoard(QPainter &painter, const BoardLayout &layout, const DrawFonts &fonts)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient mask(QPointF(0, 0), QPointF(layout.size.width(), layout.size.height()));
    mask.setColorAt(0, layout.mask.lighter(112));
    mask.setColorAt(1, layout.mask.darker(108));
    painter.setPen(QPen(layout.mask.darker(150), 1.2));
    painter.setBrush(mask);
    painter.drawPath(layout.outline);

    // The clip comes after the outline is drawn, or it would cut away the outer half of the border
    // line. Intersecting keeps a clip set by the caller in force, and restore() lifts this one.
    painter.setClipPath(layout.outline, Qt::IntersectClip);
    painter.setPen(QPen(layout.mask.lighter(118), 1.1 * layout.partScale));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF &trace : layout.traces)
        painter.drawPolyline(trace);
    for (const BoardPart &part : layout.parts)
        paintPart(painter, part, layout, fonts);
    painter.restore();
}

// Changes pen, brush and font without restoring them, so a direct caller has to save the painter's
// state itself. There is no default case: a new kind draws nothing until it gets one here.
void paintPart(QPainter &p, const BoardPart &part, const BoardLayout &layout,
               const DrawFonts &fonts)
{
    const double s = layout.partScale;
    const QRectF &r = part.rect;
    switch (part.kind) {
    case PartKind::Shield:
        paintShield(p, r, s);
        break;
    case PartKind::QuadChip:
        // The body is inset by the pin length, which lets the pins end on the part's rectangle. At
        // scale 1 a chip 30 units wide has a body of 25.6.
        paintPins(p, shrink(r, 2.2 * s), true, true, s);
        paintChipBody(p, shrink(r, 2.2 * s), s);
        break;
    case PartKind::BgaChip:
        paintChipBody(p, r, s);
        break;
    case PartKind::MemoryChip: {
        const bool wide = r.width() >= r.height();
        const QRectF body =
            wide ? r.adjusted(0, 2.2 * s, 0, -2.2 * s) : r.adjusted(2.2 * s, 0, -2.2 * s, 0);
        paintPins(p, body, wide, !wide, s);
        paintChipBody(p, body, s);
        break;
    }
    case PartKind::Passive:
        paintPassive(p, part);
        break;
    case PartKind::Crystal:
        p.setPen(QPen(silverDark, 0.6 * s));
        p.setBrush(QColor(214, 216, 218));
        p.drawRoundedRect(r, r.height() * 0.3, r.height() * 0.3);
        break;
    case PartKind::TestPad:
        paintTestPad(p, r);
        break;
    case PartKind::ScrewHole:
        paintScrewHole(p, r);
        break;
    case PartKind::BoardConnector:
        paintBoardConnector(p, r, s);
        break;
    case PartKind::FlatCable:
        paintFlatCable(p, r, s);
        break;
    case PartKind::BatteryContacts:
        paintBattery(p, r, s);
        break;
    case PartKind::SimHolder:
        paintSimHolder(p, r, s);
        break;
    case PartKind::UsbConnector:
        paintUsb(p, r, s);
        break;
    case PartKind::Button:
        paintButton(p, r, s);
        break;
    case PartKind::KeyPad:
        paintKeyPad(p, r, layout.mask);
        break;
    case PartKind::NavPad:
        paintNavPad(p, r, layout.mask);
        break;
    case PartKind::Joystick:
        paintJoystick(p, r, s);
        break;
    case PartKind::Print: {
        // Text takes 80% of the rectangle's height, but at least 6 pixels: a height of 20 gives
        // 16, a height of 5 gives 6.
        QFont font = fonts.sans(std::max(6, qRound(r.height() * 0.8)), true);
        p.setFont(font);
        p.setPen(part.colour.isValid() ? part.colour : QColor(238, 238, 230));
        p.drawText(r, Qt::AlignCenter, part.text);
        break;
    }
    }
}

} // namespace picturedraw
