// SPDX-License-Identifier: MIT
#include "phonedrawing.h"

#include "phonetable.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace picturedraw {

namespace {

// Drawn larger and scaled down, which smooths the small shapes better than antialiasing alone.
constexpr int oversample = 4;

// Maps a sub-rectangle given in fractions of box to painter coordinates. Calls nest, because the
// result can serve as the box of the next call. For a box at (10, 20) measuring 100 by 200, the
// speaker's fractions 0.36, 0.04, 0.28, 0.018 give a rectangle at (46, 28) measuring 28 by 3.6.
QRectF part(const QRectF &box, double x, double y, double w, double h)
{
    return {box.left() + x * box.width(), box.top() + y * box.height(), w * box.width(),
            h * box.height()};
}

// The gradient runs from the left to the right edge of r, not of the shape being painted. One
// sheen can therefore span several shapes: drawKeys() lights a whole pad with it, so the
// right-hand columns fall into shade.
QLinearGradient sheen(const QRectF &r, QColor colour)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, colour.darker(125));
    g.setColorAt(0.18, colour.lighter(118));
    g.setColorAt(0.55, colour);
    g.setColorAt(1, colour.darker(135));
    return g;
}

// Leaves its pen and brush set on the painter, so code that draws directly afterwards has to set
// its own first.
void fillShape(QPainter &p, const QPainterPath &path, QColor colour)
{
    // Pen widths are in enlarged pixels: 4 * 0.35 = 1.4 here comes out as 0.35 pixel in the
    // finished picture.
    p.setPen(QPen(colour.darker(160), oversample * 0.35));
    p.setBrush(sheen(path.boundingRect(), colour));
    p.drawPath(path);
}

QPainterPath rounded(const QRectF &r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Walks the outline clockwise from the top left, with quadratic curves for the corners and cubic
// ones for the long sides. Each piece starts where the last ended, so their order matters.
QPainterPath curvedBody(const QRectF &r)
{
    // Sides that bow out a little, as on the curved bar phones.
    QPainterPath path;
    const double bow = r.width() * 0.08;
    const double corner = r.width() * 0.25;
    path.moveTo(r.left() + corner, r.top());
    path.lineTo(r.right() - corner, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + corner));
    // Both control points lie bow outside the edge, which pushes the middle of the side out by
    // three quarters of that. For a width of 100, bow is 8 and the side bulges by 6, so the body
    // reaches slightly beyond r.
    path.cubicTo(QPointF(r.right() + bow, r.center().y() - r.height() * 0.2),
                 QPointF(r.right() + bow, r.center().y() + r.height() * 0.2),
                 QPointF(r.right(), r.bottom() - corner));
    path.quadTo(r.bottomRight(), QPointF(r.right() - corner, r.bottom()));
    path.lineTo(r.left() + corner, r.bottom());
    path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - corner));
    path.cubicTo(QPointF(r.left() - bow, r.center().y() + r.height() * 0.2),
                 QPointF(r.left() - bow, r.center().y() - r.height() * 0.2),
                 QPointF(r.left(), r.top() + corner));
    path.quadTo(r.topLeft(), QPointF(r.left() + corner, r.top()));
    path.closeSubpath();
    return path;
}

// Only the MonoScreen bit is read, which lets callers pass a view's whole mask, or MonoScreen
// alone to force the grey-green glass.
void drawScreen(QPainter &p, const QRectF &r, unsigned features)
{
    QLinearGradient lit(r.topLeft(), r.bottomRight());
    if (features & MonoScreen) {
        lit.setColorAt(0, QColor(176, 190, 160));
        lit.setColorAt(1, QColor(130, 146, 118));
    } else {
        lit.setColorAt(0, QColor(96, 140, 196));
        lit.setColorAt(0.6, QColor(36, 64, 112));
        lit.setColorAt(1, QColor(20, 30, 52));
    }
    p.setPen(QPen(QColor(20, 20, 24), oversample * 0.5));
    p.setBrush(lit);
    p.drawRoundedRect(r, oversample * 0.6, oversample * 0.6);
    // A glint across the glass.
    QPainterPath glint;
    glint.moveTo(r.topLeft() + QPointF(r.width() * 0.08, r.height() * 0.06));
    glint.lineTo(r.topLeft() + QPointF(r.width() * 0.55, r.height() * 0.06));
    glint.lineTo(r.topLeft() + QPointF(r.width() * 0.08, r.height() * 0.5));
    glint.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawPath(glint);
}

// Splits r into equal cells and centres a key in each, 80% of the cell wide and 72% high. An area
// of 84 by 60 with 4 rows and 3 columns has cells of 28 by 15 and keys of 22.4 by 10.8. One row
// and one column give a single large key.
void drawKeys(QPainter &p, const QRectF &r, QColor colour, int rows, int columns)
{
    const double cellW = r.width() / columns;
    const double cellH = r.height() / rows;
    p.setPen(QPen(colour.darker(170), oversample * 0.3));
    p.setBrush(sheen(r, colour));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRectF key(r.left() + column * cellW + cellW * 0.1,
                             r.top() + row * cellH + cellH * 0.14, cellW * 0.8, cellH * 0.72);
            p.drawRoundedRect(key, key.height() * 0.35, key.height() * 0.35);
        }
    }
}

void drawNavKey(QPainter &p, QPointF centre, double radius, QColor colour)
{
    p.setPen(QPen(colour.darker(170), oversample * 0.35));
    p.setBrush(sheen(QRectF(centre.x() - radius, centre.y(), 2 * radius, 1), colour.lighter(105)));
    p.drawEllipse(centre, radius * 1.25, radius * 0.95);
    p.setBrush(colour.darker(115));
    p.drawEllipse(centre, radius * 0.4, radius * 0.32);
}

void drawSpeaker(QPainter &p, const QRectF &r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

void drawCamera(QPainter &p, QPointF centre, double radius)
{
    p.setPen(QPen(QColor(120, 120, 126), oversample * 0.3));
    p.setBrush(QColor(24, 24, 30));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(90, 110, 150));
    p.drawEllipse(centre - QPointF(radius * 0.25, radius * 0.25), radius * 0.3, radius * 0.3);
}

// Must run before the body is painted: the antenna reaches 4% of the box height below bodyTop, and
// the body then covers that end, leaving no gap. bodyTop has to be the box's top plus
// antennaRoom() for the same features.
void drawAntenna(QPainter &p, const QRectF &box, double bodyTop, unsigned features, QColor colour)
{
    // The long antenna wins if both bits are set, as in antennaRoom(). With a box height of 100
    // the room is 12 and the stick is 16 long, 4 of it hidden.
    if (features & Antenna) {
        const QRectF stick(box.left() + box.width() * 0.72, box.top(), box.width() * 0.1,
                           bodyTop - box.top() + box.height() * 0.04);
        fillShape(p, rounded(stick, stick.width() / 2), colour.darker(140));
    } else if (features & StubAntenna) {
        const QRectF stub(box.left() + box.width() * 0.62, box.top() + (bodyTop - box.top()) * 0.3,
                          box.width() * 0.22, (bodyTop - box.top()) * 0.7 + box.height() * 0.04);
        fillShape(p, rounded(stub, stub.width() * 0.35), colour.darker(115));
    }
}

double antennaRoom(unsigned features, double height)
{
    if (features & Antenna)
        return height * 0.12;
    if (features & StubAntenna)
        return height * 0.06;
    return 0;
}

// Paints from back to front. The body is the box less the antenna's room, and the parts on it are
// placed in fractions of the body, not of the box.
void drawBar(QPainter &p, const QRectF &box, const PhoneView &v)
{
    const double top = box.top() + antennaRoom(v.features, box.height());
    const QRectF bodyRect(box.left(), top, box.width(), box.bottom() - top);
    drawAntenna(p, box, top, v.features, QColor(v.body));
    const double radius = bodyRect.width() * ((v.features & Slim) ? 0.14 : 0.22);
    const auto outline = [&](const QRectF &r) {
        return (v.features & CurvedSides) ? curvedBody(r) : rounded(r, radius);
    };
    // The rails are what stays visible of a full outline in the trim colour once a body 9%
    // narrower on each side is painted over it, so the order of the two fills matters.
    if (v.features & SideRails) {
        const double rail = bodyRect.width() * 0.09;
        fillShape(p, outline(bodyRect), QColor(v.trim));
        fillShape(p, outline(bodyRect.adjusted(rail, 0, -rail, 0)), QColor(v.body));
    } else {
        fillShape(p, outline(bodyRect), QColor(v.body));
    }
    const QRectF b = bodyRect;
    drawSpeaker(p, part(b, 0.36, 0.04, 0.28, 0.018));
    if (v.features & Camera)
        drawCamera(p, QPointF(b.left() + b.width() * 0.2, b.top() + b.height() * 0.05),
                   b.width() * 0.06);
    // Screen and key panel are both derived from this value. Normally the screen spans 0.09 to 0.4
    // of the body's height and the panel 0.43 to 0.95; with LargeScreen they span 0.09 to 0.52 and
    // 0.55 to 0.95.
    const double screenBottom = (v.features & LargeScreen) ? 0.52 : 0.4;
    drawScreen(p, part(b, 0.12, 0.09, 0.76, screenBottom - 0.09), v.features);
    const QRectF face = part(b, 0.07, screenBottom + 0.03, 0.86, 0.95 - screenBottom - 0.03);
    fillShape(p, rounded(face, face.width() * 0.18), QColor(v.trim));
    // The small keys fill the whole panel, which leaves no room for the navigation and side keys.
    if (v.features & SmallKeys) {
        drawKeys(p, part(face, 0.06, 0.06, 0.88, 0.88), QColor(v.keys), 4, 5);
        return;
    }
    const QPointF nav(face.center().x(), face.top() + face.height() * 0.16);
    // The key is 1.25 radii wide to each side, so it spans 0.3 to 0.7 of the panel's width. That
    // clears the side keys, whose areas end at 0.28 and begin at 0.72.
    drawNavKey(p, nav, face.width() * 0.16, QColor(v.keys));
    drawKeys(p, part(face, 0.04, 0.04, 0.24, 0.2), QColor(v.keys), 1, 1);
    drawKeys(p, part(face, 0.72, 0.04, 0.24, 0.2), QColor(v.keys), 1, 1);
    drawKeys(p, part(face, 0.08, 0.34, 0.84, 0.62), QColor(v.keys), 4, 3);
}

void drawFlipClosed(QPainter &p, const QRectF &box, const PhoneView &v)
{
    const double top = box.top() + antennaRoom(v.features, box.height());
    const QRectF b(box.left(), top, box.width(), box.bottom() - top);
    drawAntenna(p, box, top, v.features, QColor(v.body));
    fillShape(p, rounded(b, b.width() * ((v.features & Slim) ? 0.12 : 0.22)), QColor(v.body));
    fillShape(p, rounded(part(b, 0.04, 0.0, 0.92, 0.09), b.width() * 0.08), QColor(v.trim));
    if (v.features & Camera)
        drawCamera(p, QPointF(b.center().x(), b.top() + b.height() * 0.17), b.width() * 0.07);
    if (v.features & OuterScreen) {
        const QRectF outer = part(b, 0.26, 0.25, 0.48, 0.2);
        // Without ColourScreen the display gets MonoScreen alone, whatever else the mask holds.
        // With it the mask passes through, where a MonoScreen bit would still win.
        if (v.features & ColourScreen)
            drawScreen(p, outer, v.features);
        else
            drawScreen(p, outer, MonoScreen);
    }
    p.setPen(QPen(QColor(v.body).darker(150), oversample * 0.4));
    p.drawLine(QPointF(b.left() + b.width() * 0.1, b.bottom() - b.height() * 0.08),
               QPointF(b.right() - b.width() * 0.1, b.bottom() - b.height() * 0.08));
}

void drawFlipSide(QPainter &p, const QRectF &box, const PhoneView &v)
{
    const double top = box.top() + antennaRoom(v.features, box.height());
    const QRectF b(box.left(), top, box.width(), box.bottom() - top);
    // The antenna's box is moved half a width to the left, which puts a stick at 0.22 to 0.32 of
    // the phone's width instead of 0.72 to 0.82. Top and height stay the same, so it still meets
    // the body.
    drawAntenna(p, QRectF(box.left() - box.width() * 0.5, box.top(), box.width(), box.height()),
                top, v.features, QColor(v.body));
    fillShape(p, rounded(b, b.width() * 0.3), QColor(v.body));
    fillShape(p, rounded(part(b, 0, 0, 1, 0.1), b.width() * 0.4), QColor(v.trim));
    p.setPen(QPen(QColor(v.body).darker(170), oversample * 0.5));
    p.drawLine(QPointF(b.center().x(), b.top() + b.height() * 0.1),
               QPointF(b.center().x(), b.bottom() - b.height() * 0.02));
}

void drawFlipOpen(QPainter &p, const QRectF &box, const PhoneView &v)
{
    const double top = box.top() + antennaRoom(v.features, box.height());
    const QRectF b(box.left(), top, box.width(), box.bottom() - top);
    drawAntenna(p, box, top, v.features, QColor(v.body));
    const double radius = b.width() * ((v.features & Slim) ? 0.12 : 0.2);
    // Lid and base leave a gap from 0.47 to 0.51 of the height, which the hinge strip from 0.45 to
    // 0.53 bridges. The strip is painted over the lid but under the base, so keep that order.
    const QRectF lid = part(b, 0.02, 0, 0.96, 0.47);
    const QRectF base = part(b, 0, 0.51, 1, 0.49);
    fillShape(p, rounded(lid, radius), QColor(v.body));
    fillShape(p, rounded(part(b, 0.08, 0.45, 0.84, 0.08), b.width() * 0.08),
              QColor(v.body).darker(115));
    fillShape(p, rounded(base, radius), QColor(v.body));
    const QRectF lidFace = part(lid, 0.07, 0.06, 0.86, 0.88);
    fillShape(p, rounded(lidFace, radius * 0.7), QColor(v.trim));
    drawSpeaker(p, part(lidFace, 0.34, 0.05, 0.32, 0.04));
    drawScreen(p, part(lidFace, 0.1, 0.14, 0.8, 0.74), v.features);
    if (v.features & Camera)
        drawCamera(p, QPointF(lid.center().x(), lid.top() + lid.height() * 0.95),
                   lid.width() * 0.05);
    const QRectF face = part(base, 0.07, 0.05, 0.86, 0.88);
    fillShape(p, rounded(face, radius * 0.7), QColor(v.trim));
    drawNavKey(p, QPointF(face.center().x(), face.top() + face.height() * 0.15),
               face.width() * 0.16, QColor(v.keys));
    drawKeys(p, part(face, 0.04, 0.03, 0.24, 0.2), QColor(v.keys), 1, 1);
    drawKeys(p, part(face, 0.72, 0.03, 0.24, 0.2), QColor(v.keys), 1, 1);
    drawKeys(p, part(face, 0.08, 0.33, 0.84, 0.64), QColor(v.keys), 4, 3);
}

void drawLandscapeClamshell(QPainter &p, const QRectF &box, const PhoneView &v)
{
    const QRectF lid = part(box, 0.08, 0, 0.84, 0.46);
    const QRectF base = part(box, 0, 0.5, 1, 0.5);
    fillShape(p, rounded(lid, lid.height() * 0.18), QColor(v.body));
    drawScreen(p, part(lid, 0.1, 0.12, 0.8, 0.76), v.features);
    // Overlaps the lid by 2% of the box height and is itself overlapped by the base, which closes
    // the gap between them.
    fillShape(p, rounded(part(box, 0.1, 0.44, 0.8, 0.08), box.height() * 0.03),
              QColor(v.body).darker(120));
    fillShape(p, rounded(base, base.height() * 0.18), QColor(v.body));
    const QRectF keyboard = part(base, 0.06, 0.12, 0.88, 0.78);
    fillShape(p, rounded(keyboard, keyboard.height() * 0.1), QColor(v.trim));
    drawKeys(p, part(keyboard, 0.03, 0.05, 0.94, 0.9), QColor(v.keys).lighter(150), 4, 9);
}

// The keypad half goes first because the display lies across its top: it starts at 0.3 of the box
// height and the display ends at 0.42. The key panel begins at 0.51 and stays uncovered.
void drawSwivelOpen(QPainter &p, const QRectF &box, const PhoneView &v)
{
    const QRectF lower = part(box, 0.2, 0.3, 0.6, 0.7);
    fillShape(p, rounded(lower, lower.width() * 0.48), QColor(v.body));
    const QRectF keys = part(lower, 0.16, 0.3, 0.68, 0.58);
    fillShape(p, rounded(keys, keys.width() * 0.3), QColor(v.trim));
    drawKeys(p, part(keys, 0.08, 0.06, 0.84, 0.88), QColor(v.keys), 4, 3);
    // The display half turned across the top, on its pivot.
    const QRectF upper = part(box, 0, 0.02, 1, 0.4);
    QPainterPath oval;
    oval.addEllipse(upper);
    fillShape(p, oval, QColor(v.body));
    drawScreen(p, part(upper, 0.24, 0.2, 0.52, 0.6), v.features);
    p.setPen(QPen(QColor(v.trim).lighter(130), oversample * 0.5));
    p.setBrush(QColor(v.trim));
    p.drawEllipse(QPointF(lower.center().x(), upper.bottom() - upper.height() * 0.1),
                  box.width() * 0.05, box.width() * 0.05);
}

// The keypad half is painted first and the slider over it. The slider ends at 0.6 of the box
// height, while the keys start at 0.34 + 0.46 * 0.66, about 0.64, so all four rows show.
void drawSlideOpen(QPainter &p, const QRectF &box, const PhoneView &v)
{
    const bool oval = v.features & Oval;
    const QRectF base = part(box, 0.04, 0.34, 0.92, 0.66);
    const double radius = base.width() * (oval ? 0.45 : 0.18);
    fillShape(p, rounded(base, radius), QColor(v.trim));
    drawKeys(p, part(base, 0.14, 0.46, 0.72, 0.44), QColor(v.keys).darker(110), 4, 3);
    const QRectF slider = part(box, 0, 0, 1, 0.6);
    fillShape(p, rounded(slider, slider.width() * (oval ? 0.45 : 0.18)), QColor(v.body));
    const double screenTop = (v.features & LargeScreen) ? 0.12 : 0.16;
    drawScreen(p, part(slider, 0.14, screenTop, 0.72, (v.features & LargeScreen) ? 0.62 : 0.5),
               v.features);
    drawNavKey(p, QPointF(slider.center().x(), slider.top() + slider.height() * 0.86),
               slider.width() * 0.12, QColor(v.trim));
    if (v.features & Camera)
        drawCamera(p, QPointF(slider.center().x(), slider.top() + slider.height() * 0.07),
                   slider.width() * 0.06);
}

void drawHandheld(QPainter &p, const QRectF &box, const PhoneView &v)
{
    fillShape(p, rounded(box, box.width() * 0.14), QColor(v.body));
    const QRectF face = part(box, 0.06, 0.04, 0.88, 0.92);
    fillShape(p, rounded(face, box.width() * 0.1), QColor(v.trim));
    drawSpeaker(p, part(face, 0.36, 0.025, 0.28, 0.015));
    drawScreen(p, part(face, 0.08, 0.07, 0.84, 0.7), v.features);
    drawNavKey(p, QPointF(face.center().x(), face.top() + face.height() * 0.86),
               face.width() * 0.11, QColor(v.keys));
    drawKeys(p, part(face, 0.06, 0.8, 0.26, 0.12), QColor(v.keys), 1, 1);
    drawKeys(p, part(face, 0.68, 0.8, 0.26, 0.12), QColor(v.keys), 1, 1);
}

// The closed form ignores the features and has a monochrome screen; the open form passes them to
// its screen. The keys take the trim colour, so v.keys has no effect here.
void drawPebble(QPainter &p, const QRectF &box, const PhoneView &v, bool open)
{
    if (!open) {
        fillShape(p, rounded(box, box.width() * 0.46), QColor(v.body));
        drawScreen(p, part(box, 0.3, 0.26, 0.4, 0.22), MonoScreen);
        return;
    }
    const QRectF lid = part(box, 0.04, 0, 0.92, 0.48);
    const QRectF base = part(box, 0, 0.52, 1, 0.48);
    fillShape(p, rounded(lid, lid.width() * 0.46), QColor(v.body));
    fillShape(p, rounded(base, base.width() * 0.46), QColor(v.body));
    drawScreen(p, part(lid, 0.2, 0.2, 0.6, 0.6), v.features);
    drawNavKey(p, QPointF(base.center().x(), base.top() + base.height() * 0.2), base.width() * 0.14,
               QColor(v.trim));
    drawKeys(p, part(base, 0.16, 0.36, 0.68, 0.54), QColor(v.trim), 4, 3);
}

void drawView(QPainter &p, const QRectF &box, const PhoneView &view)
{
    p.save();
    // These calls act on points in reverse: the centre moves to the origin, the turn happens
    // there, and the centre moves back. In another order the phone would swing away from its box.
    p.translate(box.center());
    p.rotate(view.tilt);
    p.translate(-box.center());
    // There is no default, so a new PhoneShape draws nothing until it has a case here.
    switch (view.shape) {
    case PhoneShape::Bar:
        drawBar(p, box, view);
        break;
    case PhoneShape::FlipClosed:
        drawFlipClosed(p, box, view);
        break;
    case PhoneShape::FlipOpen:
        drawFlipOpen(p, box, view);
        break;
    case PhoneShape::FlipSide:
        drawFlipSide(p, box, view);
        break;
    case PhoneShape::LandscapeClamshell:
        drawLandscapeClamshell(p, box, view);
        break;
    case PhoneShape::SwivelOpen:
        drawSwivelOpen(p, box, view);
        break;
    case PhoneShape::SlideOpen:
        drawSlideOpen(p, box, view);
        break;
    case PhoneShape::Handheld:
        drawHandheld(p, box, view);
        break;
    case PhoneShape::PebbleClosed:
        drawPebble(p, box, view, false);
        break;
    case PhoneShape::PebbleOpen:
        drawPebble(p, box, view, true);
        break;
    }
    p.restore();
}

} // namespace

// Views are painted in row order, so a later one covers an earlier one where they overlap. A row
// without views gives a plain white picture.
QImage drawPhonePhoto(const PhoneRow &row, QSize size)
{
    QImage large(size * oversample, QImage::Format_RGB32);
    large.fill(Qt::white);
    {
        // The inner block destroys the painter, and so ends painting, before the image is read for
        // scaling.
        QPainter p(&large);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (const PhoneView &view : row.views) {
            const QRectF box(view.box.left() * large.width(), view.box.top() * large.height(),
                             view.box.width() * large.width(), view.box.height() * large.height());
            // A tilted phone must still fit: shrink it by the rotated bounding box.
            QTransform turn;
            turn.rotate(view.tilt);
            const QRectF turned = turn.mapRect(QRectF(QPointF(0, 0), box.size()));
            // The 1.0 keeps an untilted phone at full size and rules out enlarging. A box of 60 by
            // 94 turned by 12 degrees has bounds of about 78 by 104, so fit is the smaller of 0.77
            // and 0.90, and the phone is drawn at about 46 by 72.
            const double fit =
                std::min({1.0, box.width() / turned.width(), box.height() / turned.height()});
            const QSizeF fitted = box.size() * fit;
            drawView(
                p, QRectF(box.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted),
                view);
        }
    }
    // The image is exactly oversample times size in both directions, so ignoring the aspect ratio
    // distorts nothing.
    return large.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace picturedraw
