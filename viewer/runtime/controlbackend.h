// SPDX-License-Identifier: MIT
#pragma once

#include "controlid.h"

#include <QString>
#include <optional>

namespace brelloq {

// The controls that the form runtime drives: the real widgets in the program, a plain model in
// tests. Each call reports whether the control exists and takes the operation.
class ControlBackend
{
public:
    virtual ~ControlBackend() = default;

    virtual bool hasItem(const ControlId &item) const = 0;
    virtual bool setVisible(const ControlId &control, bool visible) = 0;
    virtual bool setCaption(const ControlId &control, const QString &caption) = 0;
    virtual std::optional<bool> isSelected(const ControlId &control) const = 0;
    virtual bool setSelected(const ControlId &control, bool selected) = 0;
};

} // namespace brelloq
