// SPDX-License-Identifier: MIT
#include "formruntime.h"

#include "runtimeerror.h"

namespace brelloq {

namespace {

// Carries out control operations through the ControlBackend. The lookup and each property call
// build an Operation, pass it to admit() and only then turn to the backend, so a refused operation
// changes no control. A false or empty answer from the backend becomes a RuntimeError through
// fail(), which puts the operation's text in the message. end() passes no gate.
[[noreturn]] void fail(const Operation &operation, const QString &reason)
{
    throw RuntimeError(QStringLiteral("%1 failed: %2").arg(operation.text(), reason));
}

} // namespace

void FormRuntime::admit(const Operation &operation)
{
    // With no gate set, every operation is admitted.
    if (m_gate && !m_gate(operation))
        fail(operation, QStringLiteral("the operation was refused"));
}

ControlId FormRuntime::lookUpItem(ControlFamily array, int item)
{
    const ControlId id{array, item};
    const Operation operation{Operation::Kind::ItemLookup, id};
    admit(operation);
    if (!m_controls.hasItem(id))
        fail(operation, QStringLiteral("the control array has no such item"));
    return id;
}

void FormRuntime::setVisible(const ControlId &control, bool visible)
{
    Operation operation{Operation::Kind::SetVisible, control};
    // Filled in before admit(), so that the gate and any error text see the new value.
    operation.visible = visible;
    admit(operation);
    if (!m_controls.setVisible(control, visible))
        fail(operation, QStringLiteral("no such control"));
}

void FormRuntime::setCaption(const ControlId &control, const QString &caption)
{
    Operation operation{Operation::Kind::SetCaption, control};
    operation.caption = caption;
    admit(operation);
    if (!m_controls.setCaption(control, caption))
        fail(operation, QStringLiteral("the control has no caption"));
}

Truth FormRuntime::value(const ControlId &control)
{
    const Operation operation{Operation::Kind::GetValue, control};
    admit(operation);
    const std::optional<bool> selected = m_controls.isSelected(control);
    // This tests for a missing answer; an unselected option button holds false and passes.
    if (!selected)
        fail(operation, QStringLiteral("the control is not an option button"));
    return *selected ? Truth::True : Truth::False;
}

void FormRuntime::setValue(const ControlId &control, Truth value)
{
    Operation operation{Operation::Kind::SetValue, control};
    operation.value = value;
    admit(operation);
    if (!m_controls.setSelected(control, value == Truth::True))
        fail(operation, QStringLiteral("the control is not an option button"));
}

void FormRuntime::end()
{
    // Set before the routine runs, so that anything it calls already finds hasEnded() true.
    m_ended = true;
    if (m_endRoutine)
        m_endRoutine();
}

} // namespace brelloq
