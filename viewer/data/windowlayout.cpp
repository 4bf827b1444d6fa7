// SPDX-License-Identifier: MIT
#include "windowlayout.h"

#include "version.h"

#include <QString>
#include <algorithm>
#include <stdexcept>

namespace brelloq::WindowLayout {

namespace {

using Id = ControlId;

constexpr std::optional<ControlId> onWindow = std::nullopt;
constexpr ControlId frame1 = Id::frame(1);
constexpr ControlId frame2 = Id::frame(2);

// A model slot: 16 pixels a row, left column at 240 twips, right column at 1800.
constexpr ControlLayout slot(int number, bool rightColumn, int row, int width, int height,
                             std::string_view caption, int tabIndex)
{
    return {Id::option(number),
            frame1,
            {rightColumn ? 1800 : 240, 240 * row, width, height},
            caption,
            tabIndex};
}

std::vector<ControlLayout> makeControls()
{
    constexpr bool left = false;
    constexpr bool right = true;
    // clang-format off
    return {
        // The pictures and labels on the window lie below its frames and buttons.
        {Id::image(3), onWindow, {7080, 120, 1500, 1635}, {}},
        // Image2 and Image1 items are stacked here, after Image3 (see pictureArrays()).
        {Id::image(4), onWindow, {7080, 6480, 3405, 630}, {}},
        {Id::label(1), onWindow, {8880, 480, 1455, 255}, "by Ostrevan", 20},
        {Id::label(2), onWindow, {8760, 720, 1695, 255}, "phone service team", 21},

        {Id::frame(1), onWindow, {7080, 1800, 3375, 4575}, {}, 0},
        slot( 1, left,   1, 1215, 255, "A630", 1),
        slot( 2, left,   2, 1215, 255, "C38x, C390", 2),
        slot( 3, left,   3, 1215, 255, "C65x", 3),
        slot( 4, left,   4, 1575, 255, "C975, C980", 4),
        slot( 5, left,   5, 1215, 255, "E398, E1", 5),
        slot( 6, left,   6, 1215, 255, "L6", 6),
        slot( 7, left,   7, 1215, 255, "L7", 7),
        slot( 8, left,   8, 1215, 255, "U6", 8),
        slot( 9, left,   9, 1215, 255, "V3", 9),
        slot(10, left,  10, 1215, 255, "V3i", 10),
        slot(11, left,  11, 2535, 255, "V30x, V40x, V50x, V525, V60x", 11),
        slot(12, left,  12, 2535, 255, "V330, V535, V54x, V55x, V620", 12),
        slot(13, left,  13, 1575, 255, "V360", 13),
        slot(14, left,  14, 2535, 255, "V535, V545, E550, V550, V620", 14),
        slot(15, left,  15, 1575, 255, "V635", 15),
        slot(16, left,  16, 1215, 255, "V80", 16),
        slot(17, left,  17, 1455, 255, "V975, V1050", 17),
        slot(18, left,  18, 1215, 195, "V980", 18),
        slot(19, right,  1, 1215, 195, "E1000", 22),
        slot(20, right,  2, 1215, 195, "E375, E378i", 23),
        slot(21, right,  3, 1215, 195, "V18x", 24),
        slot(22, right,  4, 1215, 195, "V190", 25),
        {Id::command(2), frame1, {960, 1680, 735, 375}, "Option 1", 26},
        {Id::command(3), frame1, {960, 2160, 735, 375}, "Option 2", 27},
        slot(23, right,  5, 1215, 195, "V3x", 28),
        slot(24, right,  6, 1215, 195, "E770", 29),
        slot(27, right,  7, 1215, 195, "A1000", 30),
        slot(25, right,  8, 1215, 195, "V22x", 31),
        slot(26, right,  9, 1215, 195, "E1070", 32),
        slot(28, right, 10, 1215, 195, "V557", 33),
        slot(29, right, 13, 1215, 195, "V3r", 34),
        slot(30, right, 15, 1215, 195, "V235", 35),
        slot(31, right, 16, 1215, 195, "M1000", 36),
        slot(32, right, 17, 1215, 195, "L2", 37),

        {Id::command(1), onWindow, {8760, 120, 1695, 255}, "Exit", 19},
        {Id::frame(2), onWindow, {8760, 960, 1695, 855}, "Brand", 38},
        {Id::option(33), frame2, {360, 240, 1095, 255}, "Sagem", 39},
        // On the window, not in Frame2, although it is drawn inside the frame's box.
        {Id::option(34), onWindow, {9120, 1440, 975, 255}, "Motorola", 40, true},
    };
    // clang-format on
}

} // namespace

QString caption()
{
    return QStringLiteral("Brelloq database v." BRELLOQ_BUILD_VERSION " by Ostrevan");
}

const std::vector<ControlLayout> &singleControls()
{
    static const std::vector<ControlLayout> all = makeControls();
    return all;
}

const ControlLayout &control(ControlId id)
{
    const auto &all = singleControls();
    const auto found =
        std::find_if(all.begin(), all.end(), [id](const ControlLayout &c) { return c.id == id; });
    if (found == all.end())
        throw std::out_of_range("no such control in the window layout");
    return *found;
}

const std::array<PictureArrayLayout, 2> &pictureArrays()
{
    static const std::array<PictureArrayLayout, 2> arrays{{
        {ControlFamily::Image1, 53, {0}},
        {ControlFamily::Image2, 49, {0, 4, 5, 6, 7, 8, 9}},
    }};
    return arrays;
}

TwipRect itemBox(ControlId item)
{
    if (item.family == ControlFamily::Image1)
        return {120, 120, 6750, 6975};
    // The narrow photos stand 8 pixels further right, on the same top edge.
    switch (item.number) {
    case 29:
        return {7440, 240, 750, 1440};
    case 41:
        return {7320, 240, 1050, 1380};
    case 48:
        return {7440, 240, 810, 1440};
    default:
        return {7320, 240, 1050, 1395};
    }
}

} // namespace brelloq::WindowLayout
