// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

class QString;

namespace picturedraw {

enum class SagemView
{
    KeypadSide,
    KeypadWithFlatCable, // a flat cable connector along the top edge
    BackSide,
    InHousing,
    JoystickArea,
    ConnectorAndShieldArea,
    BoardArea,
    WonuModule, // a module board with printed, named pads
};

// What a Sagem board picture needs beyond its index row.
struct SagemBoardRow
{
    const char *owner; // also seeds the board's layout
    SagemView view;
    bool serialPins;        // Rx, Tx and GND besides the usual four
    bool displayNote;       // the codes are read with the display connected
    const char *boardPrint; // model name printed on the board, or empty
};

const std::vector<SagemBoardRow> &sagemBoardRows();
const SagemBoardRow *findSagemBoardRow(const QString &owner);

} // namespace picturedraw
