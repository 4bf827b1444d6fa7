// SPDX-License-Identifier: MIT
// What a click costs from the handler's first statement to the window's pixels, and what the
// start-up decode of the stored pictures costs in parallel and one after another.
//
// "Repainted" is measured two ways. "event loop": after the handler the event loop is left to
// do what it does after every real click - deliver the update request, paint the dirty region
// and hand it to the window system. "whole window": the entire 707x482 window is repainted
// synchronously as well, an upper bound that does not depend on how small the dirty region was.
// "handler only" stops the clock when the handler returns and repaints untimed, to tell the
// handler's share from the painting's.
#include "clickhandlers.h"
#include "mainwindow.h"
#include "picturebox.h"
#include "picturestore.h"
#include "procedures.h"
#include "runtimeerror.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

using namespace brelloq;

namespace {

using Clock = std::chrono::steady_clock;

// What is timed after the handler has run.
struct RepaintMode
{
    const char *name;
    bool timed; // if not, the window repaints outside the timing
    bool wholeWindow;
};

constexpr RepaintMode repaintModes[] = {
    {"event loop", true, false},
    {"whole window", true, true},
    {"handler only", false, false},
};

// Counts the paint events that reach a widget, to prove that the repaint being timed happens.
class PaintCounter : public QObject
{
    Q_OBJECT

public:
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_paints = 0;
};

// The window under test, shown and settled, with clicks that neither end the program nor open
// a message box.
class Fixture
{
public:
    Fixture() : m_window(createMainWindow()), m_form(m_window->runtime())
    {
        m_window->setEndRoutine([] {});
        m_window->setErrorReporter([](const RuntimeError &error) {
            std::fprintf(stderr, "bench_viewer: a handler failed: %s\n",
                         qPrintable(error.message()));
            std::abort();
        });
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            throw std::runtime_error("the window was never exposed");
        settle();
    }

    // Found by the stored name, which every widget carries as its object name.
    QAbstractButton *button(const QString &name) const
    {
        auto *found = m_window->findChild<QAbstractButton *>(name);
        if (!found)
            throw std::logic_error("no such button");
        return found;
    }

    Form &form() { return m_form; }

    void repaint(bool wholeWindow)
    {
        if (wholeWindow)
            m_window->repaint();
        QCoreApplication::processEvents();
    }

    void settle()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    // Throws unless the click paints the picture box it shows, so that no benchmark times a
    // repaint that never happens.
    void checkThatClicksRepaint(bool wholeWindow)
    {
        button("Option34")->click();
        button("Option11")->click();
        settle();
        PaintCounter counter;
        QWidget *board = m_window->widgets().picture(ControlId::image1(9));
        board->installEventFilter(&counter);
        button("Option10")->click();
        repaint(wholeWindow);
        board->removeEventFilter(&counter);
        if (counter.paints() == 0)
            throw std::runtime_error("a click was not repainted before the timing ended");
    }

private:
    std::unique_ptr<MainWindow> m_window;
    Form m_form;
};

// Times each iteration on its own, so that the median click, not only the mean, is reported.
class PerClick
{
public:
    void add(Clock::duration taken) { m_taken.push_back(taken); }

    void report(benchmark::State &state)
    {
        if (m_taken.empty())
            return;
        std::sort(m_taken.begin(), m_taken.end());
        const auto microseconds = [this](double fraction) {
            const auto index = std::size_t(fraction * double(m_taken.size() - 1));
            return std::chrono::duration<double, std::micro>(m_taken[index]).count();
        };
        state.counters["median_us"] = microseconds(0.5);
        state.counters["p99_us"] = microseconds(0.99);
        state.counters["max_us"] = microseconds(1.0);
    }

private:
    std::vector<Clock::duration> m_taken;
};

using Step = std::function<void()>;

// One kind of click: the untimed preparation, the timed steps taken in turn, and an untimed
// step after each timed one.
struct ClickBenchmark
{
    const char *name;
    Step prepare;
    std::vector<Step> steps;
    Step untimedAfterEach;
};

void timeClicks(benchmark::State &state, Fixture &fixture, const RepaintMode &mode,
                const ClickBenchmark &clicks)
{
    fixture.checkThatClicksRepaint(mode.wholeWindow);
    clicks.prepare();
    fixture.settle();
    PerClick perClick;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        clicks.steps[next]();
        if (mode.timed)
            fixture.repaint(mode.wholeWindow);
        perClick.add(Clock::now() - start);
        next = (next + 1) % clicks.steps.size();
        if (clicks.untimedAfterEach || !mode.timed) {
            state.PauseTiming();
            if (clicks.untimedAfterEach)
                clicks.untimedAfterEach();
            fixture.settle();
            state.ResumeTiming();
        }
    }
    perClick.report(state);
}

std::vector<ClickBenchmark> clickBenchmarks(Fixture &fixture)
{
    // Buttons are looked up here, outside the timing.
    const auto clickOf = [&fixture](const QString &name) -> Step {
        return [button = fixture.button(name)] { button->click(); };
    };
    const auto clicksOf = [clickOf](const QStringList &names) {
        std::vector<Step> steps;
        for (const QString &name : names)
            steps.push_back(clickOf(name));
        return steps;
    };
    std::vector<Step> everyMotorolaSlot;
    for (int slot = 1; slot <= 32; ++slot)
        everyMotorolaSlot.push_back(clickOf(ControlId::option(slot).text()));

    return {
        // Every slot in turn, so that every click changes the board and the photo.
        {"model slot click", clickOf("Option34"), everyMotorolaSlot, {}},
        {"brand switch", clickOf("Option34"), clicksOf({"Option33", "Option34"}), {}},
        {"variant click",
         [selectBrand = clickOf("Option34"), selectV3i = clickOf("Option10")] {
             selectBrand();
             selectV3i();
         },
         clicksOf({"Command3", "Command2"}),
         {}},
        // Straight through the runtime; V3i is shown again, untimed, after each reset so that
        // every reset has pictures to hide.
        {"reset alone",
         clickOf("Option10"),
         {[&fixture] { HideAllPictures(fixture.form()); }},
         clickOf("Option10")},
    };
}

void registerClickBenchmarks(Fixture &fixture)
{
    for (const ClickBenchmark &clicks : clickBenchmarks(fixture)) {
        for (const RepaintMode &mode : repaintModes) {
            const std::string name = std::string(clicks.name) + "/" + mode.name;
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&fixture, &mode, clicks](benchmark::State &state) {
                                             timeClicks(state, fixture, mode, clicks);
                                         })
                ->UseRealTime()
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

void registerDecodeBenchmarks()
{
    const std::pair<const char *, PictureStore::Decoding> decodings[] = {
        {"decode 105 pictures/parallel", PictureStore::Decoding::Parallel},
        {"decode 105 pictures/one after another", PictureStore::Decoding::OneAfterAnother},
    };
    for (const auto &[name, decoding] : decodings) {
        benchmark::RegisterBenchmark(name,
                                     [decoding = decoding](benchmark::State &state) {
                                         qsizetype pixelBytes = 0;
                                         for (auto _ : state) {
                                             const PictureStore store =
                                                 PictureStore::builtIn(decoding);
                                             pixelBytes = store.pixelBytes();
                                         }
                                         state.counters["pixel_bytes"] = double(pixelBytes);
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    try {
        Fixture fixture;
        registerClickBenchmarks(fixture);
        registerDecodeBenchmarks();
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_viewer: %s\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}

#include "bench_viewer.moc"
