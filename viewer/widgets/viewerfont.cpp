// SPDX-License-Identifier: MIT
#include "viewerfont.h"

namespace brelloq {

QFont viewerFont()
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    // 10 pixels is the largest size at which the widest model names fit their slots.
    font.setPixelSize(10);
    return font;
}

} // namespace brelloq
