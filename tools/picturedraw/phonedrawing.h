// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>

namespace picturedraw {

struct PhoneRow;

// A product-photo-like drawing of the row's phone in its views, on plain white.
QImage drawPhonePhoto(const PhoneRow &row, QSize size);

} // namespace picturedraw
