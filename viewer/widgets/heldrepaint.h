// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

namespace brelloq {

// Qt repaints a button the moment it is released, before its click handler runs, so the
// button's new look reaches the screen on its own: one more frame for the window system to take
// and one more wait for it, ahead of what the click shows. Held back while the release is
// handled, that repaint joins the handler's changes in the single repaint that follows.
class HeldRepaint
{
public:
    explicit HeldRepaint(QWidget *widget) : m_widget(widget->updatesEnabled() ? widget : nullptr)
    {
        if (m_widget)
            m_widget->setUpdatesEnabled(false);
    }
    ~HeldRepaint()
    {
        // A widget hidden while held leaves no repaint behind for what it covered.
        if (m_widget && m_widget->isHidden() && m_widget->parentWidget())
            m_widget->parentWidget()->update(m_widget->geometry());
        showHeldRepaint(m_widget);
    }

    HeldRepaint(const HeldRepaint &) = delete;
    HeldRepaint &operator=(const HeldRepaint &) = delete;

    // Lets a held widget repaint now, as before a handler opens a window of its own: a button
    // held through a message box would show its pressed look for as long as the box is open.
    static void showHeldRepaint(QWidget *widget)
    {
        // Enabling updates schedules a repaint of the whole widget.
        if (widget)
            widget->setUpdatesEnabled(true);
    }

private:
    QPointer<QWidget> m_widget;
};

} // namespace brelloq
