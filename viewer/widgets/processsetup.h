// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

namespace brelloq {

// Settles what the process needs before the application is created, while its address space
// is still free: fatal errors from Qt end the program plainly, all threads share one allocator
// arena, and Qt's helper threads are created and kept. Returns why the program cannot run, or
// an empty string. After a refusal the program must end without tearing anything down, since
// Qt's thread pool may be left waiting for a thread that never started.
QString prepareProcess();

// Right after the application is created: lets Qt start, while there is room, the thread it
// otherwise starts for assistive tools when the first control is made, and waits for without
// end if the system refuses it. Returns why the program cannot run, or an empty string; a
// refusal ends the program as prepareProcess()'s does.
QString startQtServiceThreads();

// What is left of the process's address-space limit (ulimit -v), or nullopt when there is none
// or it cannot be told.
std::optional<qint64> addressSpaceLeft();

} // namespace brelloq
