// SPDX-License-Identifier: MIT
#pragma once

#include "worksteps.h"

#include <QPointF>
#include <vector>

namespace picturedraw {

enum class ContactSite
{
    TestPad,
    ChipCorner,       // the pad sits at the corner of a chip
    MemoryChipCorner, // the pad sits at the corner of a memory chip
};

// What a Motorola board picture needs beyond its index row.
struct MotorolaBoardRow
{
    const char *owner;
    const char *models;   // the title line after the brand
    const char *boardKey; // items with one key share one board drawing
    Marking marking;
    ContactSite site;
    QPointF contact;   // first contact, as a fraction of the board's width and height
    double areaWidth;  // width of the red rectangle, in board pixels
    QPointF areaShift; // where the contact sits in the area, as a fraction off its centre
    StepList steps;
    bool buttons; // Button 1 and Button 2 marked on the board
};

const std::vector<MotorolaBoardRow> &motorolaBoardRows();
const MotorolaBoardRow *findMotorolaBoardRow(const QString &owner);

} // namespace picturedraw
