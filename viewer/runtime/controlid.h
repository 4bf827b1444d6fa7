// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string_view>

namespace brelloq {

// Names a control of the window: a single control such as "Option34", or item n of a
// control array such as "Image1" item 5.
struct ControlId
{
    static constexpr int noItem = -1;

    std::string_view name;
    int item = noItem;

    constexpr bool isArrayItem() const { return item != noItem; }
    // "Option34", or "Image1(5)" for an array item.
    QString text() const;

    friend constexpr bool operator==(const ControlId &a, const ControlId &b)
    {
        return a.name == b.name && a.item == b.item;
    }
};

} // namespace brelloq
