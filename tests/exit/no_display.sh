#!/bin/sh
# no_display.sh PROGRAM: without a display it can reach, the program as
# built writes one line naming the display and exits with status 1, as
# from a desktop entry in a broken session.
program=$1
failed=0

# expect LINE [VARIABLE=VALUE...]: runs the program with only the given
# display settings.
expect() {
    expected=$1
    shift
    actual=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [ "$actual" != "$expected" ]; then
        printf 'with %s: status %s and\n%s\nwanted status 1 and\n%s\n' "$*" "$status" "$actual" "$expected"
        failed=1
    fi
}

expect 'talvoren: cannot open the display ":59"' DISPLAY=:59 QT_QPA_PLATFORM=xcb
expect 'talvoren: no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)'
exit $failed
