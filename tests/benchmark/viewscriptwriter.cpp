// SPDX-License-Identifier: MIT
// Writes the view scripts that bench-pixel-watch follows, from the stored layout, the
// picture files of the source tree and the test suite's model of how the window answers
// clicks:
//   bench-view-script geometry         size=WxH area=X,Y,W,H: the window and its board spot
//   bench-view-script program ROUNDS   the program's first view, then ROUNDS (0 or more)
//                                      rounds of two brand switches, two model clicks and
//                                      two variant clicks
//   bench-view-script empty            an empty window in the default style
//   bench-view-script repaint-area N   the trivial window's first colour, then N clicks
// A view is recognised by the pixels in which it differs from the view before it (or, as
// the window opens, from the window's background), sampled evenly over that difference.
#include "expectedview.h"
#include "modeltable.h"
#include "referencepictures.h"
#include "repaintcolours.h"
#include "screenlayout.h"
#include "startup.h"
#include "viewcheck.h"
#include "windowlayout.h"

#include <QApplication>
#include <QPalette>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

using namespace brelloq;
using namespace brelloq::gui;

namespace {

constexpr int probesPerStep = 256;

// A window pixel and the colour the view gives it.
using Probe = std::pair<QPoint, QRgb>;

// The window pixels of one view that matter for telling it apart: the board spot and the
// card with its phone photos.
struct ViewPixels
{
    QImage board;
    QImage card;
};

class ScriptWriter
{
public:
    explicit ScriptWriter(QSize window)
    {
        std::printf("window %d %d\n", window.width(), window.height());
    }

    // Starts a step; clickAt only for steps after the first.
    void step(const char *label, std::optional<QPoint> clickAt = std::nullopt)
    {
        if (clickAt)
            std::printf("step %s click %d %d\n", label, clickAt->x(), clickAt->y());
        else
            std::printf("step %s\n", label);
    }

    // Writes up to probesPerStep probes, spread evenly over `candidates` (window positions).
    void probes(const std::vector<Probe> &candidates)
    {
        if (candidates.empty())
            throw std::logic_error("a step with nothing to recognise it by");
        const std::size_t count = std::min<std::size_t>(candidates.size(), probesPerStep);
        for (std::size_t n = 0; n < count; ++n) {
            const auto &[point, colour] = candidates[n * candidates.size() / count];
            std::printf("probe %d %d %06x\n", point.x(), point.y(), unsigned(colour & RGB_MASK));
        }
    }
};

QSize windowSize()
{
    return WindowLayout::clientArea.toPixels().size();
}

// The pixels of `now`, placed in the window at `origin`, that differ from `before`'s.
void addChanged(std::vector<Probe> &probes, const QImage &before, const QImage &now, QPoint origin)
{
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
            if ((before.pixel(x, y) ^ now.pixel(x, y)) & RGB_MASK)
                probes.emplace_back(origin + QPoint(x, y), now.pixel(x, y));
        }
    }
}

QImage filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

std::vector<Probe> differences(const ViewPixels &before, const ViewPixels &after)
{
    std::vector<Probe> changed;
    addChanged(changed, before.board, after.board, ScreenLayout::boardSpot.topLeft());
    addChanged(changed, before.card, after.card, ScreenLayout::cardBox.topLeft());
    return changed;
}

struct Click
{
    const char *label;
    QString control;
};

std::vector<Click> clickRounds(int rounds)
{
    std::vector<int> twoVariantSlots;
    for (int slot = 1; slot <= ModelTable::slotCount; ++slot) {
        if (ModelTable::slot(slot).variants)
            twoVariantSlots.push_back(slot);
    }
    std::vector<Click> clicks;
    for (int round = 0; round < rounds; ++round) {
        const QString variantSlot =
            ScreenLayout::slotName(twoVariantSlots[std::size_t(round) % twoVariantSlots.size()]);
        clicks.insert(clicks.end(),
                      {
                          {"brand", QStringLiteral("Option33")},
                          {"brand", QStringLiteral("Option34")},
                          {"model", ScreenLayout::slotName(1 + round % ModelTable::slotCount)},
                          {"model", variantSlot},
                          {"variant", QStringLiteral("Command3")},
                          {"variant", QStringLiteral("Command2")},
                      });
    }
    return clicks;
}

void writeProgramScript(int rounds)
{
    prepareApplication();
    const QRgb background = QApplication::palette().color(QPalette::Window).rgb();
    const ReferencePictures pictures;
    if (!pictures.error().isEmpty())
        throw std::runtime_error(pictures.error().toStdString());
    const ViewCheck check(pictures);
    const auto pixelsOf = [&](const ExpectedView &view) {
        return ViewPixels{check.expectedBoardSpot(view, background), check.expectedCard(view)};
    };

    ScriptWriter script(windowSize());
    ViewerRules rules;
    // As the window opens: the top board and the top photo, where they differ from the
    // background that an unfinished window shows.
    const ExpectedView &opened = rules.view();
    const int topBoard = *opened.boards.rbegin();
    const int topPhone = *opened.phones.rbegin();
    std::vector<Probe> firstView;
    const QImage board = pictures.board(topBoard);
    addChanged(firstView, filled(board.size(), background), board,
               ScreenLayout::boardSpot.topLeft());
    const QImage photo = pictures.phone(topPhone);
    addChanged(firstView, filled(photo.size(), background), photo,
               ScreenLayout::phoneBox(topPhone).topLeft());
    script.step("first-view");
    script.probes(firstView);

    for (const Click &click : clickRounds(rounds)) {
        ViewerRules next = rules;
        next.click(click.control);
        const auto changed = differences(pixelsOf(rules.view()), pixelsOf(next.view()));
        // A click that leaves the pictures as they are shows nothing to wait for.
        if (changed.empty())
            continue;
        const std::string name = click.control.toStdString();
        script.step(click.label, ScreenLayout::clickPoint(name));
        script.probes(changed);
        rules = next;
    }
}

void writeEmptyScript()
{
    const QRgb background = QApplication::palette().color(QPalette::Window).rgb();
    const QSize size = windowSize();
    ScriptWriter script(size);
    script.step("first-view");
    std::vector<Probe> grid;
    for (int y = 0; y < size.height(); y += 16) {
        for (int x = 0; x < size.width(); x += 16)
            grid.emplace_back(QPoint(x, y), background);
    }
    script.probes(grid);
}

void writeRepaintScript(int clicks)
{
    const QRect area = ScreenLayout::boardSpot;
    const auto areaIn = [&area](QRgb colour) {
        std::vector<Probe> grid;
        for (int y = area.top(); y <= area.bottom(); y += 8) {
            for (int x = area.left(); x <= area.right(); x += 8)
                grid.emplace_back(QPoint(x, y), colour);
        }
        return grid;
    };
    ScriptWriter script(windowSize());
    script.step("first-view");
    script.probes(areaIn(bench::repaintAreaColours[0]));
    // Where the program's brand button is: outside the repainted area.
    const QPoint clickAt = ScreenLayout::clickPoint("Option33");
    for (int click = 1; click <= clicks; ++click) {
        script.step("trivial", clickAt);
        script.probes(areaIn(bench::repaintAreaColours[click % 2]));
    }
}

void writeGeometry()
{
    const QSize size = windowSize();
    const QRect area = ScreenLayout::boardSpot;
    std::printf("size=%dx%d area=%d,%d,%d,%d\n", size.width(), size.height(), area.x(), area.y(),
                area.width(), area.height());
}

int usage()
{
    std::fprintf(stderr, "usage: bench-view-script geometry|program ROUNDS|empty|repaint-area "
                         "CLICKS\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    const QString mode = arguments.value(0);
    bool countGiven = false;
    const int count = arguments.value(1).toInt(&countGiven);
    try {
        if (mode == QLatin1String("geometry") && arguments.size() == 1)
            writeGeometry();
        else if (mode == QLatin1String("empty") && arguments.size() == 1)
            writeEmptyScript();
        else if (mode == QLatin1String("program") && arguments.size() == 2 && countGiven &&
                 count >= 0)
            writeProgramScript(count);
        else if (mode == QLatin1String("repaint-area") && arguments.size() == 2 && countGiven &&
                 count > 0)
            writeRepaintScript(count);
        else
            return usage();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench-view-script: %s\n", error.what());
        return 1;
    }
    return 0;
}
