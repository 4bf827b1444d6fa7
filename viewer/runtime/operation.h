// SPDX-License-Identifier: MIT
#pragma once

#include "controlid.h"
#include "truth.h"

#include <QString>

namespace brelloq {

// One call that the program makes on the form runtime.
struct Operation
{
    enum class Kind
    {
        ItemLookup,
        SetVisible,
        SetCaption,
        GetValue,
        SetValue
    };

    Operation(Kind kind, ControlId control) : kind(kind), control(control) {}

    Kind kind;
    ControlId control;
    bool visible = false;       // SetVisible
    QString caption;            // SetCaption
    Truth value = Truth::False; // SetValue

    // A stable, readable form such as "Image1(3).Visible = False", used in logs and tests.
    QString text() const;
};

} // namespace brelloq
