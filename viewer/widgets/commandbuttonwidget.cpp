// SPDX-License-Identifier: MIT
#include "commandbuttonwidget.h"

#include "heldrepaint.h"

namespace brelloq {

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
