#!/bin/sh

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# no_display.sh PROGRAM WAYLAND-STAND-IN: without a display it can reach, the
# program as built writes one line naming the display, or what it lacks to
# reach it, and exits with status 1, as from a desktop entry in a broken
# session. WAYLAND-STAND-IN is a plugin that Qt takes for its Wayland plugin.
program=$1
standIn=$2
failed=0

# expect LINE [VARIABLE=VALUE...]: runs the program with only the given
# display settings.
expect() {
    expected=$1
    shift
    actual=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM -u QT_PLUGIN_PATH \
        "$@" "$program" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [ "$actual" != "$expected" ]; then
        printf 'with %s: status %s and\n%s\nwanted status 1 and\n%s\n' "$*" "$status" "$actual" "$expected"
        failed=1
    fi
}

expect 'talvoren: cannot open the display ":59"' DISPLAY=:59 QT_QPA_PLATFORM=xcb
expect 'talvoren: no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)'

# On a Wayland display, a copy of the program that looks for Qt's plugins in
# its own folder only, as the qt.conf beside it says: first without a
# Wayland plugin, then with one that cannot reach the display.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/plugins/platforms"
printf '[Paths]\nPlugins = plugins\n' >"$folder/qt.conf"
cp "$program" "$folder/talvoren"
program=$folder/talvoren
expect "talvoren: Qt's Wayland plugin is missing and there is no X display: install the package qt6-wayland" \
    WAYLAND_DISPLAY=wayland-talvoren-none
cp "$standIn" "$folder/plugins/platforms/"
expect 'talvoren: cannot open the Wayland display "wayland-talvoren-none"' WAYLAND_DISPLAY=wayland-talvoren-none
exit $failed
