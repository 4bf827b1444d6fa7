// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

namespace picturedraw {

class DrawFonts;

QImage drawCard(QSize size);
QImage drawBanner(QSize size, const DrawFonts &fonts);
// Drawn in the 16 Windows colours only, without antialiasing, so that the 4-bit icon keeps it
// pixel for pixel.
QImage drawPublisherMark(QSize size);

} // namespace picturedraw
