// SPDX-License-Identifier: MIT
#include "commandbuttonwidget.h"

#include "cachedlook.h"
#include "heldrepaint.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace brelloq {

namespace {

// A transparent look cannot hold a caption on Windows (see paintCachedLook), and a command
// button is little more than its caption: there the style draws it in place.
#ifdef Q_OS_WIN
constexpr bool captionInLook = false;
#else
constexpr bool captionInLook = true;
#endif

} // namespace

void CommandButtonWidget::paintEvent(QPaintEvent *event)
{
    if (!captionInLook) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    // The variant buttons show and hide with nearly every click and stand over a frame's tinted
    // inside; drawn by the style each time, their gradients and captions took two thirds of the
    // time a model click spends drawing its board. Default and flat buttons draw differently.
    paintCachedLook(this, "command", option,
                    QString::number(int(option.features)) + QLatin1Char('|') + option.text,
                    Backdrop::Transparent, [&option](QStylePainter &painter) {
                        painter.drawControl(QStyle::CE_PushButton, option);
                    });
}

void CommandButtonWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const HeldRepaint held(this);
    QPushButton::mouseReleaseEvent(event);
}

void CommandButtonWidget::keyReleaseEvent(QKeyEvent *event)
{
    const HeldRepaint held(this);
    QPushButton::keyReleaseEvent(event);
}

} // namespace brelloq
