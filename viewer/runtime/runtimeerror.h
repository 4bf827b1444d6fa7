// SPDX-License-Identifier: MIT
#pragma once

#include "error.h"

namespace brelloq {

// Raised by the form runtime when a control operation fails. The program's procedures let it
// pass; the click dispatcher reports it once the handler has been abandoned.
class RuntimeError : public ViewerError
{
public:
    using ViewerError::ViewerError;
};

} // namespace brelloq
