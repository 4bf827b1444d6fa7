// SPDX-License-Identifier: MIT
#pragma once

namespace brelloq {

// The form runtime's truth values: an option button reads -1 when selected.
enum class Truth : int
{
    False = 0,
    True = -1
};

} // namespace brelloq
