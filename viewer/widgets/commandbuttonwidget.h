// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace brelloq {

// A command button that paints from a cached look, and whose repaint on a click waits for the
// repaint of what the click changes.
class CommandButtonWidget : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // Draws the look the button takes with this caption, before a click gives it the caption.
    void prepareLook(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

} // namespace brelloq
