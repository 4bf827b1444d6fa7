// SPDX-License-Identifier: MIT
#include "optionbuttonwidget.h"

#include "cachedlook.h"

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

} // namespace brelloq
