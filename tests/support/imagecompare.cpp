// SPDX-License-Identifier: MIT
#include "imagecompare.h"

#include <algorithm>
#include <cstdlib>

namespace ImageCompare {

namespace {

// Calls visit(x, y, a, b) for every pixel of two pictures of the same size (the callers check),
// until it returns false; returns false when it was stopped.
template<typename Visit> bool forEachPixelPair(const QImage &a, const QImage &b, Visit visit)
{
    // Both pictures are brought to RGB32 so that each scan line can be read as an array of 32-bit
    // QRgb values, whatever format it came in.
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < left.height(); ++y) {
        const auto *l = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *r = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            if (!visit(x, y, l[x], r[x]))
                return false;
        }
    }
    return true;
}

bool differ(QRgb a, QRgb b)
{
    // The mask leaves the top byte out: 0xFF102030 against 0x00102030 differs by 0xFF000000 before
    // it and by 0 after it, so the two count as the same colour.
    return (a ^ b) & RGB_MASK;
}

} // namespace

bool samePixels(const QImage &a, const QImage &b)
{
    // The sizes must be compared first, because the walk takes its bounds from the left picture
    // alone. The first differing pixel ends it.
    return a.size() == b.size() &&
           forEachPixelPair(a, b, [](int, int, QRgb l, QRgb r) { return !differ(l, r); });
}

int differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    forEachPixelPair(a, b, [&count](int, int, QRgb l, QRgb r) {
        count += differ(l, r);
        return true;
    });
    return count;
}

QRect changedArea(const QImage &a, const QImage &b, const QRect &leftOut)
{
    // With different sizes leftOut plays no part: 10 by 20 against 15 by 5 gives the whole 15 by
    // 20.
    if (a.size() != b.size())
        return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
    QRect changed;
    forEachPixelPair(a, b, [&changed, &leftOut](int x, int y, QRgb l, QRgb r) {
        if (differ(l, r) && !leftOut.contains(x, y))
            changed |= QRect(x, y, 1, 1);
        return true;
    });
    return changed;
}

int largestChannelDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 255;
    int largest = 0;
    forEachPixelPair(a, b, [&largest](int, int, QRgb l, QRgb r) {
        largest = std::max({largest, std::abs(qRed(l) - qRed(r)), std::abs(qGreen(l) - qGreen(r)),
                            std::abs(qBlue(l) - qBlue(r))});
        return true;
    });
    return largest;
}

} // namespace ImageCompare
