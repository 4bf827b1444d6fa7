#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Measures the program's start, clicks and memory as a user meets them, on a private X server,
at several numbers of processors, against yardstick programs; prints the figures, their ratios
and the targets as Markdown tables.

Every start is timed from outside, from the exec to the moment the X server holds the finished
first view's pixels; every click goes through the server's input path and is timed from the
release to the new view's pixels. The starts of all programs and processor counts are
interleaved, and each figure is the median of its runs.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field

TOOLS = (
    "brelloq-database",
    "bench-pixel-watch",
    "bench-plain-window",
    "bench-decode-then-empty",
    "bench-start-costs",
    "bench-view-script",
)

START_BOUND_FACTOR = 1.2
CLICK_MARGIN_MS = 0.5
MEMORY_MARGIN_BYTES = 10_000_000  # 10 MB
MIB = 1024 * 1024

# The kinds of start, in the order each round runs them.
WATCHED_STARTS = ("empty", "decode-105", "program")
COSTS = ("controls", "first-view-decode")
CLICK_KINDS = (("model", "model click"), ("brand", "brand switch"), ("variant", "variant click"))


class Failure(Exception):
    """A measurement that could not be made."""


def progress(started, text):
    print(f"[{time.monotonic() - started:6.1f} s] {text}", file=sys.stderr, flush=True)


def find_tools(build_dir):
    found = {}
    for folder, _, files in os.walk(build_dir):
        for name in TOOLS:
            path = os.path.join(folder, name)
            if name not in found and name in files and os.access(path, os.X_OK):
                found[name] = path
    missing = [name for name in TOOLS if name not in found]
    if missing:
        raise Failure(f"not built under {build_dir}: {', '.join(missing)}")
    return found


def processor_sets(counts_text):
    """'1,2,4,8,all' -> [(count, [cpu, ...]), ...], without counts this machine lacks."""
    usable = sorted(os.sched_getaffinity(0))
    sets = []
    for word in counts_text.split(","):
        count = len(usable) if word == "all" else int(word)
        if count < 1:
            raise Failure(f"not a processor count: {word}")
        if count <= len(usable) and count not in (c for c, _ in sets):
            sets.append((count, usable[:count]))
    return sets


def cpu_list(cpus):
    return ",".join(str(cpu) for cpu in cpus)


def figures(line):
    """'a=1.5 b=2' -> {'a': 1.5, 'b': 2.0}"""
    values = {}
    for word in line.split():
        key, _, value = word.partition("=")
        try:
            values[key] = float(value)
        except ValueError:
            values[key] = value
    return values


class XServer:
    """A private Xvfb, never reset between clients, on a display number it picks itself."""

    def __init__(self, work):
        read_end, write_end = os.pipe()
        with open(os.path.join(work, "xvfb.log"), "w") as log:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=log)
        os.close(write_end)
        with os.fdopen(read_end) as number:
            display = number.readline().strip()
        if not display:
            raise Failure("Xvfb did not start; see its log")
        self.display = ":" + display

    def run_on(self, cpus):
        """Holds the server to the processors the measured program has, as on such a machine."""
        for task in os.listdir(f"/proc/{self.process.pid}/task"):
            os.sched_setaffinity(int(task), cpus)

    def stop(self):
        self.process.terminate()
        self.process.wait()


@dataclass
class Runner:
    tools: dict
    env: dict
    work: str
    server: XServer

    def run(self, command, cpus=None):
        result = subprocess.run(
            command, env=self.env, capture_output=True, text=True, timeout=300,
            preexec_fn=(lambda: os.sched_setaffinity(0, cpus)) if cpus else None)
        if result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed ({result.returncode}): "
                          f"{result.stderr.strip()}")
        return result.stdout

    def script(self, name, *arguments):
        path = os.path.join(self.work, name + ".view")
        with open(path, "w") as out:
            out.write(self.run([self.tools["bench-view-script"], *arguments]))
        return path

    def watch(self, script, cpus, program):
        """Runs the watcher; returns its start figures and the (label, ms) of each click."""
        self.server.run_on(cpus)
        output = self.run([self.tools["bench-pixel-watch"], script, cpu_list(cpus), "--",
                           *program])
        lines = output.splitlines()
        start = figures(lines[0])
        clicks = [(f["step"], f["ms"]) for f in map(figures, lines[1:])]
        return start, clicks


@dataclass
class Results:
    pixel_bytes: int = 0
    starts: dict = field(default_factory=dict)  # (kind, count) -> [figures]
    clicks: dict = field(default_factory=dict)  # (label, count) -> [ms]

    def add_start(self, kind, count, values):
        self.starts.setdefault((kind, count), []).append(values)

    def median_start(self, kind, count, key):
        return statistics.median(run[key] for run in self.starts[(kind, count)])

    def median_click(self, label, count):
        return statistics.median(self.clicks[(label, count)])


def measure(runner, sets, rounds, click_rounds, started):
    tools = runner.tools
    geometry = figures(runner.run([tools["bench-view-script"], "geometry"]))
    size, area = geometry["size"], geometry["area"]
    scripts = {
        "empty": runner.script("empty", "empty"),
        "first-view": runner.script("first-view", "program", "0"),
        "clicks": runner.script("clicks", "program", str(click_rounds)),
        "repaint": runner.script("repaint", "repaint-area", str(6 * click_rounds)),
    }
    programs = {
        "empty": (scripts["empty"], [tools["bench-plain-window"], "empty", size]),
        "decode-105": (scripts["empty"], [tools["bench-decode-then-empty"], size]),
        "program": (scripts["first-view"], [tools["brelloq-database"]]),
    }
    results = Results()
    results.pixel_bytes = int(figures(runner.run([tools["bench-start-costs"], "pixel-bytes"]))
                              ["pixel_bytes"])

    def start_round(record):
        for count, cpus in sets:
            for kind in WATCHED_STARTS:
                script, program = programs[kind]
                values, _ = runner.watch(script, cpus, program)
                record(kind, count, values)
            for kind in COSTS:
                record(kind, count, figures(runner.run([tools["bench-start-costs"], kind], cpus)))

    progress(started, "start-ups: one unrecorded round, to fill the caches")
    start_round(lambda *_: None)
    for number in range(1, rounds + 1):
        progress(started, f"start-ups: round {number} of {rounds} "
                          f"({', '.join(str(c) for c, _ in sets)} processors)")
        start_round(results.add_start)

    for count, cpus in sets:
        progress(started, f"clicks on {count} processor{'s' if count > 1 else ''}: "
                          "the program, then the trivial window")
        _, clicks = runner.watch(scripts["clicks"], cpus, [tools["brelloq-database"]])
        _, trivial = runner.watch(scripts["repaint"], cpus,
                                  [tools["bench-plain-window"], "repaint-area", size, area])
        for label, ms in clicks + trivial:
            results.clicks.setdefault((label, count), []).append(ms)
    return results


def ms(value, digits=1):
    return f"{value:.{digits}f} ms"


def mib(byte_count):
    return f"{byte_count / MIB:.1f} MiB"


def verdict(ratio):
    # Three decimals where two would round a miss, or a bare pass, to 1.00.
    digits = 3 if f"{ratio:.2f}" == "1.00" else 2
    return f"{ratio:.{digits}f} {'met' if ratio <= 1 else 'MISSED'}"


def table(header, rows):
    lines = ["| " + " | ".join(header) + " |",
             "|" + "|".join("---:" for _ in header) + "|"]
    lines += ["| " + " | ".join(row) + " |" for row in rows]
    return "\n".join(lines)


def report(results, sets, rounds, loads):
    missed = []
    start_rows, click_rows, memory_rows = [], [], []
    for count, _ in sets:
        start = {kind: results.median_start(kind, count, "first_view_ms")
                 for kind in WATCHED_STARTS}
        controls = results.median_start("controls", count, "controls_ms")
        decode = results.median_start("first-view-decode", count, "first_view_decode_ms")
        bound = start["empty"] + START_BOUND_FACTOR * max(controls, decode)
        start_rows.append([
            str(count), ms(start["empty"]), ms(start["decode-105"]), ms(start["program"]),
            f"{start['program'] / start['empty']:.2f}",
            f"{start['program'] / start['decode-105']:.2f}",
            ms(controls), ms(decode), ms(bound), verdict(start["program"] / bound)])
        if start["program"] > bound:
            missed.append(("start", count))

        trivial = results.median_click("trivial", count)
        click_bound = trivial + CLICK_MARGIN_MS
        kinds = {label: results.median_click(label, count) for label, _ in CLICK_KINDS}
        slowest = max(kinds.values())
        click_rows.append([str(count), ms(trivial, 2)] +
                          [ms(kinds[label], 2) for label, _ in CLICK_KINDS] +
                          [ms(click_bound, 2), verdict(slowest / click_bound)])
        if slowest > click_bound:
            missed.append(("click", count))

        peak = {kind: results.median_start(kind, count, "hwm_kb") * 1024
                for kind in WATCHED_STARTS}
        faults = {kind: results.median_start(kind, count, "minflt") for kind in WATCHED_STARTS}
        memory_bound = peak["empty"] + results.pixel_bytes + MEMORY_MARGIN_BYTES
        memory_rows.append([
            str(count), mib(peak["empty"]), mib(peak["decode-105"]), mib(peak["program"]),
            mib(memory_bound), verdict(peak["program"] / memory_bound),
            f"{faults['empty']:.0f}", f"{faults['program']:.0f}"])
        if peak["program"] > memory_bound:
            missed.append(("memory", count))

    first_count = sets[0][0]
    first_view_pictures = int(results.starts[("first-view-decode", first_count)][0]["pictures"])
    click_counts = ", ".join(
        f"{name}: {len(results.clicks[(label, first_count)])}"
        for label, name in CLICK_KINDS + (("trivial", "trivial repaint"),))
    out = [
        f"Start to the first view's pixels on the X server, median of {rounds} starts each:",
        "",
        table(["cores", "empty window", "decode 105, then empty", "program",
               "program ÷ empty", "program ÷ decode 105", "controls' creation",
               "first view's decode", "bound", "program ÷ bound"], start_rows),
        "",
        f"Bound: the empty window's start plus {START_BOUND_FACTOR} × the larger of the "
        f"controls' creation and the first view's decode ({first_view_pictures} pictures on "
        "every core).",
        "",
        f"A click, from the button's release to the new view's pixels, median of the clicks at "
        f"each processor count ({click_counts}):",
        "",
        table(["cores", "trivial repaint"] + [name for _, name in CLICK_KINDS] +
              [f"bound: trivial + {CLICK_MARGIN_MS} ms", "slowest ÷ bound"], click_rows),
        "",
        f"Peak resident memory (VmHWM) once the start is over, median of {rounds} starts each; "
        f"the decoded pictures hold {mib(results.pixel_bytes)}:",
        "",
        table(["cores", "empty window", "decode 105, then empty", "program",
               "bound: empty + pixels + 10 MB", "program ÷ bound",
               "minor faults, empty", "minor faults, program"], memory_rows),
        "",
        f"Load average over the last minute: {loads[0]:.1f} at the start, {loads[1]:.1f} at the "
        f"end, on {len(os.sched_getaffinity(0))} processors.",
        "",
        ("Every target is met at every processor count." if not missed
         else "Missed: " + ", ".join(f"{what} on {count} processor{'s' if count > 1 else ''}"
                                     for what, count in missed) + "."),
    ]
    print("\n".join(out))
    return not missed


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build_dir", help="a build tree holding the program and the bench tools")
    parser.add_argument("--rounds", type=int, default=21,
                        help="starts of each kind at each processor count (default 21)")
    parser.add_argument("--click-rounds", type=int, default=10,
                        help="rounds of two clicks of each kind (default 10)")
    parser.add_argument("--cores", default="1,2,4,8,all",
                        help="processor counts, 'all' for every one (default 1,2,4,8,all)")
    parser.add_argument("--smoke", action="store_true",
                        help="one round at 1 and all processors; missed targets do not fail")
    args = parser.parse_args()
    if args.smoke:
        args.rounds, args.click_rounds, args.cores = 1, 1, "1,all"

    # One session bus for every run, so that no program autolaunches one that outlives it.
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])

    started = time.monotonic()
    loads = [os.getloadavg()[0]]
    work = tempfile.mkdtemp(prefix="brelloq-measure-")
    server = None
    try:
        sets = processor_sets(args.cores)
        tools = find_tools(args.build_dir)
        server = XServer(work)
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "WAYLAND_"))}
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)
        env.update(DISPLAY=server.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
        progress(started, f"view scripts and the bench tools, on display {server.display}")
        results = measure(Runner(tools, env, work, server), sets, args.rounds,
                          args.click_rounds, started)
        loads.append(os.getloadavg()[0])
        progress(started, "done")
        met = report(results, sets, args.rounds, loads)
    except (Failure, subprocess.TimeoutExpired) as error:
        print(f"measure.py: {error}", file=sys.stderr)
        return 2
    finally:
        if server:
            server.stop()
        shutil.rmtree(work, ignore_errors=True)
    return 0 if met or args.smoke else 1


if __name__ == "__main__":
    sys.exit(main())
