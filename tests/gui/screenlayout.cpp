// SPDX-License-Identifier: MIT
#include "screenlayout.h"

#include "windowlayout.h"

#include <algorithm>

namespace brelloq::gui::ScreenLayout {

namespace {

// Turns stored control boxes into window pixels. boxOf() climbs from a control through its
// containers by recursion and adds each container's corner until it reaches the window, so nested
// controls need no special case. The click and probe helpers start from such a box and narrow it
// to the part that is wanted.
QRect boxOf(const ControlLayout &layout)
{
    QRect box = layout.box.toPixels();
    if (layout.container != windowName)
        box.translate(boxOf(WindowLayout::control(layout.container)).topLeft());
    return box;
}

QPoint pointIn(const QRect &area, double fx, double fy)
{
    const auto along = [](int start, int length, double f) {
        // The clamp keeps a fraction of 1 inside: with length 11, 0.5 gives offset 5, and 1.0
        // gives 11, cut to 10. The length must be at least 1.
        return start + std::clamp(int(f * length), 0, length - 1);
    };
    return {along(area.left(), area.width(), fx), along(area.top(), area.height(), fy)};
}

} // namespace

QRect controlBox(std::string_view name)
{
    return boxOf(WindowLayout::control(name));
}

QString slotName(int slot)
{
    return QStringLiteral("Option%1").arg(slot);
}

QRect phoneBox(int item)
{
    return WindowLayout::itemBox("Image2", item).toPixels();
}

QPoint clickPoint(std::string_view name, double fx, double fy)
{
    const ControlLayout &layout = WindowLayout::control(name);
    const QRect box = boxOf(layout);
    if (layout.kind == ControlKind::OptionButton) {
        // The indicator: its first 12 columns; the bottom row of a left-column slot lies under
        // the next slot.
        return pointIn({box.left() + 1, box.top() + 2, 11, box.height() - 5}, fx, fy);
    }
    // Two pixels off each side keep the point clear of the bevel.
    return pointIn(box.adjusted(2, 2, -2, -2), fx, fy);
}

QRect variantButtonProbe(std::string_view name)
{
    const QRect button = controlBox(name);
    const QRect frame = controlBox("Frame1");
    // Frame column 98 is the first one past the slot boxes; the probe runs from there to the
    // button's right edge, over its full height.
    return QRect(QPoint(frame.left() + 98, button.top()), button.bottomRight());
}

QPoint frameBackgroundProbe()
{
    return controlBox("Frame1").topLeft() + QPoint(116, 124);
}

} // namespace brelloq::gui::ScreenLayout
