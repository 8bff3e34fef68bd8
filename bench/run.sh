#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints their figures beside the goals,
# each against a minimal Qt program of ours where the goal is a ratio.
# Takes about four and a half minutes; run it on an otherwise idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source ./setup.sh

install_packages "${packages[@]}" "${test_packages[@]}" xvfb
build=/tmp/benchbuild
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target talvoren first_paint startup_floor tick_bench timer_accuracy load_program load_floor >/dev/null
bin=$build/bench

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
# Qt warns on every start without one.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One X server for every run, so that its own start is in no figure.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
until [ -s "$work/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "bench: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
xvfb_display=:$(cat "$work/display")

row() { printf '| %s | %s | %s | %s |\n' "$@"; }
# at_most / below VALUE LIMIT: the verdict for a goal of "≤ LIMIT" or "< LIMIT".
at_most() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit) ? "PASS" : "MISSED" }'; }
below() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v < limit) ? "PASS" : "MISSED" }'; }
calc() { awk "BEGIN { printf \"%.${2:-2}f\", $1 }"; }
# median: of the numbers on standard input, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# value FILE KEY: the numbers after KEY in a program's "key value" output.
value() { awk -v key="$2" '$1 == key { print $2 }' "$1"; }

on_xvfb() { DISPLAY=$xvfb_display QT_QPA_PLATFORM=xcb "$@"; }
offscreen() { QT_QPA_PLATFORM=offscreen "$@"; }

# The shell takes the launch time itself, right before it starts the program.
launch() { BENCH_LAUNCH_US=${EPOCHREALTIME//[!0-9]/} LD_PRELOAD=$bin/libfirst_paint.so "$1" >>"$2"; }

startup() {
    local platform=$1 runner=$2 program floor ratio
    : >"$work/program"
    : >"$work/floor"
    for _ in $(seq 30); do
        "$runner" launch "$build/app/talvoren" "$work/program"
        "$runner" launch "$bin/startup_floor" "$work/floor"
    done
    program=$(calc "$(median <"$work/program")" 1)
    floor=$(calc "$(median <"$work/floor")" 1)
    ratio=$(calc "$program / $floor")
    row "Start-up to first painting, $platform (medians of 30 alternating runs)" \
        "$program ms vs floor $floor ms: ${ratio}×" "≤ 1.10×" "$(at_most "$ratio" 1.10)"
}

ticks() {
    offscreen "$bin/tick_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null >"$work/ticks.csv"
    # name,iterations,real_time,... with names such as "Form1.Timer3 strip/handler_median".
    awk -F, -v OFS='\t' '$1 ~ /_median"$/ {
        gsub(/"/, "", $1); sub(/_median$/, "", $1); split($1, name, "/"); print name[1], name[2], $3 }' \
        "$work/ticks.csv" | while IFS=$'\t' read -r tick kind micros; do
        if [ "$kind" = handler ]; then
            row "Tick $tick: handler alone" "$(calc "$micros") µs" "< 5 µs" "$(below "$micros" 5)"
        else
            row "Tick $tick: handler + repaint() of its control" "$(calc "$micros") µs" "< 200 µs" \
                "$(below "$micros" 200)"
        fi
    done
}

timer() {
    on_xvfb "$bin/timer_accuracy" >"$work/timer"
    local middle p99
    middle=$(value "$work/timer" median_ms)
    p99=$(value "$work/timer" p99_ms)
    row "Strip ticks, real timers, Xvfb: median distance from 180 ms (200 intervals)" "$middle ms" "≤ 1 ms" \
        "$(at_most "$middle" 1)"
    row "Strip ticks, real timers, Xvfb: 99th percentile distance (max $(value "$work/timer" max_ms) ms)" \
        "$p99 ms" "≤ 5 ms" "$(at_most "$p99" 5)"
}

# Program and floor run side by side, so that both see the same machine.
load() {
    local platform=$1 runner=$2 program_pid floor_pid
    : >"$work/load_program"
    : >"$work/load_floor"
    for _ in 1 2 3; do
        "$runner" "$bin/load_program" >>"$work/load_program" &
        program_pid=$!
        "$runner" "$bin/load_floor" >>"$work/load_floor" &
        floor_pid=$!
        wait "$program_pid" "$floor_pid"
    done
    local program floor ratio program_mib floor_mib extra
    program=$(value "$work/load_program" cpu_ms_per_s | median)
    floor=$(value "$work/load_floor" cpu_ms_per_s | median)
    ratio=$(calc "$program / $floor")
    row "Processor time, all animations running, $platform (medians of 3 × 20 s)" \
        "$(calc "$program") ms/s vs floor $(calc "$floor") ms/s: ${ratio}×" "≤ 1.2×" "$(at_most "$ratio" 1.2)"
    program_mib=$(calc "$(value "$work/load_program" peak_kib | median) / 1024" 1)
    floor_mib=$(calc "$(value "$work/load_floor" peak_kib | median) / 1024" 1)
    extra=$(calc "$program_mib - $floor_mib" 1)
    row "Peak memory (VmHWM), $platform" "$program_mib MiB vs floor $floor_mib MiB: +$extra MiB" "≤ +8 MiB" \
        "$(at_most "$extra" 8)"
}

echo "Machine: $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)," \
    "Qt $(qtpaths6 --qt-version), load average at start $(cut -d' ' -f1-3 /proc/loadavg)"
echo
row "Measure" "Figure" "Goal" "Verdict"
row "---" "---" "---" "---"
startup Xvfb on_xvfb
startup offscreen offscreen
ticks
timer
load Xvfb on_xvfb
load offscreen offscreen
