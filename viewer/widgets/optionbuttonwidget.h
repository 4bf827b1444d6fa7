// SPDX-License-Identifier: MIT
#pragma once

#include <QRadioButton>

class QStyleOptionButton;

namespace brelloq {

// An option button that takes a click anywhere in its box, not only on its circle and text:
// a short caption such as "L7" leaves most of the box empty. It paints from a cached look, and
// a click's repaint of it waits for the repaint of what the click changes. The looks a click
// leaves it in are drawn while it is held down.
class OptionButtonWidget : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

    // Draws the look the button takes with this caption, selected or not as it is now, before
    // another control's click gives it the caption.
    void prepareLook(const QString &caption);

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // While the button is held down: the looks it takes once released.
    void prepareClickedLooks();
    void prepareLook(const QStyleOptionButton &option);
};

} // namespace brelloq
