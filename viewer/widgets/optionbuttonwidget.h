// SPDX-License-Identifier: MIT
#pragma once

#include <QRadioButton>

namespace brelloq {

// An option button that takes a click anywhere in its box, not only on its circle and text:
// a short caption such as "L7" leaves most of the box empty. It paints from a cached look.
class OptionButtonWidget : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *event) override;
};

} // namespace brelloq
