// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

// Draws a Sagem board picture, wire labels included, at the given size.
class DrawFonts;
struct SagemBoardRow;

QImage drawSagemBoard(const SagemBoardRow &row, QSize size, const DrawFonts &fonts);
