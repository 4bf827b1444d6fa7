// SPDX-License-Identifier: MIT
#pragma once

#include "formruntime.h"

namespace brelloq {

// The Click of a model slot, Option1 to Option32: one routine given the slot's number.
void Option_Click(Form &form, int slot);

void Option33_Click(Form &form); // Sagem
void Option34_Click(Form &form); // Motorola

void Command1_Click(Form &form); // Exit
void Command2_Click(Form &form); // first variant
void Command3_Click(Form &form); // second variant

} // namespace brelloq
