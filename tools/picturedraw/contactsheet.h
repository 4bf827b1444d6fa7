// SPDX-License-Identifier: MIT
#pragma once

#include "picturecatalogue.h"

#include <QImage>
#include <QString>

namespace picturedraw {

class DrawFonts;

// All pictures of the index at their own size, each under its owner's name, on one sheet.
// Pictures are read back from the stored files, so the sheet shows what the program embeds.
QImage makeContactSheet(const QList<brelloq::PictureRow> &rows, const QString &picturesDir,
                        const DrawFonts &fonts, QString *error);

} // namespace picturedraw
