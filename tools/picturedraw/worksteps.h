// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace picturedraw {

enum class Marking
{
    GroundContact, // one pad to ground
    GroundPadPair, // one label pointing at two circled pads, both to ground
    ContactsAB,    // two pads to be joined to each other
};

enum class StepList
{
    UsualThreeModes,
    UsualFourModes,
    RepairCableAndButtons, // nine steps
    HeldButtons,           // eleven steps
};

QStringList workSteps(StepList list, Marking marking);

} // namespace picturedraw
