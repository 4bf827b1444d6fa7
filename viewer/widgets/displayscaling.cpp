// SPDX-License-Identifier: MIT
#include "displayscaling.h"

#include <QGuiApplication>

namespace brelloq {

void chooseDisplayScaling()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // What the rounding leaves over would otherwise go into the fonts' and the style's DPI,
    // growing indicators and margins out of the boxes that the layout gives them.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
}

} // namespace brelloq
