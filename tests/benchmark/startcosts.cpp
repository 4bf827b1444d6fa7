// SPDX-License-Identifier: MIT
// What the program's start has to do beyond an empty window, each part timed on its own in a
// fresh process, the way the program meets it for the first time:
//   bench-start-costs controls           setting the program's style and font and creating
//                                        the window's controls, and, as a further figure,
//                                        their first drawing
//   bench-start-costs first-view-decode  decoding the pictures of the first view on every
//                                        usable processor
//   bench-start-costs pixel-bytes        the bytes of all decoded pictures as the program
//                                        holds them
// Each prints key=value figures on one line.
#include "benchpictures.h"
#include "mainwindow.h"
#include "picturestore.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <cstdio>
#include <utility>

namespace {

double millisecondsSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The controls' creation counts giving them the program's style and font as well as creating
// them, wherever the program does the one or the other.
void timeControls()
{
    QElapsedTimer timer;
    timer.start();
    brelloq::prepareApplication();
    const double styled = millisecondsSince(timer);
    timer.restart();
    brelloq::MainWindow window;
    const double created = millisecondsSince(timer);
    timer.restart();
    QImage scratch(window.size(), QImage::Format_RGB32);
    window.render(&scratch);
    std::printf("controls_ms=%.3f style_and_font_ms=%.3f window_ms=%.3f first_drawing_ms=%.3f\n",
                styled + created, styled, created, millisecondsSince(timer));
}

void timeFirstViewDecode()
{
    const QList<brelloq::PictureRow> rows = brelloq::bench::firstViewRows();
    QElapsedTimer timer;
    timer.start();
    const QList<QImage> pictures = brelloq::bench::decodeOnEveryProcessor(rows);
    std::printf("first_view_decode_ms=%.3f pictures=%lld processors=%d\n", millisecondsSince(timer),
                (long long)pictures.size(), brelloq::bench::usableProcessors());
}

void countPixelBytes()
{
    std::printf("pixel_bytes=%lld\n", (long long)brelloq::PictureStore::builtIn().pixelBytes());
}

} // namespace

int main(int argc, char *argv[])
{
    constexpr std::pair<const char *, void (*)()> modes[] = {
        {"controls", timeControls},
        {"first-view-decode", timeFirstViewDecode},
        {"pixel-bytes", countPixelBytes},
    };
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    for (const auto &[name, run] : modes) {
        if (arguments.size() != 2 || arguments[1] != QLatin1String(name))
            continue;
        try {
            run();
            return 0;
        } catch (const brelloq::PictureError &error) {
            std::fprintf(stderr, "bench-start-costs: %s\n", qPrintable(error.message()));
            return 1;
        }
    }
    std::fprintf(stderr, "usage: bench-start-costs controls|first-view-decode|pixel-bytes\n");
    return 2;
}
