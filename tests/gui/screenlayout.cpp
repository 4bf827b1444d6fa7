// SPDX-License-Identifier: MIT
#include "screenlayout.h"

#include "latin1text.h"

#include <algorithm>
#include <stdexcept>

namespace brelloq::gui::ScreenLayout {

namespace {

// A control in a frame is stored relative to that frame, so the frame's corner is added, and
// recursion does the same for a frame within a frame.
QRect boxOf(const ControlLayout &layout)
{
    QRect box = layout.box.toPixels();
    if (layout.frame)
        box.translate(boxOf(WindowLayout::control(*layout.frame)).topLeft());
    return box;
}

// Fractions run from 0 to 1 and the area must not be empty. The clamp keeps 1.0 inside: at length
// 11, 0.5 gives offset 5, and 1.0 gives 11, which is cut to 10.
QPoint pointIn(const QRect &area, double fx, double fy)
{
    const auto along = [](int start, int length, double f) {
        return start + std::clamp(int(f * length), 0, length - 1);
    };
    return {along(area.left(), area.width(), fx), along(area.top(), area.height(), fy)};
}

} // namespace

const ControlLayout &layoutOf(std::string_view name)
{
    for (const ControlLayout &layout : WindowLayout::singleControls()) {
        if (layout.id.text() == latin1(name))
            return layout;
    }
    // A mistyped name ends the test here instead of sending a click to some default place.
    throw std::out_of_range("no single control of that name in the window layout");
}

QRect controlBox(std::string_view name)
{
    return boxOf(layoutOf(name));
}

QString slotName(int slot)
{
    return QStringLiteral("Option%1").arg(slot);
}

QRect phoneBox(int item)
{
    return WindowLayout::itemBox(ControlId::image2(item)).toPixels();
}

QPoint clickPoint(std::string_view name, double fx, double fy)
{
    const ControlLayout &layout = layoutOf(name);
    const QRect box = boxOf(layout);
    if (layout.id.family == ControlFamily::Option) {
        // The indicator: its first 12 columns; the bottom row of a left-column slot lies under
        // the next slot.
        return pointIn({box.left() + 1, box.top() + 2, 11, box.height() - 5}, fx, fy);
    }
    return pointIn(box.adjusted(2, 2, -2, -2), fx, fy);
}

QRect variantButtonProbe(std::string_view name)
{
    const QRect button = controlBox(name);
    const QRect frame = controlBox("Frame1");
    // Left edge from the frame, the rest from the button. A QRect built from two points includes
    // both, so the button's last row and column belong to the probe.
    return QRect(QPoint(frame.left() + 98, button.top()), button.bottomRight());
}

QPoint frameBackgroundProbe()
{
    return controlBox("Frame1").topLeft() + QPoint(116, 124);
}

} // namespace brelloq::gui::ScreenLayout
