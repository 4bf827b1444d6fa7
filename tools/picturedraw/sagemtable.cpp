// SPDX-License-Identifier: MIT
#include "sagemtable.h"

#include "ownertable.h"

namespace picturedraw {

// Holds the table that tells the Sagem drawing code which view and extras each board has, with a
// lookup by owner. The table is built on the first call and shared afterwards, so pointers to its
// rows stay valid while the program runs.
const std::vector<SagemBoardRow> &sagemBoardRows()
{
    using V = SagemView;
    // The two flags are serialPins and then displayNote. The owner text must match the index and
    // also seeds the layout, so editing it changes the picture.
    static const std::vector<SagemBoardRow> rows{
        {"Image1(35)", V::KeypadSide, true, false, ""},
        {"Image1(36)", V::KeypadSide, false, false, ""},
        {"Image1(37)", V::KeypadSide, false, false, ""},
        {"Image1(38)", V::KeypadWithFlatCable, false, false, ""},
        {"Image1(39)", V::KeypadWithFlatCable, false, false, ""},
        {"Image1(40)", V::BackSide, false, false, ""},
        {"Image1(41)", V::KeypadWithFlatCable, false, false, "My C5-2"},
        {"Image1(42)", V::KeypadSide, false, false, ""},
        {"Image1(43)", V::InHousing, false, false, ""},
        {"Image1(44)", V::JoystickArea, false, false, ""},
        {"Image1(45)", V::KeypadSide, false, false, ""},
        {"Image1(46)", V::KeypadSide, false, false, ""},
        {"Image1(47)", V::KeypadSide, false, true, ""},
        {"Image1(48)", V::KeypadSide, false, false, ""},
        {"Image1(49)", V::KeypadSide, false, false, ""},
        {"Image1(50)", V::ConnectorAndShieldArea, false, false, ""},
        {"Image1(51)", V::BoardArea, false, false, ""},
        {"Image1(52)", V::WonuModule, false, false, ""},
    };
    return rows;
}

const SagemBoardRow *findSagemBoardRow(const QString &owner)
{
    // The drawing code takes a null result as no drawing for this owner.
    return findOwnerRow(sagemBoardRows(), owner);
}

} // namespace picturedraw
