// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

namespace brelloq::bench {

// The trivial window's repainted area takes these colours in turn, the first as it opens.
// Neither is the window's background, so that no unpainted area can pass for either.
inline constexpr QRgb repaintAreaColours[2] = {qRgb(0x2f, 0x6f, 0x4f), qRgb(0x8f, 0x3f, 0x5f)};

} // namespace brelloq::bench
