#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Proves the Windows build under Wine, in a fresh prefix on its own Xvfb
# display. Not part of CTest: it needs the installer and the cross-built Qt
# that packaging/windows/make-installer.sh OUTDIR leaves.
#
#   tests/windows/run-under-wine.sh OUTDIR
#
# The installer installs silently; the program starts from where the
# Start-menu entry points; its exercise window is compared with the Linux
# one; a round is played by keys and ends with status 0; the uninstaller
# leaves nothing behind. Then the Qt-free and offscreen GUI tests run
# cross-built under Wine, and the start-up is timed against a bare Qt window.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
out=$(realpath -e "$1")
source "$(dirname "$0")/../../packaging/windows/cross.sh"

install_missing wine wine64 xvfb xdotool x11-utils imagemagick python3 binutils googletest \
    cmake ninja-build g++-mingw-w64-x86-64-posix fonts-dejavu-core fonts-droid-fallback
version=$(sed -n 's/^project(Talvoren VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
setup=$out/talvoren-$version-setup.exe
qt=$(qt_prefix)
[ -e "$setup" ] && [ -e "$qt/.qt-complete" ] || {
    echo "$0: run packaging/windows/make-installer.sh $1 first" >&2
    exit 1
}

run=$(mktemp -d /tmp/talvoren-wine.XXXXXX)
mkdir -m 700 "$run/runtime"
export WINEPREFIX=$run/prefix WINEDEBUG=-all XDG_RUNTIME_DIR=$run/runtime
# No desktop menus outside the prefix, no Mono or Gecko to ask for.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=;mshtml="
status=0
results=()

# A display of 80–89 that nobody uses, also through an abstract socket.
for n in {80..89}; do
    if [ ! -e "/tmp/.X$n-lock" ] && ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; then
        display=:$n
        break
    fi
done
[ -n "${display:-}" ] || { echo "$0: displays :80–:89 are all in use" >&2; exit 1; }

cleanup() {
    set +e
    wineserver -k 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    if [ "$status" -eq 0 ]; then
        rm -rf "$run"
    else
        echo "run-under-wine: screenshots and logs kept in $run" >&2
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# verdict WHAT CONDITION-STATUS [DETAIL]
verdict() {
    if [ "$2" -eq 0 ]; then
        results+=("$(printf '%-52s ok %s' "$1" "${3:-}")")
    else
        results+=("$(printf '%-52s FAILED %s' "$1" "${3:-}")")
        status=1
    fi
    echo "   ${results[-1]}"
}

# wait_for SECONDS COMMAND…: polls COMMAND every 0.1 s.
wait_for() {
    local tries=$(($1 * 10))
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$run/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=$display
wait_for 10 xdpyinfo

# The prefix as Wine makes it: its files and registry, to compare with later.
snapshot() {
    (cd "$WINEPREFIX" && find . ! -path './dosdevices/*' | sort) >"$run/$1.files"
    wine regedit /E "$(winepath -w "$run/$1.reg")"
    wineserver -w
    iconv -f UTF-16 -t UTF-8 "$run/$1.reg" | tr -d '\r' >"$run/$1.reg.txt"
}

# From here each step's failure is a verdict, not the end.
set +e
echo "== a fresh Wine prefix on $display ($(wine --version))"
wineboot -i >/dev/null 2>&1
wineserver -w
snapshot fresh

echo "== installing silently: $(basename "$setup")"
wine "$setup" /S
wineserver -w
user_dir=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")
installed=$user_dir/Programs/Talvoren
wait_for 1 test -e "$installed/talvoren.exe"
verdict "installed into %LOCALAPPDATA%\\Programs\\Talvoren" $? "($(find "$installed" -type f | wc -l) files)"

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Talvoren'
wine reg query "$uninstall_key" | tr -d '\r' | grep -E 'DisplayName|DisplayVersion|UninstallString' | sed 's/^ */   /'
wine reg query "$uninstall_key" /v QuietUninstallString >/dev/null 2>&1
verdict "listed among the installed apps (HKCU ...\\Uninstall)" $?

# The Start-menu entry's target, as its link records it.
link=$(find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Talvoren.lnk' | head -n 1)
target=$(strings -n 8 "$link" | grep -i -m 1 '^[a-z]:\\.*\\talvoren\.exe$' || true)
program=$(winepath -u "$target" 2>/dev/null || true)
[ -n "$link" ] && [ "$(realpath "$program")" = "$(realpath "$installed/talvoren.exe")" ]
verdict "the Start-menu entry points at the installed program" $? "($target)"

# window_of TITLE: the visible X window of that title, if any.
window_of() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
shows() {
    [ -n "$(window_of "$1")" ]
}
# focus TITLE: gives that window the keyboard, as a click on it would.
focus() {
    xdotool windowfocus --sync "$(window_of "$1")" 2>/dev/null
}
# The designed captions: none for the exercise window, which the program
# shows as a space, and "Form2" for the title window.
exercise_title=" "
title_title=Form2

echo "== the program, started from the link's target"
(cd "$(dirname "$program")" && wine "$program" >"$run/program.log" 2>&1; echo $? >"$run/program.status") &
wait_for 60 shows "$exercise_title"
verdict "the exercise window shows" $?
window=$(window_of "$exercise_title")
sleep 2
size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
[ "$size" = 685x535 ]
verdict "its client area is 685×535" $? "($size)"

shot() {
    import -silent -window "$(window_of "$2")" "$run/$1.png"
}
shot first-view "$exercise_title"
# Control by control, colours, places and texts as in the Linux window; the
# glyphs themselves come from another rasteriser.
python3 "$repo/tests/windows/compare_window.py" "$repo/forms/descriptions/Form1Description.cpp" \
    "$repo/docs/exercise-first-view.png" "$run/first-view.png" >"$run/first-view.txt"
verdict "every control as in the Linux window" $? \
    "($(grep -c 'as on Linux$' "$run/first-view.txt") of $(wc -l <"$run/first-view.txt") controls)"
grep -v 'as on Linux$' "$run/first-view.txt" | sed 's/^/   /'

# key KEY…: types into the focused control and lets the program answer.
key() {
    xdotool key --delay 150 "$@"
    sleep 1.5
}
# changed NAME-A NAME-B X Y W H: whether the box at X,Y of W×H differs between two shots.
changed() {
    local a b
    a=$(convert "$run/$1.png" -crop "$5x$6+$3+$4" +repage -format '%#' info:)
    b=$(convert "$run/$2.png" -crop "$5x$6+$3+$4" +repage -format '%#' info:)
    [ "$a" != "$b" ]
}
# The tallies' boxes, in pixels (twips / 15).
right_tally=(448 48 41 33)
wrong_tally=(520 48 41 32)

echo "== a round by keys"
focus "$exercise_title"
# The focus starts in A; Tab goes B, ΕΛΕΓΧΟΣ, C, ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ, ΕΠΙΣΤΡΟΦΗ.
key Tab Tab Tab Tab space
shot new-attempt "$exercise_title"
# The first attempt's first addend is 8.
key 5 Tab space
shot wrong "$exercise_title"
changed new-attempt wrong "${wrong_tally[@]}" && ! changed new-attempt wrong "${right_tally[@]}"
verdict "ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ, a wrong answer: only Λ counts it" $?
key shift+Tab BackSpace 2 Tab space
shot right "$exercise_title"
changed wrong right "${right_tally[@]}" && ! changed wrong right "${wrong_tally[@]}"
verdict "the right answer: only Σ counts it" $?
key Tab Tab Tab space
wait_for 10 shows "$title_title"
verdict "ΕΠΙΣΤΡΟΦΗ shows the title window" $?
shot title "$title_title"
focus "$title_title"
key space
wait_for 10 shows "$exercise_title"
verdict "ΑΡΧΗ shows the exercise window again" $?
focus "$exercise_title"
key space
wait_for 10 shows "$title_title"
focus "$title_title"
key Tab space
wait_for 20 test -e "$run/program.status"
program_status=$(cat "$run/program.status" 2>/dev/null || echo none)
[ "$program_status" = 0 ]
verdict "ΕΠΙΣΤΡΟΦΗ, ΤΕΛΟΣ: the program ends with status 0" $? "(status $program_status)"

echo "== uninstalling silently"
wine "$installed/uninstall.exe" /S
wineserver -w
wait_for 20 test ! -e "$installed"
verdict "the uninstaller removes the program" $?
snapshot uninstalled
diff "$run/fresh.files" "$run/uninstalled.files" >"$run/files.diff" || true
diff "$run/fresh.reg.txt" "$run/uninstalled.reg.txt" >"$run/registry.diff" || true
# NSIS runs the uninstaller from a copy in %TEMP%, which cannot delete
# itself; it is shown but not counted.
grep -v '/AppData/Local/Temp/' "$run/files.diff" >"$run/files-but-temp.diff" || true
! grep -i -E 'talvoren|qt6|nsis|Programs|Uninstall' "$run/files-but-temp.diff" "$run/registry.diff"
verdict "nothing of it is left in the prefix but in %TEMP%" $? \
    "(files: $(grep -c '^[<>]' "$run/files.diff") lines differ, registry: $(grep -c '^[<>]' "$run/registry.diff"))"
sed 's/^/   /' "$run/files.diff" "$run/registry.diff" | head -n 30

echo "== the Qt-free and offscreen GUI tests, cross-built, under Wine"
cross_build googletest /usr/src/googletest -DBUILD_GMOCK=OFF
# The installer's build tree, with the tests: only they are left to build.
tests=$cache/build-windows
cmake -S "$repo" -B "$tests" -DBUILD_TESTING=ON -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >/dev/null
nice -n 10 cmake --build "$tests" -j2 --target drill_tests gui_tests gui_hidpi_tests gui_screen_tests startup_floor startup_text_floor >"$run/tests-build.log" ||
    { tail -n 30 "$run/tests-build.log"; exit 1; }
# Wine hands the host's QT_ variables to Windows programs only as WINEQT_;
# the offscreen platform there finds fonts only in its font folder: the
# program's own, and fall-backs for scripts they lack, as a Windows desktop has.
mkdir "$run/fonts"
cp "$tests"/bin/fonts/*.[ot]tf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
    /usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf "$run/fonts/"
mingw_dlls() {
    dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$1")"
}
export WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$(mingw_dlls libstdc++-6.dll)");$(winepath -w "$(mingw_dlls libwinpthread-1.dll)")"
export WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR="$(winepath -w "$run/fonts")" WINEQT_FORCE_STDERR_LOGGING=1
# One Wine server for all the tests: a test that starts while the last one's
# server is shutting down can hang, and a server's start costs each test 3 s.
wineserver -p
ctest_status=0
for dir in drill gui; do
    ctest --test-dir "$tests/tests/$dir" --output-on-failure --timeout 120 >"$run/ctest-$dir.log" 2>&1 || ctest_status=1
done
cat "$run"/ctest-*.log >"$run/ctest.log"
grep -E 'tests passed|^The following tests|^[[:space:]]+[0-9]+ - |Total Test time' "$run/ctest.log" | sed 's/^/   /'
verdict "the cross-built tests pass under Wine" "$ctest_status" \
    "($(grep -h -o '[0-9]* tests failed out of [0-9]*' "$run"/ctest-*.log | paste -sd ';' | sed 's/tests //g'))"
unset WINEQT_QPA_PLATFORM WINEQT_QPA_FONTDIR WINEQT_FORCE_STDERR_LOGGING
wineserver -k && wineserver -w

echo "== start-up under Wine: the program against the bench's floor window"
# launch_time PROGRAM TITLE: seconds from the launch to its window showing.
launch_time() {
    local start=$EPOCHREALTIME pid
    (cd "$(dirname "$1")" && exec wine "$1") >/dev/null 2>&1 &
    pid=$!
    for _ in {1..3000}; do
        shows "$2" && break
        sleep 0.02
    done
    awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.3f", b - a}'
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
(wine "$setup" /S && wineserver -w)
# The launches share one running Wine server, as programs on Windows share
# the system: each times the program, not Wine's own start.
wineserver -p
wine cmd /c exit
programs=() floors=() text_floors=()
for round in 1 2 3 4 5; do
    programs+=("$(launch_time "$installed/talvoren.exe" "$exercise_title")")
    floors+=("$(launch_time "$tests/bin/startup_floor.exe" startup_floor)")
    text_floors+=("$(launch_time "$tests/bin/startup_text_floor.exe" startup_text_floor)")
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
echo "   program: ${programs[*]} s"
echo "   bare floor (startup_floor): ${floors[*]} s"
echo "   text floor (startup_text_floor): ${text_floors[*]} s"
for floor in floors text_floors; do
    declare -n times=$floor
    results+=("$(awk -v p="$(median "${programs[@]}")" -v f="$(median "${times[@]}")" -v n="${floor%s}" \
        'BEGIN {printf "%-52s %.2f s / %.2f s = %.2f", "start-up, median of 5: program / " n, p, f, p / f}')")
    echo "   ${results[-1]}"
done

echo
echo "== Summary: $(basename "$setup") under $(wine --version) on $display"
printf '%s\n' "${results[@]}"
exit "$status"
