// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

namespace brelloq {

// Qt warns on every start in a session that sets no XDG_RUNTIME_DIR (a root shell, a
// container, a bare Xvfb) and goes on with a private directory of its own. The program keeps
// nothing there and the fallback works, so the warning tells its user nothing to act on. Any
// other complaint about the directory, such as wrong permissions, is still shown.
bool isRuntimeDirFallbackNotice(QtMsgType type, const QString &message);

// From now on drops that one notice and hands every other message to the handler installed
// before. Call it before the application object is created, which is when Qt warns.
void dropRuntimeDirFallbackNotice();

} // namespace brelloq
