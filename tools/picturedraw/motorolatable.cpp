// SPDX-License-Identifier: MIT
#include "motorolatable.h"

#include "ownertable.h"

namespace picturedraw {

namespace {

// Short names for the columns of the table below. A row marked with one has a single contact,
// while pair and ab rows mark two, and there the row's contact is only the first of them.
constexpr Marking one = Marking::GroundContact;
constexpr Marking pair = Marking::GroundPadPair;
constexpr Marking ab = Marking::ContactsAB;
constexpr ContactSite pad = ContactSite::TestPad;
constexpr ContactSite chip = ContactSite::ChipCorner;
constexpr ContactSite memory = ContactSite::MemoryChipCorner;
// Most rows take one of these two lists. The two rows with other lists, Image1(26) and Image1(33),
// are also the only ones that set buttons, so the last two columns have to be changed together.
constexpr StepList three = StepList::UsualThreeModes;
constexpr StepList four = StepList::UsualFourModes;
// Only Image1(31) departs from this width, with 30.
constexpr double usualArea = 46;
// No shift, so the contact lies in the middle of the red rectangle. A row such as Image1(22) gives
// {0.15, -0.1} instead to move it off centre.
const QPointF centred(0, 0);

} // namespace

// The table is built on the first call and never changes after that, so references and row
// pointers stay valid until the program ends. Rows with the same boardKey share a drawing but keep
// their own contact: Image1(5) and Image1(34) mark the same spot on "L6-L2", while Image1(6) and
// Image1(25) mark different spots on "L7". A contact of {0.30, 0.25} on a board 400 by 800 pixels
// falls at (120, 200).
const std::vector<MotorolaBoardRow> &motorolaBoardRows()
{
    // clang-format off
    static const std::vector<MotorolaBoardRow> rows{
        {"Image1(0)", "A630", "A630", one, pad, {0.30, 0.22}, usualArea, centred, three, false},
        {"Image1(1)", "C38x, C390", "C38x", ab, pad, {0.50, 0.35}, usualArea, centred, three, false},
        {"Image1(2)", "C65x", "C65x", one, pad, {0.70, 0.18}, usualArea, centred, three, false},
        {"Image1(3)", "C975, C980", "C975", one, pad, {0.25, 0.60}, usualArea, centred, three, false},
        {"Image1(4)", "E398, E1", "E398", one, pad, {0.62, 0.45}, usualArea, centred, three, false},
        {"Image1(5)", "L6", "L6-L2", pair, pad, {0.40, 0.30}, usualArea, centred, three, false},
        {"Image1(6)", "L7", "L7", one, chip, {0.30, 0.25}, usualArea, {-0.1, -0.1}, three, false},
        {"Image1(7)", "U6", "U6", one, pad, {0.65, 0.70}, usualArea, centred, three, false},
        {"Image1(8)", "V3", "V3", one, pad, {0.35, 0.15}, usualArea, centred, three, false},
        {"Image1(9)", "V3i", "V3i", one, pad, {0.60, 0.30}, usualArea, centred, four, false},
        {"Image1(10)", "V30x, V40x, V50x, V525, V60x", "V30x", one, pad, {0.28, 0.40}, usualArea, centred, three, false},
        {"Image1(11)", "V330, V535, V54x, V55x, V620", "V330-V535", one, pad, {0.66, 0.25}, usualArea, centred, three, false},
        {"Image1(12)", "V360", "V360", one, pad, {0.40, 0.55}, usualArea, centred, four, false},
        {"Image1(13)", "V535, V545, E550, V550, V620", "V330-V535", one, pad, {0.66, 0.25}, usualArea, centred, three, false},
        {"Image1(14)", "V635", "V635", one, pad, {0.22, 0.32}, usualArea, centred, three, false},
        {"Image1(15)", "V80", "V80", one, pad, {0.70, 0.52}, usualArea, centred, three, false},
        {"Image1(16)", "V975, V1050", "V975", one, pad, {0.45, 0.20}, usualArea, centred, three, false},
        {"Image1(17)", "V980", "V980", one, pad, {0.32, 0.66}, usualArea, centred, three, false},
        {"Image1(18)", "E1000", "E1000", ab, pad, {0.30, 0.28}, usualArea, centred, three, false},
        {"Image1(19)", "E375, E378i", "E375", one, pad, {0.58, 0.62}, usualArea, centred, three, false},
        {"Image1(20)", "V18x", "V18x", one, pad, {0.40, 0.38}, usualArea, centred, three, false},
        {"Image1(21)", "V190", "V190", one, pad, {0.68, 0.35}, usualArea, centred, three, false},
        {"Image1(22)", "V3i", "V3i", one, memory, {0.70, 0.62}, usualArea, {0.15, -0.1}, three, false},
        {"Image1(23)", "E770", "E770", one, pad, {0.26, 0.50}, usualArea, centred, three, false},
        {"Image1(24)", "V3x", "V3x", one, pad, {0.62, 0.22}, usualArea, centred, three, false},
        {"Image1(25)", "L7", "L7", one, pad, {0.62, 0.70}, usualArea, centred, three, false},
        {"Image1(26)", "A1000", "A1000", ab, pad, {0.35, 0.25}, usualArea, centred, StepList::RepairCableAndButtons, true},
        {"Image1(27)", "V22x", "V22x", one, pad, {0.55, 0.42}, usualArea, centred, three, false},
        {"Image1(28)", "E1070 - 1", "E1070", one, pad, {0.30, 0.20}, usualArea, centred, three, false},
        {"Image1(29)", "E1070 - 2", "E1070", ab, pad, {0.60, 0.65}, usualArea, centred, three, false},
        {"Image1(30)", "V557", "V557", one, pad, {0.40, 0.72}, usualArea, centred, three, false},
        {"Image1(31)", "V3r", "V3i", one, pad, {0.60, 0.30}, 30, {-0.22, 0.18}, three, false},
        {"Image1(32)", "V235", "V235", one, pad, {0.50, 0.35}, usualArea, centred, three, false},
        {"Image1(33)", "M1000", "M1000", ab, pad, {0.30, 0.40}, usualArea, centred, StepList::HeldButtons, true},
        {"Image1(34)", "L2", "L6-L2", pair, pad, {0.40, 0.30}, usualArea, centred, three, false},
    };
    // clang-format on
    return rows;
}

// Returns a pointer into the shared table, which the caller must not delete, or null when no row
// has this owner.
const MotorolaBoardRow *findMotorolaBoardRow(const QString &owner)
{
    // The whole text has to match, including case, so "Image1(1)" does not find "Image1(10)". The
    // search stops at the first hit, so a second row with the same owner would never be reached.
    return findOwnerRow(motorolaBoardRows(), owner);
}

} // namespace picturedraw
