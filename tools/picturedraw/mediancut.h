// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRgb>
#include <QVector>
#include <cstdint>

namespace picturedraw {

struct IndexedPicture
{
    QVector<QRgb> palette;        // exactly the requested number of entries
    QVector<std::uint8_t> pixels; // row-major, one palette index per pixel
    int width = 0;
    int height = 0;
};

// Median cut over the picture's own colours, refined by a few k-means passes; the result
// depends on the pixels alone, so the same picture always gets the same palette.
IndexedPicture quantizeMedianCut(const QImage &image, int paletteSize);

// Maps every pixel to the nearest entry of a fixed palette (used for the 16-colour icon).
IndexedPicture mapToPalette(const QImage &image, const QVector<QRgb> &palette);

} // namespace picturedraw
