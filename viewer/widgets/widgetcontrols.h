// SPDX-License-Identifier: MIT
#pragma once

#include "controlbackend.h"

#include <QHash>
#include <QList>
#include <functional>
#include <string_view>
#include <unordered_map>

class QAbstractButton;
class QButtonGroup;
class QRadioButton;
class QWidget;

namespace brelloq {

// The form runtime's view of the real widgets.
class WidgetControls : public ControlBackend
{
public:
    void addControl(std::string_view name, QWidget *widget);
    void addOptionButton(std::string_view name, QRadioButton *button, QButtonGroup *group);
    void addArrayItem(std::string_view array, QWidget *item);
    void setEndRoutine(std::function<void()> end) { m_end = std::move(end); }

    QWidget *control(std::string_view name) const;
    QWidget *arrayItem(std::string_view array, int item) const;

    bool hasItem(std::string_view array, int item) const override;
    bool setVisible(const ControlId &control, bool visible) override;
    bool setCaption(const ControlId &control, const QString &caption) override;
    std::optional<bool> isSelected(const ControlId &control) const override;
    bool setSelected(const ControlId &control, bool selected) override;
    void end() override;

private:
    QWidget *widget(const ControlId &control) const;
    QRadioButton *optionButton(const ControlId &control) const;

    // Keyed by the layout's own names, which live as long as the program: a click looks up
    // a hundred controls and should not build a string for each.
    std::unordered_map<std::string_view, QWidget *> m_controls;
    std::unordered_map<std::string_view, QList<QWidget *>> m_arrays;
    QHash<QRadioButton *, QButtonGroup *> m_optionGroups;
    std::function<void()> m_end;
};

} // namespace brelloq
