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
    // What ending does to the application around the window, such as leaving its event loop.
    void setEndRoutine(std::function<void()> endRoutine) { m_endRoutine = std::move(endRoutine); }

    ControlId lookUpItem(ControlFamily array, int item);
    void setVisible(const ControlId &control, bool visible);
    void setCaption(const ControlId &control, const QString &caption);
    Truth value(const ControlId &control);
    void setValue(const ControlId &control, Truth value);

    // Ends the program at once: from here on no handler runs, whatever clicks are queued.
    void end();
    bool hasEnded() const { return m_ended; }

private:
    void admit(const Operation &operation);

    ControlBackend &m_controls;
    Gate m_gate;
    std::function<void()> m_endRoutine;
    bool m_ended = false;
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
using PictureHandle = ControlHandle;

class CommandButtonHandle : public ControlHandle
{
public:
    using ControlHandle::ControlHandle;
    void setCaption(const QString &caption) { m_runtime.setCaption(m_id, caption); }
};

class OptionButtonHandle : public CommandButtonHandle
{
public:
    using CommandButtonHandle::CommandButtonHandle;
    Truth value() { return m_runtime.value(m_id); }
    void setValue(Truth value) { m_runtime.setValue(m_id, value); }
};

// The window's controls as the handlers address them, by family and number.
class Form
{
public:
    explicit Form(FormRuntime &runtime) : m_runtime(runtime) {}

    PictureHandle Image1(int item)
    {
        return {m_runtime, m_runtime.lookUpItem(ControlFamily::Image1, item)};
    }
    PictureHandle Image2(int item)
    {
        return {m_runtime, m_runtime.lookUpItem(ControlFamily::Image2, item)};
    }
    OptionButtonHandle Option(int number) { return {m_runtime, ControlId::option(number)}; }
    CommandButtonHandle Command(int number) { return {m_runtime, ControlId::command(number)}; }
    void End() { m_runtime.end(); }

private:
    FormRuntime &m_runtime;
};

} // namespace brelloq
