// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace brelloq::bench {

// A window pixel and the colour (0xRRGGBB) it must have.
struct Probe
{
    int x;
    int y;
    std::uint32_t rgb;
};

struct WindowPoint
{
    int x;
    int y;
};

// One view the window must come to show: the first one as it opens, or the one a click on a
// point leads to. A step is done when every probe shows its colour.
struct ViewStep
{
    std::string label;
    std::optional<WindowPoint> click;
    std::vector<Probe> probes;
};

// What the watcher is told to look for, written by the view-script tool:
//   window WIDTH HEIGHT
//   step LABEL [click X Y]
//   probe X Y RRGGBB
// The first step has no click; every step has at least one probe, inside the window.
struct ViewScript
{
    int width = 0;
    int height = 0;
    std::vector<ViewStep> steps;
};

// Throws std::runtime_error naming the line that cannot be read.
ViewScript readViewScript(std::istream &in);

} // namespace brelloq::bench
