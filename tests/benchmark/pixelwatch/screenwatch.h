// SPDX-License-Identifier: MIT
#pragma once

#include "viewscript.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace brelloq::bench {

using Clock = std::chrono::steady_clock;

// The X server as a user's eyes and hands see it: which window appears, what its pixels show
// on the server (not what a program believes it has drawn), and clicks that enter through the
// server's own input path (XTest), exactly as a pointer's would.
//
// The window is read back whenever the server reports that something was drawn into it
// (Damage), and at a short interval besides, so that a report that never comes delays a
// reading but cannot hang it.
class ScreenWatch
{
public:
    // Opens $DISPLAY and starts noting the top-level windows that are mapped from now on.
    // Throws std::runtime_error when the display or one of its extensions is missing.
    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch &) = delete;
    ScreenWatch &operator=(const ScreenWatch &) = delete;

    using KeepWaiting = std::function<bool()>;

    // Waits for a top-level window of that size to be mapped, then watches it.
    bool waitForWindow(int width, int height, Clock::time_point deadline,
                       const KeepWaiting &keepWaiting);

    // The moment the reading that first showed the step began, or nullopt when time ran out.
    std::optional<Clock::time_point> waitUntilShown(const ViewStep &step,
                                                    Clock::time_point deadline,
                                                    const KeepWaiting &keepWaiting);
    // What the window shows instead of the step, from a fresh reading; empty if it shows it.
    std::string mismatch(const ViewStep &step);

    // Waits until nothing has been drawn into the window for `quiet`; false when time ran out.
    bool settle(std::chrono::milliseconds quiet, Clock::time_point deadline);

    void movePointerTo(WindowPoint point);
    void pressButton();
    void releaseButton();

private:
    void watchWindow();
    bool readWindow();
    bool shows(const ViewStep &step) const;
    std::uint32_t pixel(int x, int y) const;
    // Handles the events that have arrived; true if one reported drawing into the window.
    bool takeEvents();
    // Waits up to `timeout` for drawing into the window; true if some was reported.
    bool waitForDrawing(Clock::duration timeout);

    Display *m_display = nullptr;
    int m_damageEventBase = 0;
    int m_width = 0;
    int m_height = 0;
    Window m_window = 0;
    std::optional<Window> m_mapped;
    Damage m_damage = 0;
    XImage *m_image = nullptr;
    XShmSegmentInfo m_segment{};
};

} // namespace brelloq::bench
