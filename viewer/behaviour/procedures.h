// SPDX-License-Identifier: MIT
#pragma once

#include "formruntime.h"

namespace brelloq {

// Hides every board picture, every phone photo and both variant buttons.
void HideAllPictures(Form &form);

// Shows the model slots of the brand buttons that read selected: the Sagem block, then,
// independently, the Motorola block, so a switch from Sagem ends with all 32 shown.
void ShowModelOptions(Form &form);

void ApplySagemCaptions(Form &form);
void ApplyMotorolaCaptions(Form &form);

} // namespace brelloq
