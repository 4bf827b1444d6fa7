// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>

namespace brelloq {

// What the program tells the user on stderr: why it cannot start, and errors that no handler
// caught. Qt's default message pattern puts the category in front of each message, so the
// category carries the program's name.
Q_DECLARE_LOGGING_CATEGORY(lcViewer)

} // namespace brelloq
