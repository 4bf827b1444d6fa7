// SPDX-License-Identifier: MIT
#include "viewerlog.h"

namespace brelloq {

Q_LOGGING_CATEGORY(lcViewer, "brelloq-database")

} // namespace brelloq
