// SPDX-License-Identifier: MIT
#include "grouptabstops.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <algorithm>

namespace brelloq {

namespace {

bool isTabStop(const QWidget *widget)
{
    return widget->focusPolicy() & Qt::TabFocus;
}

// The first button of the group that Tab could reach, in the window's tab order.
QAbstractButton *firstVisibleInTabOrder(QWidget *window, const QButtonGroup *group)
{
    const QList<QAbstractButton *> buttons = group->buttons();
    for (QWidget *widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        auto *button = qobject_cast<QAbstractButton *>(widget);
        if (button && buttons.contains(button) && button->isVisibleTo(window) &&
            button->isEnabled())
            return button;
    }
    return nullptr;
}

} // namespace

VisibleGroupTabStops::VisibleGroupTabStops(QWidget *window)
{
    for (const QButtonGroup *group : window->findChildren<QButtonGroup *>()) {
        const QList<QAbstractButton *> buttons = group->buttons();
        const bool reachable = std::any_of(buttons.begin(), buttons.end(), [window](auto *b) {
            return isTabStop(b) && b->isVisibleTo(window);
        });
        if (reachable)
            continue;
        if (QAbstractButton *first = firstVisibleInTabOrder(window, group)) {
            m_lent.append({first, first->focusPolicy()});
            first->setFocusPolicy(Qt::FocusPolicy(first->focusPolicy() | Qt::TabFocus));
        }
    }
}

VisibleGroupTabStops::~VisibleGroupTabStops()
{
    // A button that took the focus is its group's stop now by Qt's own rule.
    for (const Lent &lent : m_lent) {
        if (QApplication::focusWidget() != lent.button)
            lent.button->setFocusPolicy(lent.policy);
    }
}

} // namespace brelloq
