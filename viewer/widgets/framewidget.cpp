// SPDX-License-Identifier: MIT
#include "framewidget.h"

#include "cachedlook.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace brelloq {

void FrameWidget::paintEvent(QPaintEvent *)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // A frame stands on the bare window.
    paintCachedLook(this, "frame", option, option.text, Backdrop::WindowColour,
                    [&option](QStylePainter &painter) {
                        painter.drawComplexControl(QStyle::CC_GroupBox, option);
                    });
}

} // namespace brelloq
