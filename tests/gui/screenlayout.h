// SPDX-License-Identifier: MIT
#pragma once

#include "windowlayout.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <string_view>

namespace brelloq::gui {

// Where things are in window pixels at a scale of 1, worked out from the stored layout (frame
// children are placed relative to their frame).
namespace ScreenLayout {

// The layout row of a single control, by its stored name ("Option7", "Frame1").
const ControlLayout &layoutOf(std::string_view name);
QRect controlBox(std::string_view name);
QString slotName(int slot); // "Option7"

inline const QRect boardSpot{8, 8, 450, 465};
inline const QRect cardBox{472, 8, 100, 109}; // Image3, behind the phone photos
QRect phoneBox(int item);

// A point that a click on the control certainly hits: the indicator of an option button
// (only it and the caption take clicks), anywhere inside the bevel of a command button.
// fraction (0..1, 0..1) picks a spot within that area.
QPoint clickPoint(std::string_view name, double fx = 0.5, double fy = 0.5);

// Parts of the variant buttons that no option button ever paints: the slot boxes beside
// them end at frame x 97 and the right column starts at x 120.
QRect variantButtonProbe(std::string_view name);
// A spot in Frame1 where nothing is ever drawn, to read the frame's background.
QPoint frameBackgroundProbe();

} // namespace ScreenLayout

} // namespace brelloq::gui
