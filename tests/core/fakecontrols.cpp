// SPDX-License-Identifier: MIT
#include "fakecontrols.h"

#include "latin1text.h"
#include "windowlayout.h"

#include <algorithm>

using namespace brelloq;

FakeControls::FakeControls()
{
    for (const ControlLayout &layout : WindowLayout::singleControls()) {
        State state;
        state.caption = toQString(layout.caption);
        state.isOptionButton = layout.id.family == ControlFamily::Option;
        state.hasCaption = state.isOptionButton || layout.id.family == ControlFamily::Command;
        state.selected = layout.selected;
        m_controls.insert(layout.id.text(), state);
    }
    for (const PictureArrayLayout &array : WindowLayout::pictureArrays()) {
        for (int item = 0; item < array.itemCount; ++item) {
            State state;
            state.visible = std::count(array.visibleItems.begin(), array.visibleItems.end(), item);
            m_controls.insert(ControlId{array.family, item}.text(), state);
        }
    }
}

// Picking a model slot clears all 32 slots first. Picking a brand clears nothing, so the other
// brand stays selected until a handler clears it, and tests rely on both reading selected at once.
void FakeControls::select(const QString &option)
{
    const bool modelSlot =
        option != QLatin1String("Option33") && option != QLatin1String("Option34");
    if (modelSlot) {
        for (int slot = 1; slot <= 32; ++slot)
            m_controls[QStringLiteral("Option%1").arg(slot)].selected = false;
    }
    m_controls[option].selected = true;
}

// Goes through the same setters as the runtime but drops their results, so an operation on an
// unknown control changes nothing.
void FakeControls::apply(const Operation &operation)
{
    switch (operation.kind) {
    case Operation::Kind::SetVisible:
        setVisible(operation.control, operation.visible);
        break;
    case Operation::Kind::SetCaption:
        setCaption(operation.control, operation.caption);
        break;
    case Operation::Kind::SetValue:
        setSelected(operation.control, operation.value == Truth::True);
        break;
    // Lookups and reads leave the state as it was.
    case Operation::Kind::ItemLookup:
    case Operation::Kind::GetValue:
        break;
    }
}

// Names come in the map's string order, so Image1(10) precedes Image1(2).
QStringList FakeControls::visible(const QString &prefix) const
{
    QStringList names;
    for (auto it = m_controls.begin(); it != m_controls.end(); ++it) {
        if (it.key().startsWith(prefix) && it->visible)
            names.append(it.key());
    }
    return names;
}

// Unlike operator[], this never adds an entry: an unknown name gives null, which the setters
// report as false.
FakeControls::State *FakeControls::find(const ControlId &control)
{
    const auto found = m_controls.find(control.text());
    return found == m_controls.end() ? nullptr : &*found;
}

bool FakeControls::hasItem(const ControlId &item) const
{
    return item.isArrayItem() && m_controls.contains(item.text());
}

bool FakeControls::setVisible(const ControlId &control, bool visible)
{
    State *state = find(control);
    if (state)
        state->visible = visible;
    return state;
}

bool FakeControls::setCaption(const ControlId &control, const QString &caption)
{
    State *state = find(control);
    if (!state || !state->hasCaption)
        return false;
    state->caption = caption;
    return true;
}

// No value means that the control is missing or is no option button, which differs from an option
// that is not selected.
std::optional<bool> FakeControls::isSelected(const ControlId &control) const
{
    const auto found = m_controls.find(control.text());
    if (found == m_controls.end() || !found->isOptionButton)
        return std::nullopt;
    return found->selected;
}

// Sets this one button and leaves the others alone, so two can be selected together.
bool FakeControls::setSelected(const ControlId &control, bool selected)
{
    State *state = find(control);
    if (!state || !state->isOptionButton)
        return false;
    state->selected = selected;
    return true;
}

// The two kind flags are left out, since the setters never change them.
bool operator==(const FakeControls::State &a, const FakeControls::State &b)
{
    return a.visible == b.visible && a.caption == b.caption && a.selected == b.selected;
}

bool operator==(const FakeControls &a, const FakeControls &b)
{
    return a.m_controls == b.m_controls;
}
