// SPDX-License-Identifier: MIT
#include "widgetcontrols.h"

#include "framewidget.h"
#include "optionbuttonwidget.h"
#include "picturebox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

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

void WidgetControls::add(ControlId id, OptionButtonWidget *button)
{
    m_options.put(id.number, button);
}

void WidgetControls::add(ControlId id, QPushButton *button)
{
    m_commands.put(id.number, button);
}

void WidgetControls::add(ControlId id, QLabel *label)
{
    m_labels.put(id.number, label);
}

void WidgetControls::add(ControlId id, FrameWidget *frame)
{
    m_frames.put(id.number, frame);
}

void WidgetControls::add(ControlId id, PictureBox *box)
{
    if (isPicture(id.family))
        m_pictures[std::size_t(id.family)].put(id.number, box);
}

OptionButtonWidget *WidgetControls::option(int number) const
{
    return m_options.at(number);
}

OptionButtonWidget *WidgetControls::optionButton(const ControlId &control) const
{
    return control.family == ControlFamily::Option ? m_options.at(control.number) : nullptr;
}

QPushButton *WidgetControls::command(int number) const
{
    return m_commands.at(number);
}

FrameWidget *WidgetControls::frame(int number) const
{
    return m_frames.at(number);
}

PictureBox *WidgetControls::picture(ControlId id) const
{
    return isPicture(id.family) ? m_pictures[std::size_t(id.family)].at(id.number) : nullptr;
}

QWidget *WidgetControls::widget(ControlId id) const
{
    switch (id.family) {
    case ControlFamily::Image1:
    case ControlFamily::Image2:
    case ControlFamily::Image:
        return picture(id);
    case ControlFamily::Label:
        return m_labels.at(id.number);
    case ControlFamily::Frame:
        return m_frames.at(id.number);
    case ControlFamily::Option:
        return m_options.at(id.number);
    case ControlFamily::Command:
        return m_commands.at(id.number);
    }
    return nullptr;
}

bool WidgetControls::hasItem(const ControlId &item) const
{
    return item.isArrayItem() && picture(item);
}

bool WidgetControls::setVisible(const ControlId &control, bool visible)
{
    QWidget *target = widget(control);
    if (!target)
        return false;
    if (PictureBox *box = picture(control); box && m_inClick)
        return holdPictureHide(box, visible);
    if (target->isHidden() == visible && control.family == ControlFamily::Option) {
        repaintContainerOf(target);
        if (visible)
            holdContainerOf(target);
    }
    target->setVisible(visible);
    return true;
}

void WidgetControls::holdContainerOf(QWidget *optionButton)
{
    QWidget *container = optionButton->parentWidget();
    if (!m_inClick || !container || container == optionButton->window() || container->isHidden())
        return;
    // Hiding the frame that holds the focus would move the focus out of it.
    const QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == container || container->isAncestorOf(focus)))
        return;
    container->hide();
    m_heldContainers.emplace_back(container);
}

bool WidgetControls::holdPictureHide(PictureBox *box, bool visible)
{
    // A click hides every picture before it shows its own, often one that was on view already.
    // Shown again, such a box would ask the window system where the pointer is and repaint
    // itself, only to look as it did: its hide waits for the end of the click and is dropped
    // if the click shows it again.
    const auto held = std::find(m_heldHides.begin(), m_heldHides.end(), box);
    if (visible) {
        if (held != m_heldHides.end()) {
            m_heldHides.erase(held);
            return true;
        }
        box->setVisible(true);
    } else if (!box->isHidden() && held == m_heldHides.end()) {
        m_heldHides.emplace_back(box);
    }
    return true;
}

void WidgetControls::endClick()
{
    m_inClick = false;
    for (const QPointer<PictureBox> &box : m_heldHides) {
        if (box)
            box->setVisible(false);
    }
    m_heldHides.clear();
    for (const QPointer<QWidget> &container : m_heldContainers) {
        if (container)
            container->show();
    }
    m_heldContainers.clear();
}

bool WidgetControls::setCaption(const ControlId &control, const QString &caption)
{
    if (OptionButtonWidget *button = optionButton(control)) {
        if (button->text() != caption)
            repaintContainerOf(button);
        button->setText(caption);
        return true;
    }
    QPushButton *button =
        control.family == ControlFamily::Command ? command(control.number) : nullptr;
    if (!button)
        return false;
    button->setText(caption);
    return true;
}

std::optional<bool> WidgetControls::isSelected(const ControlId &control) const
{
    const OptionButtonWidget *button = optionButton(control);
    if (!button)
        return std::nullopt;
    return button->isChecked();
}

bool WidgetControls::setSelected(const ControlId &control, bool selected)
{
    OptionButtonWidget *button = optionButton(control);
    if (!button)
        return false;
    // An exclusive group refuses to clear its checked button; clearing is what the caller asks.
    QButtonGroup *group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive && !selected)
        group->setExclusive(false);
    button->setChecked(selected);
    if (exclusive && !selected)
        group->setExclusive(true);
    return true;
}

} // namespace brelloq
