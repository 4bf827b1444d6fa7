// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <Qt>

class QAbstractButton;
class QWidget;

namespace brelloq {

// Qt lets Tab and Shift+Tab into a group of option buttons only at the one button that keeps
// Qt::TabFocus: the one last focused, which a click or an arrow key also selects. When the brand
// switch hides that button, the whole group drops out of the tab order. For the span of one
// focus move this hands the stop of such a group to its first visible button in tab order; if
// the focus does not land there, Qt's own stop is given back, so that the group is entered where
// Qt would enter it once that button shows again.
class VisibleGroupTabStops
{
public:
    explicit VisibleGroupTabStops(QWidget *window);
    ~VisibleGroupTabStops();
    VisibleGroupTabStops(const VisibleGroupTabStops &) = delete;
    VisibleGroupTabStops &operator=(const VisibleGroupTabStops &) = delete;

private:
    struct Lent
    {
        QAbstractButton *button;
        Qt::FocusPolicy policy; // before it was lent the stop
    };
    QList<Lent> m_lent;
};

} // namespace brelloq
