// SPDX-License-Identifier: MIT
#pragma once

#include <QRadioButton>

namespace brelloq {

// An option button that takes a click anywhere in its box, not only on its circle and text:
// a short caption such as "L7" leaves most of the box empty. It paints from a cached look, and
// a click's repaint of it waits for the repaint of what the click changes.
class OptionButtonWidget : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

} // namespace brelloq
