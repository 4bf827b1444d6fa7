// SPDX-License-Identifier: MIT
#include "optionbuttonwidget.h"

#include "cachedlook.h"
#include "heldrepaint.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace brelloq {

void OptionButtonWidget::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // An option button stands on the tinted inside of a frame.
    paintCachedLook(
        this, "option", option, option.text, Backdrop::Transparent,
        [&option](QStylePainter &painter) { painter.drawControl(QStyle::CE_RadioButton, option); });
}

void OptionButtonWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const HeldRepaint held(this);
    QRadioButton::mouseReleaseEvent(event);
}

void OptionButtonWidget::keyReleaseEvent(QKeyEvent *event)
{
    const HeldRepaint held(this);
    QRadioButton::keyReleaseEvent(event);
}

} // namespace brelloq
