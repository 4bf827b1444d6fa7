#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures start-up, clicks and decoding on a private Xvfb display and prints the medians side
# by side with the three targets. Exits 1 if a target is missed. The "controls" start (the
# window without its pictures) is not part of a target; it shows what the controls alone cost.
#
# usage: tests/benchmark/measure.sh BUILD_DIR [RUNS]
#   BUILD_DIR  a build tree holding brelloq-startup-probe and bench_viewer
#   RUNS       starts of each kind (default 21)
set -euo pipefail

if [[ $# -lt 1 ]]; then
    sed -n '/^# usage/,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"
    exit 2
fi

# One session bus for every run, so that no run autolaunches a bus that outlives it.
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]]; then
    exec dbus-run-session -- "$0" "$@"
fi

build_dir=$1
runs=${2:-21}
find_binary() {
    find "$build_dir" -name "$1" -type f -perm -u+x -print -quit
}
probe=$(find_binary brelloq-startup-probe)
bench=$(find_binary bench_viewer)
if [[ -z "$probe" || -z "$bench" ]]; then
    echo "measure.sh: no brelloq-startup-probe or bench_viewer under $build_dir" >&2
    exit 2
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || { echo "measure.sh: Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
field() { # field NAME < "key=value ..." lines
    sed -n "s/.*\b$1=\([^ ]*\).*/\1/p"
}

modes=(empty controls real sequential)
echo "Starting each of ${modes[*]} $runs times (interleaved, after one unrecorded start each)..." >&2
for mode in "${modes[@]}"; do "$probe" "$mode" >/dev/null; done
# A short pause before each start lets the X server and the bus finish with the previous one.
for _ in $(seq "$runs"); do
    for mode in "${modes[@]}"; do
        sleep 0.2
        "$probe" "$mode" >>"$work/$mode.txt"
    done
done

declare -A paint_ms hwm_mb maxrss_mb
for mode in "${modes[@]}"; do
    paint_ms[$mode]=$(field first_paint_ms <"$work/$mode.txt" | median)
    hwm_mb[$mode]=$(field hwm_kb <"$work/$mode.txt" | median | awk '{ printf "%.1f", $1 / 1024 }')
    maxrss_mb[$mode]=$(field maxrss_kb <"$work/$mode.txt" | median | awk '{ printf "%.1f", $1 / 1024 }')
done
pixel_mb=$(field pixel_bytes <"$work/real.txt" | head -1 | awk '{ printf "%.1f", $1 / 1048576 }')

echo "Running the benchmarks..." >&2
"$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=json >"$work/bench.json" 2>"$work/bench.log" || {
    cat "$work/bench.log" >&2
    exit 2
}
# bench NAME COLUMN: the median over the repetitions of one benchmark's column.
bench() {
    jq -r --arg name "$1_median" --arg column "$2" \
        '.benchmarks[] | select(.name == $name) | .[$column]' "$work/bench.json"
}
us() { printf "%.0f" "$1"; }
decode_parallel_ms=$(bench "decode 105 pictures/parallel/real_time" real_time)
decode_serial_ms=$(bench "decode 105 pictures/one after another/real_time" real_time)

printf '\nStart to first painted frame, %s starts each (Xvfb, medians)\n\n' "$runs"
printf '| window | first paint (ms) | peak RSS, VmHWM (MB) | ru_maxrss (MB) |\n'
printf '|---|---:|---:|---:|\n'
for mode in "${modes[@]}"; do
    printf '| %s | %.1f | %s | %s |\n' "$mode" "${paint_ms[$mode]}" "${hwm_mb[$mode]}" \
        "${maxrss_mb[$mode]}"
done
printf '\nDecoded pixel bytes: %s MB. Decode of the 105 pictures: %.1f ms parallel, %.1f ms one after another.\n' \
    "$pixel_mb" "$decode_parallel_ms" "$decode_serial_ms"

printf '\nOne click (Xvfb; medians per click, median of 5 repetitions, in microseconds)\n\n'
printf '| click | handler only | handled and repainted (event loop) | p99 | whole window repainted |\n'
printf '|---|---:|---:|---:|---:|\n'
worst_click_us=0
for click in "model slot click" "brand switch" "variant click" "reset alone"; do
    handler_us=$(bench "$click/handler only/real_time" median_us)
    median_us=$(bench "$click/event loop/real_time" median_us)
    p99_us=$(bench "$click/event loop/real_time" p99_us)
    whole_us=$(bench "$click/whole window/real_time" median_us)
    printf '| %s | %s | %s | %s | %s |\n' "$click" "$(us "$handler_us")" "$(us "$median_us")" \
        "$(us "$p99_us")" "$(us "$whole_us")"
    worst_click_us=$(awk -v a="$worst_click_us" -v b="$median_us" 'BEGIN { print (b > a) ? b : a }')
done

missed=0
check() { # check DESCRIPTION MEASURED LIMIT UNIT [strict]
    local verdict=met
    if ! awk -v m="$2" -v l="$3" -v strict="${5:-}" 'BEGIN { exit !(strict ? m < l : m <= l) }'; then
        verdict=MISSED
        missed=1
    fi
    printf '| %s | %.1f %s | %.1f %s | %s |\n' "$1" "$2" "$4" "$3" "$4" "$verdict"
}
printf '\n| target | measured | limit | |\n|---|---:|---:|---|\n'
check "first paint (real) <= first paint (empty) + 1.3 x parallel decode" "${paint_ms[real]}" \
    "$(awk -v e="${paint_ms[empty]}" -v d="$decode_parallel_ms" 'BEGIN { print e + 1.3 * d }')" ms
check "slowest click, handled and repainted: median < 1 ms" \
    "$(awk -v u="$worst_click_us" 'BEGIN { print u / 1000 }')" 1 ms strict
check "peak RSS (real) <= RSS (empty) + pixel bytes + 10 MB" "${hwm_mb[real]}" \
    "$(awk -v e="${hwm_mb[empty]}" -v p="$pixel_mb" 'BEGIN { print e + p + 10 }')" MB
exit "$missed"
