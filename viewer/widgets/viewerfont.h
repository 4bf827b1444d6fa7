// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace brelloq {

// The window's default font: small enough that every caption fits the box the layout gives it.
QFont viewerFont();

} // namespace brelloq
