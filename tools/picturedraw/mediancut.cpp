// SPDX-License-Identifier: MIT
#include "mediancut.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace picturedraw {

namespace {

// Reduces a picture to palette indices, either with a palette computed from its own colours or
// with a given one. Distinct colours are counted and sorted, then split into boxes, which are
// index ranges over that one shared list. Each box's weighted mean seeds a palette entry, a few
// refinement passes move the entries, and mapPixels assigns each pixel its nearest one. The
// helpers read scan lines as 32-bit pixels, so both public functions convert the image first.
struct ColourCount
{
    std::array<int, 3> rgb;
    std::int64_t count;
};

// A half-open range of the colour list. Boxes never overlap and together cover the whole list, so
// reordering colours inside one box leaves the others valid.
struct Box
{
    int begin = 0;
    int end = 0; // exclusive, into the colour list
    std::int64_t weight = 0;
    int longestAxis = 0;
    int extent = 0;
};

// Recomputes weight, longest axis and extent from the range, so it must run again whenever begin
// or end changes. On equal extents the earlier axis wins, red before green before blue.
void measure(Box &box, const QVector<ColourCount> &colours)
{
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    box.weight = 0;
    for (int i = box.begin; i < box.end; ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], colours[i].rgb[axis]);
            high[axis] = std::max(high[axis], colours[i].rgb[axis]);
        }
        box.weight += colours[i].count;
    }
    box.extent = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (high[axis] - low[axis] > box.extent) {
            box.extent = high[axis] - low[axis];
            box.longestAxis = axis;
        }
    }
}

int squaredDistance(QRgb a, const std::array<int, 3> &b)
{
    const int dr = qRed(a) - b[0];
    const int dg = qGreen(a) - b[1];
    const int db = qBlue(a) - b[2];
    return dr * dr + dg * dg + db * db;
}

// Returns the lowest index among equally near entries, which keeps the result repeatable. Only the
// first usedEntries count: a picture with 3 colours in a 128-entry palette has 125 black fillers
// that must not attract dark pixels.
int nearest(const QVector<QRgb> &palette, int usedEntries, const std::array<int, 3> &rgb)
{
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < usedEntries; ++i) {
        const int d = squaredDistance(palette[i], rgb);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

QVector<ColourCount> countColours(const QImage &image)
{
    // The top byte is forced to 0xff before counting, so pixels that differ only there count as
    // one colour.
    QHash<QRgb, std::int64_t> counts;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    QVector<ColourCount> colours;
    colours.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        colours.append({{qRed(it.key()), qGreen(it.key()), qBlue(it.key())}, it.value()});
    // Hash order is not stable between runs; the palette must be.
    std::sort(colours.begin(), colours.end(),
              [](const ColourCount &a, const ColourCount &b) { return a.rgb < b.rgb; });
    return colours;
}

// Reorders colours in place while splitting. Returns fewer than paletteSize boxes when every box
// is down to one colour.
QVector<Box> medianCut(QVector<ColourCount> &colours, int paletteSize)
{
    QVector<Box> boxes{Box{0, static_cast<int>(colours.size())}};
    measure(boxes[0], colours);
    while (boxes.size() < paletteSize) {
        // Split the box with the largest weighted extent that still holds two colours.
        int pick = -1;
        std::int64_t pickScore = -1;
        for (int i = 0; i < boxes.size(); ++i) {
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            // Weight times extent favours boxes that are both common and spread out: 100 pixels
            // over an extent of 200 score 20000 and beat 1000 pixels over an extent of 10.
            const std::int64_t score = boxes[i].weight * boxes[i].extent;
            if (score > pickScore) {
                pickScore = score;
                pick = i;
            }
        }
        if (pick < 0)
            break;
        Box &box = boxes[pick];
        const int axis = box.longestAxis;
        std::sort(colours.begin() + box.begin, colours.begin() + box.end,
                  [axis](const ColourCount &a, const ColourCount &b) {
                      // Falling back to the full colour gives a total order, since the colours are
                      // distinct. Without it std::sort could leave ties in any order and the split
                      // could differ.
                      return a.rgb[axis] != b.rgb[axis] ? a.rgb[axis] < b.rgb[axis] : a.rgb < b.rgb;
                  });
        std::int64_t running = 0;
        int split = box.begin + 1;
        // Splits once half the pixels are on the lower side. Stopping before the last colour keeps
        // both halves non-empty: counts 1, 1, 1, 5 split after the third colour, and 5, 1, 1, 1
        // after the first.
        for (int i = box.begin; i < box.end - 1; ++i) {
            running += colours[i].count;
            split = i + 1;
            if (running * 2 >= box.weight)
                break;
        }
        Box upper{split, box.end};
        box.end = split;
        measure(box, colours);
        measure(upper, colours);
        // Must come last, because appending may reallocate the vector and leave the box reference
        // dangling.
        boxes.append(upper);
    }
    return boxes;
}

IndexedPicture mapPixels(const QImage &image, const QVector<QRgb> &palette, int usedEntries)
{
    IndexedPicture result;
    result.palette = palette;
    result.width = image.width();
    result.height = image.height();
    result.pixels.resize(image.width() * image.height());
    // Searches the palette once per distinct colour. Indices are stored in one byte, so the
    // palette may hold at most 256 entries.
    QHash<QRgb, std::uint8_t> cache;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = line[x] | 0xff000000u;
            auto hit = cache.constFind(colour);
            if (hit == cache.constEnd()) {
                const int index =
                    nearest(palette, usedEntries, {qRed(colour), qGreen(colour), qBlue(colour)});
                hit = cache.insert(colour, static_cast<std::uint8_t>(index));
            }
            result.pixels[y * image.width() + x] = *hit;
        }
    }
    return result;
}

} // namespace

// With no more distinct colours than paletteSize, each colour ends up in a box of its own and is
// reproduced exactly.
IndexedPicture quantizeMedianCut(const QImage &source, int paletteSize)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QVector<ColourCount> colours = countColours(image);
    const QVector<Box> boxes = medianCut(colours, paletteSize);

    QVector<std::array<double, 3>> centres;
    for (const Box &box : boxes) {
        std::array<double, 3> sum{0, 0, 0};
        for (int i = box.begin; i < box.end; ++i) {
            for (int axis = 0; axis < 3; ++axis)
                sum[axis] += static_cast<double>(colours[i].rgb[axis]) * colours[i].count;
        }
        // Mean weighted by pixel count: red 10 on three pixels and red 20 on one give 12.5, which
        // toPalette rounds to 13.
        centres.append({sum[0] / box.weight, sum[1] / box.weight, sum[2] / box.weight});
    }

    const auto toPalette = [&]() {
        // Unused entries stay black, so the palette has the requested length however few boxes
        // there are.
        QVector<QRgb> palette(paletteSize, qRgb(0, 0, 0));
        for (int i = 0; i < centres.size(); ++i)
            palette[i] = qRgb(qRound(centres[i][0]), qRound(centres[i][1]), qRound(centres[i][2]));
        return palette;
    };

    // A few k-means passes over the distinct colours pull the entries onto the colours that
    // matter (the flat fills of a drawing) instead of box averages.
    const int used = static_cast<int>(centres.size());
    for (int pass = 0; pass < 4; ++pass) {
        const QVector<QRgb> palette = toPalette();
        QVector<std::array<double, 4>> sums(used, {0, 0, 0, 0});
        for (const ColourCount &c : colours) {
            const int index = nearest(palette, used, c.rgb);
            for (int axis = 0; axis < 3; ++axis)
                sums[index][axis] += static_cast<double>(c.rgb[axis]) * c.count;
            sums[index][3] += static_cast<double>(c.count);
        }
        for (int i = 0; i < used; ++i) {
            // An entry that attracted no colour keeps its old centre, which also avoids dividing
            // by zero.
            if (sums[i][3] > 0)
                centres[i] = {sums[i][0] / sums[i][3], sums[i][1] / sums[i][3],
                              sums[i][2] / sums[i][3]};
        }
    }
    return mapPixels(image, toPalette(), used);
}

// Every entry of the given palette may be chosen, and the palette is returned unchanged, so
// indices refer to the caller's order.
IndexedPicture mapToPalette(const QImage &source, const QVector<QRgb> &palette)
{
    return mapPixels(source.convertToFormat(QImage::Format_RGB32), palette,
                     static_cast<int>(palette.size()));
}

} // namespace picturedraw
