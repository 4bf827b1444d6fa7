// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

class DrawFonts;
struct MotorolaBoardRow;

// The picture comes back by value, so the caller owns it.
QImage drawMotorolaBoard(const MotorolaBoardRow &row, QSize size, const DrawFonts &fonts);
