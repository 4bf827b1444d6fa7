// SPDX-License-Identifier: MIT
#pragma once

#include "picturecatalogue.h"

#include <QImage>
#include <QString>

namespace picturedraw {

class DrawFonts;

struct DrawResult
{
    QImage image;
    QString error; // empty on success
};

// Draws the picture of one index row at the row's size, from the tool's tables for its owner.
DrawResult drawPicture(const brelloq::PictureRow &row, const DrawFonts &fonts);

} // namespace picturedraw
