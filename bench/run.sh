#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the benchmarks (Release) and prints their figures with their spread
# beside the goals, each against a plain Qt program of ours where the goal
# is a ratio. Takes about seven minutes.
#
#   bench/run.sh [SECTION...]
#
# Sections, all by default: startup phases instructions ticks timer load.
set -euo pipefail
cd "$(dirname "$0")/.."

sections=("$@")
[ ${#sections[@]} -gt 0 ] || sections=(startup phases instructions ticks timer load)
# A second checkout needs a tree of its own: CMake refuses one configured
# from another source directory.
build=${BENCH_BUILD:-/tmp/bench-build}
bin=$build/bench

if [ -z "${BENCH_IN_SESSION:-}" ]; then
    source ./setup.sh
    install_packages "${packages[@]}" "${test_packages[@]}" xvfb dbus-daemon libxcb-damage0-dev valgrind
    launcher=()
    if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
    cmake --build "$build" --target benchmarks >/dev/null
    # Every run inside one session bus, as on a desktop, where the bus starts
    # with the session and each program joins it: its start is in no figure.
    # As root, dbus-daemon warns that it may not raise its file limit.
    BENCH_IN_SESSION=1 exec dbus-run-session -- "$PWD/bench/run.sh" "${sections[@]}" \
        2> >(grep -v --line-buffered 'Failed to set fd limit' >&2)
fi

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

# One X server for every run, so that its own start is in no figure; without
# -noreset it would reset each time its last client leaves.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
until [ -s "$work/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "bench: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
xvfb_display=:$(cat "$work/display")

on_xvfb() { DISPLAY=$xvfb_display QT_QPA_PLATFORM=xcb "$@"; }
offscreen() { QT_QPA_PLATFORM=offscreen "$@"; }

row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }
# at_most / below VALUE LIMIT: the verdict for a goal of "≤ LIMIT" or "< LIMIT".
at_most() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit) ? "PASS" : "MISSED" }'; }
below() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v < limit) ? "PASS" : "MISSED" }'; }
calc() { awk "BEGIN { printf \"%.${2:-2}f\", $1 }"; }
signed() { awk -v v="$1" 'BEGIN { printf "%+.1f", v }'; }
# value FILE KEY: the numbers after KEY in "key value" output, one a line.
value() { awk -v key="$2" '$1 == key { print $2 }' "$1"; }
load_average() { cut -d' ' -f1 /proc/loadavg; }

# stats: "median q1 q3 min max count" of the numbers on standard input, the
# quartiles interpolated between ranks.
stats() {
    LC_ALL=C sort -g | awk '
        function rank(p,   h, l) { h = (NR - 1) * p + 1; l = int(h); return l >= NR ? v[NR] : v[l] + (h - l) * (v[l + 1] - v[l]) }
        { v[NR] = $1 }
        END { print rank(0.5), rank(0.25), rank(0.75), v[1], v[NR], NR }'
}
# figure / spread SCALE DIGITS: the median, and the quartiles and range, of
# the numbers on standard input, each divided by SCALE.
figure() { stats | awk -v s="$1" -v d="$2" '{ printf "%.*f", d, $1 / s }'; }
spread() {
    stats | awk -v s="$1" -v d="$2" '{
        if ($6 >= 5) printf "quartiles %.*f–%.*f, ", d, $2 / s, d, $3 / s
        printf "range %.*f–%.*f (%d runs)", d, $4 / s, d, $5 / s, $6 }'
}

# ratio PROGRAM FLOOR: the ratio of the medians of two series of interleaved
# runs, and its 95 % percentile bootstrap interval: 2000 resamples of the
# pairs, with a fixed seed so that the same runs give the same interval.
ratio() {
    paste -d' ' "$1" "$2" | awk '
        function median(a, n,   i, j, t) {
            for (i = 2; i <= n; ++i) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; --j) a[j + 1] = a[j]; a[j + 1] = t }
            return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        { p[NR] = $1; f[NR] = $2 }
        END {
            for (i = 1; i <= NR; ++i) { x[i] = p[i]; y[i] = f[i] }
            observed = median(x, NR) / median(y, NR)
            srand(1)
            for (b = 1; b <= 2000; ++b) {
                for (i = 1; i <= NR; ++i) { k = int(rand() * NR) + 1; x[i] = p[k]; y[i] = f[k] }
                r[b] = median(x, NR) / median(y, NR)
            }
            median(r, 2000) # sorts them
            printf "%.2f %.2f %.2f\n", observed, r[50], r[1950]
        }'
}

program=$build/app/talvoren
# The floor: a window that draws the exercise window's texts in the same
# fonts through Qt's ordinary font path. The bare floor, one label, is kept
# for comparison with earlier figures.
floor=$bin/startup_text_floor
bare=$bin/startup_floor

# pairs NAME RUNS COMMAND...: runs COMMAND with the program, the floor and the
# bare floor in turn, RUNS times each, into $work/NAME.program,
# $work/NAME.floor and $work/NAME.bare.
pairs() {
    local name=$1 runs=$2 kind
    shift 2
    for kind in program floor bare; do : >"$work/$name.$kind"; done
    # A round that is not kept, so that no figure reads the files from disk.
    "$@" "$program" >/dev/null
    "$@" "$floor" >/dev/null
    "$@" "$bare" >/dev/null
    for _ in $(seq "$runs"); do
        "$@" "$program" >>"$work/$name.program"
        "$@" "$floor" >>"$work/$name.floor"
        "$@" "$bare" >>"$work/$name.bare"
    done
}

# compare NAME KEY WHAT [LIMIT]: rows for program, floor and bare floor, of
# KEY in the series NAME, and the program's ratios to both floors, the one to
# the floor against a goal of "≤ LIMIT×" if given.
compare() {
    local name=$1 key=$2 what=$3 limit=${4:-} kind observed low high
    for kind in program floor bare; do
        value "$work/$name.$kind" "$key" >"$work/$kind.values"
    done
    row "$what: program" "$(figure 1 1 <"$work/program.values") ms" "$(spread 1 1 <"$work/program.values")" "" ""
    row "$what: floor" "$(figure 1 1 <"$work/floor.values") ms" "$(spread 1 1 <"$work/floor.values")" "" ""
    row "$what: bare floor" "$(figure 1 1 <"$work/bare.values") ms" "$(spread 1 1 <"$work/bare.values")" "" ""
    read -r observed low high < <(ratio "$work/program.values" "$work/floor.values")
    if [ -n "$limit" ]; then
        row "$what: program / floor" "${observed}×" "95 % bootstrap interval $low–$high×" "≤ ${limit}×" \
            "$(at_most "$observed" "$limit")"
    else
        row "$what: program / floor" "${observed}×" "95 % bootstrap interval $low–$high×" "" ""
    fi
    read -r observed low high < <(ratio "$work/program.values" "$work/bare.values")
    row "$what: program / bare floor" "${observed}×" "95 % bootstrap interval $low–$high×" "" ""
}

# memory NAME WHAT: the peak resident memory of the program against each floor.
memory() {
    local name=$1 what=$2 kind program_mib floor_mib bare_mib extra
    for kind in program floor bare; do
        value "$work/$name.$kind" peak_kib >"$work/$kind.kib"
    done
    program_mib=$(figure 1024 1 <"$work/program.kib")
    floor_mib=$(figure 1024 1 <"$work/floor.kib")
    bare_mib=$(figure 1024 1 <"$work/bare.kib")
    extra=$(calc "$program_mib - $floor_mib" 1)
    row "$what: program − floor" "$program_mib MiB vs $floor_mib MiB: $(signed "$extra") MiB" \
        "program $(spread 1024 1 <"$work/program.kib"); floor $(spread 1024 1 <"$work/floor.kib")" \
        "≤ +5 MiB" "$(at_most "$extra" 5)"
    row "$what: program − bare floor" "$program_mib MiB vs $bare_mib MiB: $(signed "$(calc "$program_mib - $bare_mib" 1)") MiB" \
        "bare floor $(spread 1024 1 <"$work/bare.kib")" "" ""
}

loads=()
# series NAME COMMAND...: 60 rounds of runs, the load average noted around them.
series() {
    local name=$1 before
    shift
    before=$(load_average)
    pairs "$name" 60 "$@"
    loads+=("$name $before → $(load_average)")
}

startup() {
    # The instrument: a window the server paints when it is mapped, drawn by
    # its program at once or 100 ms after the expose, in turn. On a busy
    # machine the late drawing may wake a little later still.
    : >"$work/late0"
    : >"$work/late100"
    for _ in 1 2 3 4 5; do
        on_xvfb "$bin/startup_time" x11 "$bin/late_draw" 0 >>"$work/late0"
        on_xvfb "$bin/startup_time" x11 "$bin/late_draw" 100 >>"$work/late100"
    done
    local late told
    late=$(calc "$(value "$work/late100" first_drawing_ms | figure 1 2) - $(value "$work/late0" first_drawing_ms | figure 1 2)" 1)
    told=$(cat "$work/late0" "$work/late100" | value /dev/stdin map_damages | grep -c '^1$' || true)
    row "startup_time on a drawing made 100 ms after the expose (late_draw, 5 + 5 runs)" "+$late ms" \
        "map's own damage told apart in $told of 10 runs" "95–120 ms" \
        "$(awk -v v="$late" -v t="$told" 'BEGIN { print (v >= 95 && v <= 120 && t == 10) ? "PASS" : "MISSED" }')"

    series xvfb on_xvfb "$bin/startup_time" x11
    compare xvfb first_drawing_ms "Start-up to first drawing, Xvfb" 1.10
    compare xvfb cpu_ms "Processor time to first drawing, Xvfb"
    memory xvfb "Peak memory (VmHWM) at first drawing, Xvfb"

    series offscreen offscreen "$bin/startup_time" hook "$bin/libfirst_paint.so"
    compare offscreen first_paint_ms "Start-up to first paint, offscreen" 1.10
    compare offscreen cpu_ms "Processor time to first paint, offscreen"
    memory offscreen "Peak memory (VmHWM) at first paint, offscreen"
}

# medians FILE: "key<TAB>median<TAB>q1<TAB>q3" for every key of the runs of
# libstartup_phases.so in FILE, a key missing from a run counting as 0. Each
# run ends with its cpu_ms line. Keys: "phase PHASE wall|cpu", "kind KIND
# wall|cpu" over all phases, with "kind other" for the time outside the calls
# measured and "phase total" for the sums, and "font_file PATH".
medians() {
    awk '
        function add(k, x) { if (!(k in seen)) { seen[k] = 1; keys[++nkeys] = k } v[k, runs] += x }
        function q(a, n, p,   h, l) { h = (n - 1) * p + 1; l = int(h); return l >= n ? a[n] : a[l] + (h - l) * (a[l + 1] - a[l]) }
        $1 == "phase" { add("phase " $2 " wall", $3); add("phase " $2 " cpu", $4); wall += $3; cpu += $4 }
        $1 == "spent" { add("kind " $3 " wall", $4); add("kind " $3 " cpu", $5); spentWall += $4; spentCpu += $5 }
        $1 == "font_file" { add("font_file " $2, $3) }
        $1 == "cpu_ms" {
            add("phase total wall", wall); add("phase total cpu", cpu)
            add("kind other wall", wall - spentWall); add("kind other cpu", cpu - spentCpu)
            wall = cpu = spentWall = spentCpu = 0
            ++runs
        }
        END {
            for (n = 1; n <= nkeys; ++n) {
                k = keys[n]
                for (r = 0; r < runs; ++r) a[r + 1] = v[k, r] + 0
                for (i = 2; i <= runs; ++i) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; --j) a[j + 1] = a[j]; a[j + 1] = t }
                printf "%s\t%.2f\t%.2f\t%.2f\n", k, q(a, runs, 0.5), q(a, runs, 0.25), q(a, runs, 0.75)
            }
        }' "$1"
}

# breakdown NAME PLATFORM: where the time of program and floor goes, phase by
# phase and by kind of call, medians with quartiles.
breakdown() {
    local name=$1 platform=$2 key
    medians "$work/$name.program" >"$work/program.medians"
    medians "$work/$name.floor" >"$work/floor.medians"
    # cell FILE KEY: "median (q1–q3)", or 0 if no run had the key.
    cell() { awk -F'\t' -v k="$2" '$1 == k { printf "%.1f (%.1f–%.1f)", $2, $3, $4; found = 1 } END { if (!found) printf "0" }' "$1"; }
    extra() { awk -F'\t' -v k="$1" 'FNR == NR { if ($1 == k) floor = $2; next } $1 == k { program = $2 }
        END { printf "%+.1f", program - floor }' "$work/floor.medians" "$work/program.medians"; }
    cells() {
        printf '| %s | %s | %s | %s | %s | %s | %s |\n' "$1" \
            "$(cell "$work/floor.medians" "$2 wall")" "$(cell "$work/program.medians" "$2 wall")" "$(extra "$2 wall")" \
            "$(cell "$work/floor.medians" "$2 cpu")" "$(cell "$work/program.medians" "$2 cpu")" "$(extra "$2 cpu")"
    }
    header() {
        echo
        printf '| %s | floor wall | program wall | program − floor | floor CPU | program CPU | program − floor |\n' "$1"
        printf '| --- | --- | --- | --- | --- | --- | --- |\n'
    }
    header "$platform: phase, ms (medians of 20 runs, quartiles)"
    for key in load application build show expose paint total; do
        cells "$key" "phase $key"
    done
    header "$platform: time in calls to first paint, ms"
    for key in fontconfig font_files glyphs shaping pictures icon style plugins x_server other; do
        cells "$key" "kind $key"
    done
    echo
    echo "Font files the program opens before its first paint ($platform), median wall ms each:"
    awk -F'\t' '$1 ~ /^font_file / { sub(/^font_file /, "", $1); printf "  %s %.2f\n", $1, $2 }' "$work/program.medians"
}

phases() {
    local before
    before=$(load_average)
    pairs phases-xvfb 20 on_xvfb "$bin/startup_time" hook "$bin/libstartup_phases.so"
    pairs phases-offscreen 20 offscreen "$bin/startup_time" hook "$bin/libstartup_phases.so"
    loads+=("phases $before → $(load_average)")
    breakdown phases-xvfb Xvfb
    breakdown phases-offscreen offscreen
}

# objects FILE: instructions by library, from a callgrind profile.
objects() {
    awk '
        function name(s,   id) {
            if (!match(s, /^\([0-9]+\)/)) return s
            id = substr(s, 2, RLENGTH - 2)
            if (length(s) > RLENGTH) names[id] = substr(s, RLENGTH + 2)
            return names[id]
        }
        /^ob=/ { ob = name(substr($0, 4)); next }
        /^cob=/ { name(substr($0, 5)); next }
        /^calls=/ { call = 1; next }
        /^[0-9+*-]/ { if (call) call = 0; else cost[ob] += $2; next }
        END { for (o in cost) print o, cost[o] }' "$1" |
        awk '{
            n = split($1, part, "/"); o = part[n]
            group = "other"
            if (o ~ /^ld-linux/) group = "dynamic loader"
            else if (o ~ /^lib(fontconfig|expat)/) group = "fontconfig (and expat)"
            else if (o ~ /^libfreetype/) group = "FreeType"
            else if (o ~ /^libharfbuzz/) group = "HarfBuzz"
            else if (o ~ /^libjpeg/) group = "libjpeg"
            else if (o ~ /^lib(png|z\.)/) group = "libpng, zlib"
            else if (o ~ /^libQt6|^libq|^libcompose/) group = "Qt and its plugins"
            else if (o ~ /^lib(c|m|stdc\+\+|gcc_s)[.-]/) group = "C and C++ runtime"
            else if (o ~ /^lib(xcb|X|xkb)/) group = "X client libraries"
            sum[group] += $2; total += $2
        }
        END { for (g in sum) print g "\t" sum[g]; print "total\t" total }'
}

# Functions whose instructions, their own and their callees', tell where the
# program's start-up goes; they nest, so their figures overlap.
functions=(
    "_dl_start	dynamic loading at exec"
    "QApplication::QApplication(int&, char**, int)	QApplication's constructor"
    "QIcon::addFile(	window icon: QIcon::addFile (image plugins, PNG decoding)"
    "buildWindow(	building the exercise window"
    "QFontDatabasePrivate::ensureFontDatabase()	font database set-up (FcInit, font list)"
    "QFontconfigDatabase::fallbacksForFamily(	fall-back families (FcFontSort)"
    "QFontDatabasePrivate::loadEngine(	font engines (FcFontMatch, FreeType faces)"
    "FT_New_Face	FreeType opening font files"
    "QImageReader::read(QImage*)	image decoding (JPEG pictures, PNG icon)"
    "QWidgetRepaintManager::paintAndFlush()	first paint and flush"
)

# inclusive FILE: "description<TAB>instructions" for each of the functions.
inclusive() {
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null >"$work/annotated"
    local entry
    for entry in "${functions[@]}"; do
        awk -v name="${entry%%$'\t'*}" -v what="${entry#*$'\t'}" '
            index($0, ":" name) && !found { gsub(/,/, "", $1); print what "\t" $1; found = 1 }
            END { if (!found) print what "\t0" }' "$work/annotated"
    done
}

instructions() {
    local platform runner kind
    for platform in offscreen Xvfb; do
        runner=offscreen
        [ "$platform" = Xvfb ] && runner=on_xvfb
        for kind in program floor; do
            local target=$program
            [ "$kind" = floor ] && target=$floor
            BENCH_LAUNCH_US=0 LD_PRELOAD=$bin/libfirst_paint.so "$runner" valgrind --tool=callgrind \
                --callgrind-out-file="$work/callgrind.$kind" "$target" >/dev/null 2>&1
            objects "$work/callgrind.$kind" | LC_ALL=C sort >"$work/objects.$kind"
            inclusive "$work/callgrind.$kind" >"$work/functions.$kind"
        done
        echo
        printf '| %s | %s | %s | %s |\n' "Instructions to first paint, $platform (callgrind, millions)" floor program \
            "program − floor"
        printf '| --- | --- | --- | --- |\n'
        LC_ALL=C join -t$'\t' -a1 -a2 -e 0 -o 0,1.2,2.2 "$work/objects.floor" "$work/objects.program" |
            LC_ALL=C sort -t$'\t' -k3,3gr | awk -F'\t' '{ printf "| %s | %.1f | %.1f | %+.1f |\n", $1, $2 / 1e6, $3 / 1e6, ($3 - $2) / 1e6 }'
        echo
        printf '| %s | %s | %s | %s |\n' "Instructions in and under, $platform (millions, overlapping)" floor program \
            "program − floor"
        printf '| --- | --- | --- | --- |\n'
        paste "$work/functions.floor" "$work/functions.program" |
            awk -F'\t' '{ printf "| %s | %.1f | %.1f | %+.1f |\n", $1, $2 / 1e6, $4 / 1e6, ($4 - $2) / 1e6 }'
    done
}

ticks() {
    if [ ! -x "$bin/tick_bench" ]; then
        row "Ticks" "not measured: Google Benchmark (libbenchmark-dev) was not found at configure time" "" "" ""
        return
    fi
    offscreen "$bin/tick_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null >"$work/ticks.csv"
    # name,iterations,real_time,... with names such as "Form1.Timer3 strip/handler_median".
    awk -F, -v OFS='\t' '$1 ~ /_(median|stddev)"$/ {
        gsub(/"/, "", $1); n = split($1, name, "/"); split(name[2], kind, "_"); print name[1], kind[1], kind[2], $3 }' \
        "$work/ticks.csv" | paste - - | while IFS=$'\t' read -r tick kind _ micros _ _ _ deviation; do
        if [ "$kind" = handler ]; then
            row "Tick $tick: handler alone" "$(calc "$micros") µs" "sd $(calc "$deviation") µs (5 repetitions)" \
                "< 5 µs" "$(below "$micros" 5)"
        else
            row "Tick $tick: handler + repaint() of its control" "$(calc "$micros") µs" \
                "sd $(calc "$deviation") µs (5 repetitions)" "< 200 µs" "$(below "$micros" 200)"
        fi
    done
}

timer() {
    local before middle p99
    before=$(load_average)
    on_xvfb "$bin/timer_accuracy" >"$work/timer"
    loads+=("timer $before → $(load_average)")
    middle=$(value "$work/timer" median_ms)
    p99=$(value "$work/timer" p99_ms)
    row "Strip ticks, real timers, Xvfb: median distance from 180 ms" "$middle ms" "200 intervals" "≤ 1 ms" \
        "$(at_most "$middle" 1)"
    row "Strip ticks, real timers, Xvfb: 99th percentile distance" "$p99 ms" "max $(value "$work/timer" max_ms) ms" \
        "≤ 5 ms" "$(at_most "$p99" 5)"
}

# Program and floor run side by side, so that both see the same machine.
load() {
    local platform=$1 runner=$2 program_pid floor_pid before
    : >"$work/load_program"
    : >"$work/load_floor"
    before=$(load_average)
    for _ in 1 2 3; do
        "$runner" "$bin/load_program" >>"$work/load_program" &
        program_pid=$!
        "$runner" "$bin/load_floor" >>"$work/load_floor" &
        floor_pid=$!
        wait "$program_pid" "$floor_pid"
    done
    loads+=("load $platform $before → $(load_average)")
    local program_cpu floor_cpu program_mib floor_mib extra
    program_cpu=$(value "$work/load_program" cpu_ms_per_s | figure 1 2)
    floor_cpu=$(value "$work/load_floor" cpu_ms_per_s | figure 1 2)
    row "Processor time, all animations running, $platform (3 × 20 s)" \
        "$program_cpu ms/s vs floor $floor_cpu ms/s: $(calc "$program_cpu / $floor_cpu")×" \
        "program $(value "$work/load_program" cpu_ms_per_s | spread 1 2); floor $(value "$work/load_floor" cpu_ms_per_s | spread 1 2)" \
        "≤ 1.2×" "$(at_most "$(calc "$program_cpu / $floor_cpu")" 1.2)"
    program_mib=$(value "$work/load_program" peak_kib | figure 1024 1)
    floor_mib=$(value "$work/load_floor" peak_kib | figure 1024 1)
    extra=$(calc "$program_mib - $floor_mib" 1)
    row "Peak memory (VmHWM) after 21 s of animations, $platform" "$program_mib MiB vs floor $floor_mib MiB: +$extra MiB" \
        "program $(value "$work/load_program" peak_kib | spread 1024 1); floor $(value "$work/load_floor" peak_kib | spread 1024 1)" \
        "≤ +5 MiB" "$(at_most "$extra" 5)"
}

echo "Machine: $(nproc) cores, $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)," \
    "$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo), Debian $(cat /etc/debian_version)," \
    "Linux $(uname -r), Qt $(qtpaths6 --qt-version), $(g++ --version | head -1)," \
    "load average at start $(cut -d' ' -f1-3 /proc/loadavg)"
header=
for section in "${sections[@]}"; do
    case $section in
    startup | ticks | timer | load)
        if [ -z "$header" ]; then
            echo
            row "Measure" "Figure" "Spread" "Goal" "Verdict"
            row "---" "---" "---" "---" "---"
            header=1
        fi
        ;;
    esac
    case $section in
    startup | ticks | timer) "$section" ;;
    load)
        load Xvfb on_xvfb
        load offscreen offscreen
        ;;
    phases | instructions) ;;
    *) echo "bench: no section $section" >&2; exit 2 ;;
    esac
done
for section in "${sections[@]}"; do
    case $section in
    phases | instructions) "$section" ;;
    esac
done
if [ ${#loads[@]} -gt 0 ]; then
    echo
    echo "Load average (1 min) before → after each series: $(IFS=';'; echo "${loads[*]}" | sed 's/;/; /g')"
fi
