// SPDX-License-Identifier: MIT
#include "optionbuttonwidget.h"

#include "cachedlook.h"
#include "heldrepaint.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace brelloq {

namespace {

// An option button stands on the tinted inside of a frame, so its cached look is transparent.
// Where such a look can hold text it holds the caption too, which keeps a brand switch,
// repainting dozens of buttons, cheaper; elsewhere the look holds the indicator alone and the
// caption is drawn in place.
constexpr bool captionInLook = transparentLooksHoldText;

// In the steps and order of the style's own drawing of a radio button: the indicator, the
// caption, the focus frame. The indicator looks the same on every button in the same state, so
// it is drawn once for all of them: at the start, when every caption is drawn for the first
// time, the style's antialiased circles would otherwise cost a millisecond.
void paintInSteps(QWidget *button, const QStyleOptionButton &option, QStylePainter &painter)
{
    const QStyle *style = button->style();
    QStyleOptionButton indicator = option;
    indicator.rect = style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    painter.drawPixmap(indicator.rect.topLeft(),
                       cachedLook(button, "option indicator", indicator, {}, Backdrop::Transparent,
                                  [&indicator](QStylePainter &look) {
                                      look.drawPrimitive(QStyle::PE_IndicatorRadioButton,
                                                         indicator);
                                  }));

    QStyleOptionButton caption = option;
    caption.rect = style->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    painter.drawControl(QStyle::CE_RadioButtonLabel, caption);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, button);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace

void OptionButtonWidget::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!captionInLook) {
        QStylePainter painter(this);
        paintInSteps(this, option, painter);
        return;
    }
    paintCachedLook(
        this, "option", option, option.text, Backdrop::Transparent,
        [this, &option](QStylePainter &painter) { paintInSteps(this, option, painter); });
}

void OptionButtonWidget::prepareLook(const QStyleOptionButton &option)
{
    cachedLook(this, "option", option, option.text, Backdrop::Transparent,
               [this, &option](QStylePainter &painter) { paintInSteps(this, option, painter); });
}

void OptionButtonWidget::prepareClickedLooks()
{
    if (!captionInLook || !isDown())
        return;
    // Released, the button reads selected: with the pointer over it, then with the pointer gone,
    // and without the focus once another control's click has taken it. Each caption's first
    // click would otherwise draw these looks with the style in the repaint the user waits for.
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~(QStyle::State_Sunken | QStyle::State_Off);
    option.state |= QStyle::State_On;
    prepareLook(option);
    option.state &= ~QStyle::State_MouseOver;
    prepareLook(option);
    option.state &= ~QStyle::State_HasFocus;
    prepareLook(option);
}

void OptionButtonWidget::prepareLook(const QString &caption)
{
    if (!captionInLook)
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = caption;
    // As another control's click leaves it: neither under the pointer, nor pressed, nor
    // holding the focus.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_HasFocus);
    prepareLook(option);
}

void OptionButtonWidget::mousePressEvent(QMouseEvent *event)
{
    QRadioButton::mousePressEvent(event);
    prepareClickedLooks();
}

void OptionButtonWidget::keyPressEvent(QKeyEvent *event)
{
    QRadioButton::keyPressEvent(event);
    prepareClickedLooks();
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
