// SPDX-License-Identifier: MIT
#pragma once

#include "controlid.h"

#include <QRect>
#include <QSize>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace brelloq {

// The layout is designed at 15 twips to a pixel.
inline constexpr int twipsPerPixel = 15;

struct TwipRect
{
    int left;
    int top;
    int width;
    int height;

    QRect toPixels() const
    {
        return {left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel,
                height / twipsPerPixel};
    }
};

// The window's own name.
inline constexpr std::string_view windowName = "Motorola";

struct ControlLayout
{
    ControlId id;
    std::optional<ControlId> frame; // the frame that holds the control; none: the window
    TwipRect box;
    std::string_view caption;
    int tabIndex = -1; // -1: no place in the tab order
    bool selected = false;
};

struct PictureArrayLayout
{
    ControlFamily family; // Image1 or Image2
    int itemCount;
    std::vector<int> visibleItems; // as stored; every other item starts hidden
};

namespace WindowLayout {

// "Brelloq database v.1.0.0.12" and the publisher credit.
QString caption();
inline constexpr TwipRect clientArea{0, 0, 10605, 7230};

inline constexpr int optionCount = 34;
inline constexpr int commandCount = 3;

// The 43 single controls, in the order of their drawing from the bottom up within each
// container: later entries lie above earlier ones.
const std::vector<ControlLayout> &singleControls();
const ControlLayout &control(ControlId id);

const std::array<PictureArrayLayout, 2> &pictureArrays(); // Image1, Image2
TwipRect itemBox(ControlId item);

} // namespace WindowLayout

} // namespace brelloq
