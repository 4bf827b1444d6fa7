// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QStyleOption;
class QStylePainter;
class QWidget;

namespace brelloq {

// Paints a widget from a cached picture of its current look, drawing it with the style only
// the first time that look is needed. A brand switch repaints dozens of option buttons and
// both frames, whose looks repeat; drawing them afresh each time costs milliseconds.
//
// A look drawn on the window colour is opaque and is copied to the screen rather than blended
// with what lies below it; that is only right for a control that stands on the bare window.
enum class Backdrop
{
    Transparent,
    WindowColour,
};

void paintCachedLook(QWidget *widget, const char *kind, const QStyleOption &option,
                     const QString &text, Backdrop backdrop,
                     const std::function<void(QStylePainter &)> &draw);

} // namespace brelloq
