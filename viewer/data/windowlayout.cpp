// SPDX-License-Identifier: MIT
#include "windowlayout.h"

#include "version.h"

#include <QString>
#include <algorithm>
#include <stdexcept>

namespace brelloq::WindowLayout {

namespace {

using K = ControlKind;

constexpr std::string_view frame1 = "Frame1";
constexpr std::string_view frame2 = "Frame2";

// A model slot: 16 pixels a row, left column at 240 twips, right column at 1800.
constexpr ControlLayout slot(std::string_view name, bool rightColumn, int row, int width,
                             int height, std::string_view caption, int tabIndex)
{
    return {name,    K::OptionButton, frame1, {rightColumn ? 1800 : 240, 240 * row, width, height},
            caption, tabIndex};
}

std::vector<ControlLayout> makeControls()
{
    constexpr bool left = false;
    constexpr bool right = true;
    // clang-format off
    return {
        // The pictures and labels on the window lie below its frames and buttons.
        {"Image3", K::Image, windowName, {7080, 120, 1500, 1635}, {}},
        // Image2 and Image1 items are stacked here, after Image3 (see pictureArrays()).
        {"Image4", K::Image, windowName, {7080, 6480, 3405, 630}, {}},
        {"Label1", K::Label, windowName, {8880, 480, 1455, 255}, "by Ostrevan", 20},
        {"Label2", K::Label, windowName, {8760, 720, 1695, 255}, "phone service team", 21},

        {"Frame1", K::Frame, windowName, {7080, 1800, 3375, 4575}, {}, 0},
        slot("Option1",  left,  1, 1215, 255, "A630", 1),
        slot("Option2",  left,  2, 1215, 255, "C38x, C390", 2),
        slot("Option3",  left,  3, 1215, 255, "C65x", 3),
        slot("Option4",  left,  4, 1575, 255, "C975, C980", 4),
        slot("Option5",  left,  5, 1215, 255, "E398, E1", 5),
        slot("Option6",  left,  6, 1215, 255, "L6", 6),
        slot("Option7",  left,  7, 1215, 255, "L7", 7),
        slot("Option8",  left,  8, 1215, 255, "U6", 8),
        slot("Option9",  left,  9, 1215, 255, "V3", 9),
        slot("Option10", left, 10, 1215, 255, "V3i", 10),
        slot("Option11", left, 11, 2535, 255, "V30x, V40x, V50x, V525, V60x", 11),
        slot("Option12", left, 12, 2535, 255, "V330, V535, V54x, V55x, V620", 12),
        slot("Option13", left, 13, 1575, 255, "V360", 13),
        slot("Option14", left, 14, 2535, 255, "V535, V545, E550, V550, V620", 14),
        slot("Option15", left, 15, 1575, 255, "V635", 15),
        slot("Option16", left, 16, 1215, 255, "V80", 16),
        slot("Option17", left, 17, 1455, 255, "V975, V1050", 17),
        slot("Option18", left, 18, 1215, 195, "V980", 18),
        slot("Option19", right, 1, 1215, 195, "E1000", 22),
        slot("Option20", right, 2, 1215, 195, "E375, E378i", 23),
        slot("Option21", right, 3, 1215, 195, "V18x", 24),
        slot("Option22", right, 4, 1215, 195, "V190", 25),
        {"Command2", K::CommandButton, frame1, {960, 1680, 735, 375}, "Option 1", 26},
        {"Command3", K::CommandButton, frame1, {960, 2160, 735, 375}, "Option 2", 27},
        slot("Option23", right, 5, 1215, 195, "V3x", 28),
        slot("Option24", right, 6, 1215, 195, "E770", 29),
        slot("Option27", right, 7, 1215, 195, "A1000", 30),
        slot("Option25", right, 8, 1215, 195, "V22x", 31),
        slot("Option26", right, 9, 1215, 195, "E1070", 32),
        slot("Option28", right, 10, 1215, 195, "V557", 33),
        slot("Option29", right, 13, 1215, 195, "V3r", 34),
        slot("Option30", right, 15, 1215, 195, "V235", 35),
        slot("Option31", right, 16, 1215, 195, "M1000", 36),
        slot("Option32", right, 17, 1215, 195, "L2", 37),

        {"Command1", K::CommandButton, windowName, {8760, 120, 1695, 255}, "Exit", 19},
        {"Frame2", K::Frame, windowName, {8760, 960, 1695, 855}, "Brand", 38},
        {"Option33", K::OptionButton, frame2, {360, 240, 1095, 255}, "Sagem", 39},
        // On the window, not in Frame2, although it is drawn inside the frame's box.
        {"Option34", K::OptionButton, windowName, {9120, 1440, 975, 255}, "Motorola", 40, true},
    };
    // clang-format on
}

} // namespace

QString caption()
{
    return QStringLiteral("Brelloq database v." BRELLOQ_BUILD_VERSION " by Ostrevan");
}

const std::vector<ControlLayout> &controls()
{
    static const std::vector<ControlLayout> all = makeControls();
    return all;
}

const ControlLayout &control(std::string_view name)
{
    const auto &all = controls();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [name](const ControlLayout &c) { return c.name == name; });
    if (found == all.end())
        throw std::out_of_range("no control of that name in the window layout");
    return *found;
}

const std::array<PictureArrayLayout, 2> &pictureArrays()
{
    static const std::array<PictureArrayLayout, 2> arrays{{
        {"Image1", 53, {0}},
        {"Image2", 49, {0, 4, 5, 6, 7, 8, 9}},
    }};
    return arrays;
}

TwipRect itemBox(std::string_view array, int item)
{
    if (array == "Image1")
        return {120, 120, 6750, 6975};
    // The narrow photos stand 8 pixels further right, on the same top edge.
    switch (item) {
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
