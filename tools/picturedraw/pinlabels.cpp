// SPDX-License-Identifier: MIT
#include "pinlabels.h"

#include "drawfonts.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace picturedraw {

using namespace pinLabelArt;

namespace {

bool isLeftOf(QPointF pad, QSize pictureSize)
{
    return pad.x() < pictureSize.width() / 2.0;
}

// Stacks one side's labels in the order of their pads so that no two lines cross there,
// pushing up from the bottom edge when the stack runs out of room.
void stackSide(std::vector<PlacedPinLabel *> side, QSize pictureSize)
{
    std::sort(side.begin(), side.end(), [](const PlacedPinLabel *a, const PlacedPinLabel *b) {
        return a->box.top() < b->box.top();
    });
    double next = 8;
    for (PlacedPinLabel *item : side) {
        item->box.moveTop(std::max(item->box.top(), next));
        next = item->box.top() + labelHeight + labelGap;
    }
    const double overflow = next - labelGap - (pictureSize.height() - 8);
    if (overflow > 0) {
        for (PlacedPinLabel *item : side)
            item->box.moveTop(item->box.top() - overflow);
    }
}

bool wiresCross(const PlacedPinLabel &a, const PlacedPinLabel &b)
{
    return QLineF(a.lineStart, a.pad).intersects(QLineF(b.lineStart, b.pad)) ==
           QLineF::BoundedIntersection;
}

// Stacking by pad height is not enough when a pad far from the edge sits just above one near
// it: its line then runs under the nearer pad to a lower label. Trading the two labels' places
// uncrosses the lines and shortens the wiring, so the trades come to an end.
void uncrossSide(const std::vector<PlacedPinLabel *> &side)
{
    for (bool traded = true; traded;) {
        traded = false;
        for (size_t i = 0; i < side.size(); ++i) {
            for (size_t j = i + 1; j < side.size(); ++j) {
                if (!wiresCross(*side[i], *side[j]))
                    continue;
                std::swap(side[i]->box, side[j]->box);
                std::swap(side[i]->lineStart, side[j]->lineStart);
                traded = true;
            }
        }
    }
}

void paintWire(QPainter &p, const PlacedPinLabel &item)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 40), wireWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(item.lineStart, item.pad);
    p.drawEllipse(item.pad, ringRadius, ringRadius);
    p.setPen(QPen(item.label.line, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(item.lineStart, item.pad);
    p.drawEllipse(item.pad, ringRadius, ringRadius);
}

void paintBox(QPainter &p, const PlacedPinLabel &item, const DrawFonts &fonts)
{
    const QRectF &box = item.box;
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.setPen(Qt::black);
    const QString pin = QString::fromLatin1(item.label.pin);
    const QString wire = QString::fromLatin1(item.label.wire);
    if (wire.isEmpty()) {
        p.setFont(fonts.sans(13, true));
        p.drawText(box, Qt::AlignCenter, pin);
        return;
    }
    p.setFont(fonts.sans(12, true));
    p.drawText(box.adjusted(0, 2, 0, -labelHeight / 2), Qt::AlignCenter, pin);
    p.setFont(fonts.sans(11));
    p.drawText(box.adjusted(0, labelHeight / 2 - 1, 0, -1), Qt::AlignCenter, wire);
}

} // namespace

std::vector<PlacedPinLabel> placePinLabels(const std::vector<WiredPad> &pads, QSize pictureSize)
{
    std::vector<PlacedPinLabel> placed;
    for (const WiredPad &wired : pads) {
        const double x = isLeftOf(wired.pad, pictureSize)
                             ? labelMargin
                             : pictureSize.width() - labelMargin - labelWidth;
        placed.push_back({wired.label,
                          QRectF(x, wired.pad.y() - labelHeight / 2, labelWidth, labelHeight),
                          {},
                          wired.pad});
    }
    for (const bool left : {true, false}) {
        std::vector<PlacedPinLabel *> side;
        for (PlacedPinLabel &item : placed) {
            if (isLeftOf(item.pad, pictureSize) == left)
                side.push_back(&item);
        }
        stackSide(side, pictureSize);
        for (PlacedPinLabel *item : side)
            item->lineStart =
                QPointF(left ? item->box.right() : item->box.left(), item->box.center().y());
        uncrossSide(side);
    }
    return placed;
}

void paintPinLabels(QPainter &painter, const std::vector<PlacedPinLabel> &labels,
                    const DrawFonts &fonts)
{
    for (const PlacedPinLabel &item : labels) {
        paintWire(painter, item);
        paintBox(painter, item, fonts);
    }
}

} // namespace picturedraw
