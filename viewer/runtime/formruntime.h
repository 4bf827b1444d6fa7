// SPDX-License-Identifier: MIT
#pragma once

#include "controlbackend.h"
#include "operation.h"
#include "truth.h"

#include <functional>

namespace brelloq {

// The services that the click handlers call: control-array item lookup and the Visible,
// Caption and Value properties. Every call passes through perform(), where a gate may watch it
// or make it fail; a failure throws RuntimeError, which ends the calling handler there.
class FormRuntime
{
public:
    // Returns false to make the operation fail.
    using Gate = std::function<bool(const Operation &)>;

    explicit FormRuntime(ControlBackend &controls) : m_controls(controls) {}

    void setGate(Gate gate) { m_gate = std::move(gate); }

    ControlId lookUpItem(std::string_view array, int item);
    void setVisible(const ControlId &control, bool visible);
    void setCaption(const ControlId &control, const QString &caption);
    Truth value(const ControlId &control);
    void setValue(const ControlId &control, Truth value);

    // Ends the program; nothing of the program runs after the current handler returns.
    void end() { m_controls.end(); }

private:
    void admit(const Operation &operation);

    ControlBackend &m_controls;
    Gate m_gate;
};

// A control as the handlers address it; every property access goes to the runtime.
class ControlHandle
{
public:
    ControlHandle(FormRuntime &runtime, ControlId id) : m_runtime(runtime), m_id(id) {}
    void setVisible(bool visible) { m_runtime.setVisible(m_id, visible); }

protected:
    FormRuntime &m_runtime;
    ControlId m_id;
};

// A picture item: Image1(n) or Image2(n).
using Picture = ControlHandle;

class CommandButton : public ControlHandle
{
public:
    using ControlHandle::ControlHandle;
    void setCaption(const QString &caption) { m_runtime.setCaption(m_id, caption); }
};

class OptionButton : public CommandButton
{
public:
    using CommandButton::CommandButton;
    Truth value() { return m_runtime.value(m_id); }
    void setValue(Truth value) { m_runtime.setValue(m_id, value); }
};

// The window's controls as the handlers address them, by kind and number.
class Form
{
public:
    explicit Form(FormRuntime &runtime) : m_runtime(runtime) {}

    Picture Image1(int item) { return {m_runtime, m_runtime.lookUpItem("Image1", item)}; }
    Picture Image2(int item) { return {m_runtime, m_runtime.lookUpItem("Image2", item)}; }
    OptionButton Option(int number) { return {m_runtime, {optionName(number)}}; }
    CommandButton Command(int number) { return {m_runtime, {commandName(number)}}; }
    void End() { m_runtime.end(); }

    static std::string_view optionName(int number);
    static std::string_view commandName(int number);

private:
    FormRuntime &m_runtime;
};

} // namespace brelloq
