// SPDX-License-Identifier: MIT
#pragma once

#include <QLatin1String>
#include <QString>
#include <string_view>

namespace brelloq {

// The program's control names and captions are ASCII literals held as string views.
inline QLatin1String latin1(std::string_view text)
{
    return QLatin1String(text.data(), qsizetype(text.size()));
}

inline QString toQString(std::string_view text)
{
    return latin1(text);
}

} // namespace brelloq
