// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace brelloq {

// The window's default font: small enough that every caption fits the box the layout gives it.
// Its face is carried in the program's resources and registered with the application here, so
// the window looks the same whatever fonts the system has, or none. Throws ViewerError if the
// stored face cannot be loaded or the font would not be drawn in it.
QFont viewerFont();

// The family name the stored face registers under.
QString viewerFontFamily();

// True if text in this font is drawn with the stored face rather than a system face.
bool isDrawnInViewerFace(const QFont &font);

} // namespace brelloq
