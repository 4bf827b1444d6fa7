// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <vector>

class QPainter;

namespace picturedraw {

class DrawFonts;

struct PinLabel
{
    const char *pin;
    const char *wire; // empty: a one-line label
    QColor line;
};

// A pad on the board and the connector pin wired to it, in picture coordinates.
struct WiredPad
{
    PinLabel label;
    QPointF pad;
};

// Where a pin label's box stands and the wire line that joins it to its pad.
struct PlacedPinLabel
{
    PinLabel label;
    QRectF box;
    QPointF lineStart; // on the box's edge towards the board
    QPointF pad;
};

namespace pinLabelArt {
constexpr double labelWidth = 76;
constexpr double labelHeight = 34;
constexpr double labelMargin = 10; // between a label and the picture's edge
constexpr double labelGap = 10;    // between two labels stacked on one side
constexpr double ringRadius = 7;   // the ring drawn around a wired pad
constexpr double wireWidth = 4.2;  // the dark edge of a wire line and of its ring
} // namespace pinLabelArt

// Puts each label at the picture's edge beside its pad, stacked so that no two boxes meet.
std::vector<PlacedPinLabel> placePinLabels(const std::vector<WiredPad> &pads, QSize pictureSize);

void paintPinLabels(QPainter &painter, const std::vector<PlacedPinLabel> &labels,
                    const DrawFonts &fonts);

} // namespace picturedraw
