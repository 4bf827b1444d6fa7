// SPDX-License-Identifier: MIT
#pragma once

#include "picturecatalogue.h"

#include <QImage>
#include <QList>

namespace brelloq::bench {

// The pictures the window shows as it opens, as the stored layout has them: the visible items
// of both picture arrays, the card, the banner and the window's icon.
QList<PictureRow> firstViewRows();

// The processors this process may run on, which taskset may have narrowed.
int usableProcessors();

// Decodes the program's built-in pictures of these rows as the program checks and converts
// them, on a pool of one thread per usable processor. Throws PictureError.
QList<QImage> decodeOnEveryProcessor(const QList<PictureRow> &rows);

} // namespace brelloq::bench
