// SPDX-License-Identifier: MIT
#include "commandbuttonwidget.h"

#include "cachedlook.h"
#include "heldrepaint.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace brelloq {

namespace {

// A command button is little more than its caption: where a transparent look cannot hold the
// caption, the style draws the whole button in place.
constexpr bool captionInLook = transparentLooksHoldText;

// Default and flat buttons draw differently.
QString lookText(const QStyleOptionButton &option)
{
    return QString::number(int(option.features)) + QLatin1Char('|') + option.text;
}

void drawWhole(QStylePainter &painter, const QStyleOptionButton &option)
{
    painter.drawControl(QStyle::CE_PushButton, option);
}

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
    // time a model click spends drawing its board.
    paintCachedLook(this, "command", option, lookText(option), Backdrop::Transparent,
                    [&option](QStylePainter &painter) { drawWhole(painter, option); });
}

void CommandButtonWidget::prepareLook(const QString &caption)
{
    if (!captionInLook)
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = caption;
    // As the button comes up with a caption a click has just given it: neither under the
    // pointer, which is on the control clicked, nor pressed, nor holding the focus.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On |
                      QStyle::State_HasFocus);
    if (!isFlat())
        option.state |= QStyle::State_Raised;
    cachedLook(this, "command", option, lookText(option), Backdrop::Transparent,
               [&option](QStylePainter &painter) { drawWhole(painter, option); });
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
