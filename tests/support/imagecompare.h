// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>

// Pictures compared pixel by pixel on their colour alone: the byte that RGB32 leaves unused,
// which QImage's own comparison weighs, never counts.
namespace ImageCompare {

bool samePixels(const QImage &a, const QImage &b);
// -1 when the sizes differ.
int differingPixels(const QImage &a, const QImage &b);
// The smallest rectangle that holds every differing pixel outside leftOut; empty when none does.
QRect changedArea(const QImage &a, const QImage &b, const QRect &leftOut = {});
// The largest difference in any colour channel of any pixel; 255 when the sizes differ.
int largestChannelDifference(const QImage &a, const QImage &b);

} // namespace ImageCompare
