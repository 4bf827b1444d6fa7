// SPDX-License-Identifier: MIT
#pragma once

#include "formruntime.h"

namespace brelloq {

// The handlers here and the procedures they share keep the routine names of the window they
// reproduce (Option_Click, Command1_Click, HideAllPictures), as the Form keeps its control names
// (Image1, Option), so that each reads line for line against the window's own routines. The
// helpers behind them are this program's own and are named as the rest of it is, in camelCase.

// The Click of a model slot, Option1 to Option32: one routine given the slot's number.
void Option_Click(Form &form, int slot);

void Option33_Click(Form &form); // Sagem
void Option34_Click(Form &form); // Motorola

void Command1_Click(Form &form); // Exit
void Command2_Click(Form &form); // first variant
void Command3_Click(Form &form); // second variant

} // namespace brelloq
