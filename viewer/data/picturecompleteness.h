// SPDX-License-Identifier: MIT
#pragma once

#include "picturecatalogue.h"

#include <QByteArray>
#include <QString>

namespace brelloq {

// Returns what is missing from a stored picture's file, or an empty string if it is whole.
QString missingFromPicture(PictureFormat format, const QByteArray &bytes);

} // namespace brelloq
