// SPDX-License-Identifier: MIT
#pragma once

namespace brelloq {

// Chooses how the window follows the desktop's scale; to be called before the application
// object is made. Every picture is drawn pixel for pixel, so the window scales by whole factors
// only, the nearest to the desktop's (125 % draws at 1, 150 % at 2), and lays out and sets its
// captions as at 100 % within that factor.
void chooseDisplayScaling();

} // namespace brelloq
