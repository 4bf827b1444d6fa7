// SPDX-License-Identifier: MIT
#include "widgetcontrols.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

namespace brelloq {

namespace {

// Option buttons change a column at a time: a brand switch shows, hides and recaptions up to 32
// of them. Repainting their frame as one rectangle costs the window far less than tracking
// dozens of button-shaped dirty areas, each painted and flushed on its own.
void repaintContainerOf(QWidget *optionButton)
{
    QWidget *container = optionButton->parentWidget();
    if (container && container != optionButton->window())
        container->update();
}

} // namespace

void WidgetControls::addControl(std::string_view name, QWidget *widget)
{
    m_controls[name] = widget;
}

void WidgetControls::addOptionButton(std::string_view name, QRadioButton *button,
                                     QButtonGroup *group)
{
    addControl(name, button);
    m_optionGroups.insert(button, group);
}

void WidgetControls::addArrayItem(std::string_view array, QWidget *item)
{
    m_arrays[array].append(item);
}

QWidget *WidgetControls::control(std::string_view name) const
{
    const auto found = m_controls.find(name);
    return found == m_controls.end() ? nullptr : found->second;
}

QWidget *WidgetControls::arrayItem(std::string_view array, int item) const
{
    const auto found = m_arrays.find(array);
    if (found == m_arrays.end() || item < 0 || item >= found->second.size())
        return nullptr;
    return found->second[item];
}

QWidget *WidgetControls::widget(const ControlId &control) const
{
    return control.isArrayItem() ? arrayItem(control.name, control.item)
                                 : this->control(control.name);
}

QRadioButton *WidgetControls::optionButton(const ControlId &control) const
{
    return qobject_cast<QRadioButton *>(widget(control));
}

bool WidgetControls::hasItem(std::string_view array, int item) const
{
    return arrayItem(array, item) != nullptr;
}

bool WidgetControls::setVisible(const ControlId &control, bool visible)
{
    QWidget *target = widget(control);
    if (!target)
        return false;
    if (target->isHidden() == visible && qobject_cast<QRadioButton *>(target))
        repaintContainerOf(target);
    target->setVisible(visible);
    return true;
}

bool WidgetControls::setCaption(const ControlId &control, const QString &caption)
{
    auto *button = qobject_cast<QAbstractButton *>(widget(control));
    if (!button)
        return false;
    if (button->text() != caption && qobject_cast<QRadioButton *>(button))
        repaintContainerOf(button);
    button->setText(caption);
    return true;
}

std::optional<bool> WidgetControls::isSelected(const ControlId &control) const
{
    const QRadioButton *button = optionButton(control);
    if (!button)
        return std::nullopt;
    return button->isChecked();
}

bool WidgetControls::setSelected(const ControlId &control, bool selected)
{
    QRadioButton *button = optionButton(control);
    if (!button)
        return false;
    // An exclusive group refuses to clear its checked button; clearing is what the caller asks.
    QButtonGroup *group = m_optionGroups.value(button);
    const bool exclusive = group && group->exclusive();
    if (exclusive && !selected)
        group->setExclusive(false);
    button->setChecked(selected);
    if (exclusive && !selected)
        group->setExclusive(true);
    return true;
}

void WidgetControls::end()
{
    if (m_end)
        m_end();
}

} // namespace brelloq
