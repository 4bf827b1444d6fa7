// SPDX-License-Identifier: MIT
// Starts a program, times it from outside until the X server shows its first view, and then
// clicks through the view script, timing each click until the server shows the view it leads
// to. It prints one line for the start and one for each click:
//   map_ms=M first_view_ms=F idle_ms=I hwm_kb=K minflt=N
//   step=LABEL ms=T
// The memory figures are taken once the program has gone idle after its first view, before
// the first click. Exit status: 0 done, 1 the program never showed a view, 2 unusable
// arguments or display.
#include "screenwatch.h"
#include "viewscript.h"
#include "watchedprocess.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

using namespace brelloq::bench;

namespace {

// Generous: a program pinned to one busy processor may take seconds for its first view.
constexpr auto startTimeout = std::chrono::seconds(30);
constexpr auto clickTimeout = std::chrono::seconds(10);
// No drawing for this long after moving or pressing: the hover and pressed looks are on
// screen, and the timed release starts from a still window.
constexpr auto stillFor = std::chrono::milliseconds(40);
constexpr auto idleFor = std::chrono::milliseconds(100);

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Arguments
{
    std::string scriptPath;
    std::vector<int> cpus;
    std::vector<std::string> program;
};

Arguments parseArguments(int argc, char *argv[])
{
    if (argc < 5 || std::strcmp(argv[3], "--") != 0)
        throw std::invalid_argument("usage: bench-pixel-watch SCRIPT CPUS|all -- PROGRAM [ARG...]");
    Arguments arguments;
    arguments.scriptPath = argv[1];
    if (std::strcmp(argv[2], "all") != 0)
        arguments.cpus = parseProcessorList(argv[2]);
    arguments.program.assign(argv + 4, argv + argc);
    return arguments;
}

ViewScript loadScript(const std::string &path)
{
    std::ifstream file(path);
    if (!file)
        throw std::invalid_argument("cannot read " + path);
    return readViewScript(file);
}

int fail(const std::string &what)
{
    std::fprintf(stderr, "bench-pixel-watch: %s\n", what.c_str());
    return 1;
}

std::string whyNotShown(WatchedProcess &process, ScreenWatch &screen, const ViewStep &step)
{
    if (!process.running())
        return "the program " + process.howItEnded() + " before showing " + step.label;
    return "the window never showed " + step.label + ": " + screen.mismatch(step);
}

int watch(const ViewScript &script, const Arguments &arguments)
{
    ScreenWatch screen;
    WatchedProcess process(arguments.program, arguments.cpus);
    const auto started = process.startedAt();
    const auto alive = [&process] { return process.running(); };

    if (!screen.waitForWindow(script.width, script.height, started + startTimeout, alive))
        return fail(process.running()
                        ? "no window of the script's size was mapped"
                        : "the program " + process.howItEnded() + " before mapping its window");
    const auto mapped = Clock::now();
    const ViewStep &firstView = script.steps.front();
    const auto shown = screen.waitUntilShown(firstView, started + startTimeout, alive);
    if (!shown)
        return fail(whyNotShown(process, screen, firstView));
    if (!process.waitUntilIdle(idleFor, Clock::now() + startTimeout))
        return fail("the program did not go idle after its first view");
    const auto idle = Clock::now();
    std::printf("map_ms=%.3f first_view_ms=%.3f idle_ms=%.1f hwm_kb=%ld minflt=%ld\n",
                millisecondsBetween(started, mapped), millisecondsBetween(started, *shown),
                millisecondsBetween(started, idle), process.peakResidentKilobytes().value_or(-1),
                process.minorFaults().value_or(-1));
    std::fflush(stdout);

    for (auto step = script.steps.begin() + 1; step != script.steps.end(); ++step) {
        screen.movePointerTo(*step->click);
        screen.settle(stillFor, Clock::now() + clickTimeout);
        screen.pressButton();
        screen.settle(stillFor, Clock::now() + clickTimeout);
        const auto released = Clock::now();
        screen.releaseButton();
        const auto changed = screen.waitUntilShown(*step, released + clickTimeout, alive);
        if (!changed)
            return fail(whyNotShown(process, screen, *step));
        std::printf("step=%s ms=%.3f\n", step->label.c_str(),
                    millisecondsBetween(released, *changed));
    }
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    try {
        const Arguments arguments = parseArguments(argc, argv);
        return watch(loadScript(arguments.scriptPath), arguments);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench-pixel-watch: %s\n", error.what());
        return 2;
    }
}
