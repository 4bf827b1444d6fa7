// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

class QImage;

namespace brelloq {

// Decodes the one frame of a stored GIF straight into `target`, which already has the picture's
// size and is Format_RGB32 or Format_Indexed8; an indexed target receives the palette too.
// Qt's own reader decodes into a buffer of its own, four bytes a pixel; this one writes each
// pixel once, where the window keeps it. Returns what is wrong with the file, or an empty string.
QString decodeGif(QByteArrayView bytes, QImage &target);

} // namespace brelloq
