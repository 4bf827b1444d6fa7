// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

class QStyleOption;
class QStylePainter;
class QWidget;

namespace brelloq {

// Paints the part of a widget that option.rect covers from a cached picture of its current
// look, drawing it with the style only the first time that look is needed. A brand switch
// repaints dozens of option buttons and both frames, whose looks repeat; drawing them afresh each
// time costs milliseconds.
//
// A look drawn on the window colour is opaque and is copied to the screen rather than blended
// with what lies below it; that is only right for a control that stands on the bare window.
//
// On Windows a transparent look must hold no text: its font engines blend glyph edges into the
// colours below them in gamma-corrected steps, which on a transparent picture give lighter edges
// than on the pixels that the picture is later laid over. There a control on a transparent look
// draws its caption in place.
#ifdef Q_OS_WIN
inline constexpr bool transparentLooksHoldText = false;
#else
inline constexpr bool transparentLooksHoldText = true;
#endif

enum class Backdrop
{
    Transparent,
    WindowColour,
};

// The cached picture of a look, drawn with `draw` the first time it is asked for; the picture
// covers option.rect. Asked for ahead, it has a look a widget is about to take drawn before the
// repaint that shows it: drawn in the middle of a click's repaint, a single look can cost as much
// as painting a board.
QPixmap cachedLook(QWidget *widget, const char *kind, const QStyleOption &option,
                   const QString &text, Backdrop backdrop,
                   const std::function<void(QStylePainter &)> &draw);

void paintCachedLook(QWidget *widget, const char *kind, const QStyleOption &option,
                     const QString &text, Backdrop backdrop,
                     const std::function<void(QStylePainter &)> &draw);

} // namespace brelloq
