// SPDX-License-Identifier: MIT
#pragma once

#include "pinlabels.h"

#include <QImage>
#include <QSize>
#include <vector>

namespace picturedraw {

// Draws a Sagem board picture, wire labels included, at the given size.
class DrawFonts;
struct SagemBoardRow;

QImage drawSagemBoard(const SagemBoardRow &row, QSize size, const DrawFonts &fonts);

// The pin labels and wire lines of the row's picture, as drawSagemBoard draws them.
std::vector<PlacedPinLabel> sagemPinLabels(const SagemBoardRow &row, QSize size);

} // namespace picturedraw
