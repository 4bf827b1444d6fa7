// SPDX-License-Identifier: MIT
#pragma once

#include <QLatin1String>
#include <QString>
#include <algorithm>
#include <vector>

namespace picturedraw {

// The drawing tables are keyed by the index's owner column, e.g. "Image1(12)".
template<typename Row> const Row *findOwnerRow(const std::vector<Row> &rows, const QString &owner)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&owner](const Row &row) {
        return owner == QLatin1String(row.owner);
    });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace picturedraw
