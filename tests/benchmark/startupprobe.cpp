// SPDX-License-Identifier: MIT
// Starts the window the way the program does and reports, on one line, how long it took from
// the exec of the process to the first painted frame, the peak resident memory by then, and the
// pixel bytes of the decoded pictures. "real" starts as the program does, "sequential" decodes
// the pictures one after another, "controls" creates the window without its pictures, and
// "empty" shows a bare widget of the window's size.
//
// The probe launches itself: the parent notes the monotonic clock, spawns a fresh copy of this
// executable and waits for it. The child's figure therefore covers everything a real start
// pays - exec, loading the shared libraries, static initialisation - at nanosecond resolution,
// which /proc/self/stat's start time (in clock ticks) cannot give.
#include "mainwindow.h"
#include "picturestore.h"
#include "startup.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char **environ;

namespace {

constexpr const char *launchClockVariable = "BRELLOQ_PROBE_LAUNCH_NS";
constexpr QSize emptyWindowSize(707, 482);

enum class Mode
{
    Real,
    Sequential,
    Controls,
    Empty
};

constexpr std::pair<const char *, Mode> modeNames[] = {
    {"real", Mode::Real},
    {"sequential", Mode::Sequential},
    {"controls", Mode::Controls},
    {"empty", Mode::Empty},
};

std::optional<Mode> modeNamed(const char *name)
{
    for (const auto &[text, mode] : modeNames) {
        if (std::strcmp(name, text) == 0)
            return mode;
    }
    return std::nullopt;
}

bool holdsPictures(Mode mode)
{
    return mode == Mode::Real || mode == Mode::Sequential;
}

std::unique_ptr<QWidget> createWindow(Mode mode)
{
    switch (mode) {
    case Mode::Real:
        return brelloq::createMainWindow(brelloq::PictureStore::Decoding::Parallel);
    case Mode::Sequential:
        return brelloq::createMainWindow(brelloq::PictureStore::Decoding::OneAfterAnother);
    case Mode::Controls:
        return std::make_unique<brelloq::MainWindow>();
    case Mode::Empty:
        break;
    }
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(emptyWindowSize);
    return window;
}

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

int launchChild(char *argv[])
{
    const std::string launched = std::to_string(monotonicNanoseconds());
    setenv(launchClockVariable, launched.c_str(), 1);
    pid_t child = 0;
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, environ) != 0) {
        std::perror("brelloq-startup-probe: spawn");
        return 2;
    }
    int status = 0;
    if (waitpid(child, &status, 0) < 0) {
        std::perror("brelloq-startup-probe: wait");
        return 2;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}

// A kilobyte figure of /proc/self/status. VmHWM is the high-water mark of this process image
// alone, where ru_maxrss may also carry the spawning parent's mark across exec; RssAnon and
// RssFile split the current resident set into heap and mapped files.
long long statusKilobytes(const QByteArray &status, QByteArrayView key)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(key) && line.size() > key.size() && line[key.size()] == ':')
            return line.mid(key.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Reports once the first paint of the top-level widget has been handed to the window system:
// the paint event arrives during the repaint, and the zero timer fires only after it returns.
class FirstPaintReporter : public QObject
{
    Q_OBJECT

public:
    FirstPaintReporter(const char *modeName, Mode mode, long long launchedAt)
        : m_modeName(modeName), m_mode(mode), m_launchedAt(launchedAt)
    {}

    // Notes the time since launch at which a stage of the start was reached.
    void reached(int &stageMs) const { stageMs = millisecondsSinceLaunch(); }

    int applicationReadyMs = 0;
    int windowCreatedMs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int millisecondsSinceLaunch() const
    {
        return int((monotonicNanoseconds() - m_launchedAt) / 1'000'000);
    }

    void report() const
    {
        const double firstPaintMs = double(monotonicNanoseconds() - m_launchedAt) / 1e6;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        QFile statusFile(QStringLiteral("/proc/self/status"));
        const QByteArray status =
            statusFile.open(QIODevice::ReadOnly) ? statusFile.readAll() : QByteArray();
        // Decoded again only now, after the memory figures are taken; the result is the same
        // set of pictures that the window holds.
        const qsizetype pixelBytes =
            holdsPictures(m_mode)
                ? brelloq::PictureStore::builtIn(brelloq::PictureStore::Decoding::OneAfterAnother)
                      .pixelBytes()
                : 0;
        std::printf("mode=%s first_paint_ms=%.3f maxrss_kb=%ld hwm_kb=%lld rss_anon_kb=%lld "
                    "rss_file_kb=%lld pixel_bytes=%lld application_ready_ms=%d "
                    "window_created_ms=%d\n",
                    m_modeName, firstPaintMs, usage.ru_maxrss, statusKilobytes(status, "VmHWM"),
                    statusKilobytes(status, "RssAnon"), statusKilobytes(status, "RssFile"),
                    (long long)pixelBytes, applicationReadyMs, windowCreatedMs);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    const char *m_modeName;
    Mode m_mode;
    long long m_launchedAt;
    bool m_painted = false;
};

int runChild(int argc, char *argv[], Mode mode, long long launchedAt)
{
    QApplication app(argc, argv);
    brelloq::prepareApplication();
    FirstPaintReporter reporter(argv[1], mode, launchedAt);
    reporter.reached(reporter.applicationReadyMs);

    std::unique_ptr<QWidget> window;
    try {
        window = createWindow(mode);
        reporter.reached(reporter.windowCreatedMs);
    } catch (const brelloq::PictureError &error) {
        std::fprintf(stderr, "brelloq-startup-probe: %s\n", qPrintable(error.message()));
        return 1;
    }
    window->installEventFilter(&reporter);
    window->show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    const std::optional<Mode> mode = argc == 2 ? modeNamed(argv[1]) : std::nullopt;
    if (!mode) {
        std::fprintf(stderr, "usage: brelloq-startup-probe real|sequential|controls|empty\n");
        return 2;
    }
    const char *launched = std::getenv(launchClockVariable);
    if (!launched)
        return launchChild(argv);
    const long long launchedAt = std::atoll(launched);
    unsetenv(launchClockVariable);
    return runChild(argc, argv, *mode, launchedAt);
}

#include "startupprobe.moc"
