// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>
#include <array>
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

enum class ControlKind
{
    CommandButton,
    Label,
    Frame,
    OptionButton,
    Image
};

// The window itself; its controls name it as their container.
inline constexpr std::string_view windowName = "Motorola";

struct ControlLayout
{
    std::string_view name;
    ControlKind kind;
    std::string_view container;
    TwipRect box;
    std::string_view caption;
    int tabIndex = -1; // -1: no place in the tab order
    bool selected = false;
};

struct PictureArrayLayout
{
    std::string_view name;
    int itemCount;
    std::vector<int> visibleItems; // as stored; every other item starts hidden
};

namespace WindowLayout {

// "Brelloq database v.1.0.0.12" and the publisher credit.
QString caption();
inline constexpr TwipRect clientArea{0, 0, 10605, 7230};

// The 43 single controls, in the order of their drawing from the bottom up within each
// container: later entries lie above earlier ones.
const std::vector<ControlLayout> &controls();
const ControlLayout &control(std::string_view name);

const std::array<PictureArrayLayout, 2> &pictureArrays(); // Image1, Image2
TwipRect itemBox(std::string_view array, int item);

} // namespace WindowLayout

} // namespace brelloq
