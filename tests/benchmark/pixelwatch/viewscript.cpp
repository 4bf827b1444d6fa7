// SPDX-License-Identifier: MIT
#include "viewscript.h"

#include <sstream>
#include <stdexcept>

namespace brelloq::bench {

namespace {

// Parses the line-based view script in a single pass, with the script built so far as its only
// state, so line order matters: the window size comes before any step, and a probe joins the
// latest step. A bad line ends the parse through refuse, which throws with the one-based line
// number. Checks that need the whole file run after the loop and name no line.
[[noreturn]] void refuse(int lineNumber, const std::string &why)
{
    throw std::runtime_error("view script line " + std::to_string(lineNumber) + ": " + why);
}

// Reads the rest of a line as exactly the listed fields, refusing anything left over.
template<typename... Fields> bool readExactly(std::istringstream &words, Fields &...fields)
{
    (words >> ... >> fields);
    std::string extra;
    // A failed field leaves the stream failed, so one test covers them all; the extra read then
    // has to find nothing.
    return !words.fail() && !(words >> extra);
}

void checkInside(const ViewScript &script, int x, int y, int lineNumber)
{
    if (x < 0 || y < 0 || x >= script.width || y >= script.height)
        refuse(lineNumber, "point outside the window");
}

} // namespace

ViewScript readViewScript(std::istream &in)
{
    ViewScript script;
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword))
            continue;
        if (keyword == "window") {
            if (!readExactly(words, script.width, script.height) || script.width <= 0 ||
                script.height <= 0)
                refuse(lineNumber, "expected: window WIDTH HEIGHT");
        } else if (keyword == "step") {
            // Width 0 means no window line has been accepted yet, as an accepted one has a
            // positive width.
            if (script.width == 0)
                refuse(lineNumber, "a step before the window line");
            ViewStep step;
            std::string clickWord;
            WindowPoint point{};
            words >> step.label;
            // Without a label the stream has already failed, so this read fails too and the empty
            // label is refused below.
            if (words >> clickWord) {
                if (clickWord != "click" || !readExactly(words, point.x, point.y))
                    refuse(lineNumber, "expected: step LABEL [click X Y]");
                checkInside(script, point.x, point.y, lineNumber);
                step.click = point;
            }
            if (step.label.empty())
                refuse(lineNumber, "a step needs a label");
            // Equal values are the two wrong cases: true and true is a first step with a click,
            // false and false a later step without one.
            if (script.steps.empty() == step.click.has_value())
                refuse(lineNumber, "the first step, and only it, has no click");
            script.steps.push_back(std::move(step));
        } else if (keyword == "probe") {
            if (script.steps.empty())
                refuse(lineNumber, "a probe before the first step");
            Probe probe{};
            std::string colour;
            if (!readExactly(words, probe.x, probe.y, colour) || colour.size() != 6 ||
                colour.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                refuse(lineNumber, "expected: probe X Y RRGGBB");
            checkInside(script, probe.x, probe.y, lineNumber);
            // The checks above leave exactly six hex digits, so the conversion cannot throw or
            // exceed 32 bits.
            probe.rgb = std::uint32_t(std::stoul(colour, nullptr, 16));
            script.steps.back().probes.push_back(probe);
        } else {
            refuse(lineNumber, "unknown keyword '" + keyword + "'");
        }
    }
    if (script.steps.empty())
        throw std::runtime_error("view script: no steps");
    for (const ViewStep &step : script.steps) {
        if (step.probes.empty())
            throw std::runtime_error("view script: step '" + step.label + "' has no probes");
    }
    return script;
}

} // namespace brelloq::bench
