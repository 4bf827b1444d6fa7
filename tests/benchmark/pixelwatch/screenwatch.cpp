// SPDX-License-Identifier: MIT
#include "screenwatch.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <cstdio>
#include <poll.h>
#include <stdexcept>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace brelloq::bench {

namespace {

// A reading is taken at least this often while waiting, Damage reports or not. Each reading
// costs the server a copy of the window, taken from the processors the measured program has,
// so readings follow the reports and this interval only guards against a lost one.
constexpr auto readingInterval = std::chrono::milliseconds(50);

// Xlib reports protocol errors through one process-wide callback without user data. A reading
// of a window that is being unmapped fails with BadMatch; that reading is simply not taken.
int &lastXError()
{
    // Shared by the callback and the code that checks it: set to 0 before a request, then read
    // once the server's reply is in.
    static int code = 0;
    return code;
}

int noteXError(Display *, XErrorEvent *event)
{
    // Returning lets the program carry on, where Xlib's default handler would end the process.
    lastXError() = event->error_code;
    return 0;
}

std::string hex(std::uint32_t rgb)
{
    // Six digits and the terminator need seven bytes; the mask keeps the value to six digits.
    char text[8];
    std::snprintf(text, sizeof text, "%06x", unsigned(rgb & 0xffffffu));
    return text;
}

} // namespace

ScreenWatch::ScreenWatch()
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        throw std::runtime_error("cannot open the display named by DISPLAY");
    XSetErrorHandler(noteXError);
    int ignored = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(m_display, &ignored, &ignored, &major, &minor))
        throw std::runtime_error("the X server has no XTest extension");
    if (!XDamageQueryExtension(m_display, &m_damageEventBase, &ignored))
        throw std::runtime_error("the X server has no Damage extension");
    if (!XShmQueryExtension(m_display))
        throw std::runtime_error("the X server has no MIT-SHM extension");
    // Map events of the root's direct children are asked for here. The sync makes sure the server
    // has taken the request before the constructor returns, so a program started afterwards cannot
    // map its window unnoticed.
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    XSync(m_display, False);
}

ScreenWatch::~ScreenWatch()
{
    // Null unless a window was found. The server detaches first; destroying the image leaves the
    // shared segment mapped, so shmdt has to release it.
    if (m_image) {
        XShmDetach(m_display, &m_segment);
        XDestroyImage(m_image);
        shmdt(m_segment.shmaddr);
    }
    if (m_damage)
        XDamageDestroy(m_display, m_damage);
    XCloseDisplay(m_display);
}

bool ScreenWatch::takeEvents()
{
    bool drawn = false;
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        // Menus and tooltips set override_redirect and are passed over. The first window of
        // exactly the wanted size is kept, and later ones do not replace it.
        if (event.type == MapNotify && !event.xmap.override_redirect && !m_mapped) {
            XWindowAttributes attributes;
            // The window may be gone by the time it is asked about; the error then lands in
            // lastXError and the window is ignored.
            lastXError() = 0;
            if (XGetWindowAttributes(m_display, event.xmap.window, &attributes) &&
                lastXError() == 0 && attributes.width == m_width && attributes.height == m_height)
                m_mapped = event.xmap.window;
        } else if (event.type == m_damageEventBase + XDamageNotify) {
            // The damage object reports only the change from empty to non-empty. Without emptying
            // it here, no further drawing would be reported.
            XDamageSubtract(m_display, m_damage, None, None);
            drawn = true;
        }
    }
    return drawn;
}

bool ScreenWatch::waitForDrawing(Clock::duration timeout)
{
    const auto until = Clock::now() + timeout;
    for (;;) {
        // Empties Xlib's queue before polling, because events already read from the socket would
        // not wake poll.
        if (takeEvents())
            return true;
        // Rounded up, so that 0.4 ms left becomes a 1 ms wait; rounding down would give 0 and end
        // the wait early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        poll(&connection, 1, int(left.count()));
    }
}

bool ScreenWatch::waitForWindow(int width, int height, Clock::time_point deadline,
                                const KeepWaiting &keepWaiting)
{
    // Set before the first takeEvents, which compares each newly mapped window with this size.
    m_width = width;
    m_height = height;
    for (takeEvents(); !m_mapped; takeEvents()) {
        if (Clock::now() > deadline || !keepWaiting())
            return false;
        // Wakes as soon as the server sends anything, or to see whether the program lives.
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        poll(&connection, 1, 10);
    }
    m_window = *m_mapped;
    watchWindow();
    return true;
}

void ScreenWatch::watchWindow()
{
    // Created before the first reading, so that no drawing falls between the two unreported.
    m_damage = XDamageCreate(m_display, m_window, XDamageReportNonEmpty);
    const int screen = DefaultScreen(m_display);
    m_image = XShmCreateImage(m_display, DefaultVisual(m_display, screen),
                              unsigned(DefaultDepth(m_display, screen)), ZPixmap, nullptr,
                              &m_segment, unsigned(m_width), unsigned(m_height));
    // pixel() reads whole 32-bit words and compares them with rrggbb values, so any other pixel
    // layout is refused.
    if (!m_image || m_image->bits_per_pixel != 32 || m_image->red_mask != 0xff0000 ||
        m_image->green_mask != 0xff00 || m_image->blue_mask != 0xff)
        throw std::runtime_error("the screen is not 24-bit TrueColor in 32-bit pixels");
    // Sized by bytes_per_line, which may include padding, rather than by the width.
    m_segment.shmid =
        shmget(IPC_PRIVATE, std::size_t(m_image->bytes_per_line) * m_height, IPC_CREAT | 0600);
    if (m_segment.shmid < 0)
        throw std::runtime_error("no shared memory for reading the window");
    m_segment.shmaddr = m_image->data = static_cast<char *>(shmat(m_segment.shmid, nullptr, 0));
    m_segment.readOnly = False;
    // The attach request is only queued; the sync makes the server carry it out before the segment
    // is marked for removal below.
    XShmAttach(m_display, &m_segment);
    XSync(m_display, False);
    // Gone once both sides have detached, however this program ends.
    shmctl(m_segment.shmid, IPC_RMID, nullptr);
}

bool ScreenWatch::readWindow()
{
    lastXError() = 0;
    // Waits for the server's reply, so an error of this request has reached the handler before the
    // code is checked.
    const bool read = XShmGetImage(m_display, m_window, m_image, 0, 0, AllPlanes);
    return read && lastXError() == 0;
}

std::uint32_t ScreenWatch::pixel(int x, int y) const
{
    const auto *row = reinterpret_cast<const std::uint32_t *>(
        m_image->data + std::size_t(y) * m_image->bytes_per_line);
    // The top byte carries no colour in this format and is dropped, so that it cannot spoil the
    // comparison.
    return row[x] & 0xffffffu;
}

bool ScreenWatch::shows(const ViewStep &step) const
{
    // True for a step without probes, so a step needs at least one to be worth timing.
    return std::all_of(step.probes.begin(), step.probes.end(),
                       [this](const Probe &probe) { return pixel(probe.x, probe.y) == probe.rgb; });
}

std::optional<Clock::time_point> ScreenWatch::waitUntilShown(const ViewStep &step,
                                                             Clock::time_point deadline,
                                                             const KeepWaiting &keepWaiting)
{
    for (;;) {
        // Taken before the copy, so the cost of reading and comparing is not charged to the
        // program. A match is accepted before the deadline is looked at, so a last reading still
        // counts.
        const auto readingStarted = Clock::now();
        if (readWindow() && shows(step))
            return readingStarted;
        if (readingStarted > deadline || !keepWaiting())
            return std::nullopt;
        // The result does not matter: a report and the end of the interval both lead to a new
        // reading.
        waitForDrawing(readingInterval);
    }
}

std::string ScreenWatch::mismatch(const ViewStep &step)
{
    if (!readWindow())
        return "the window cannot be read";
    std::size_t wrong = 0;
    std::string first;
    for (const Probe &probe : step.probes) {
        const std::uint32_t seen = pixel(probe.x, probe.y);
        // Counts each wrong probe but describes only the first, as in "2 of 3 probes differ, first
        // at 3,4 ffffff instead of 123456".
        if (seen != probe.rgb && wrong++ == 0)
            first = "at " + std::to_string(probe.x) + "," + std::to_string(probe.y) + " " +
                    hex(seen) + " instead of " + hex(probe.rgb);
    }
    if (wrong == 0)
        return {};
    return std::to_string(wrong) + " of " + std::to_string(step.probes.size()) +
           " probes differ, first " + first;
}

bool ScreenWatch::settle(std::chrono::milliseconds quiet, Clock::time_point deadline)
{
    // Each report of drawing starts the quiet period anew. The deadline is checked only after
    // drawing, so it ends the wait for a window that keeps changing.
    while (waitForDrawing(quiet)) {
        if (Clock::now() > deadline)
            return false;
    }
    return true;
}

void ScreenWatch::movePointerTo(WindowPoint point)
{
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    // Scripts give points relative to the window, while XTest wants them relative to the root:
    // with the window at 100,50 the point 5,6 becomes 105,56.
    XTranslateCoordinates(m_display, m_window, DefaultRootWindow(m_display), point.x, point.y,
                          &rootX, &rootY, &child);
    XTestFakeMotionEvent(m_display, -1, rootX, rootY, CurrentTime);
    XFlush(m_display);
}

void ScreenWatch::pressButton()
{
    XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
    XFlush(m_display);
}

void ScreenWatch::releaseButton()
{
    XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
    // Sends the request at once; the caller's clock is already running, and the release would
    // otherwise sit in Xlib's buffer.
    XFlush(m_display);
}

} // namespace brelloq::bench
