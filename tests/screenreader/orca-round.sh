#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays one round of the exercise by keyboard under the Orca screen reader and
# prints what Orca says at every key. Not part of CTest: it needs its own X
# server, D-Bus session and accessibility bus, which it starts and ends itself.
#
#   tests/screenreader/orca-round.sh [--display :N] [path/to/talvoren]    (default: build/app/talvoren)
#
# The X server takes the first free display number unless one is named: a
# chroot shares the host's abstract X sockets, so there a number the host
# leaves alone is named.
#
# Orca speaks to a Speech Dispatcher whose only synthesizer writes the text to
# a file; the text printed is taken from Orca's own debug log ("SPEECH OUTPUT").
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
display=
if [ "${1:-}" = --display ]; then
    display=$2
    shift 2
fi
program=$(realpath -e "${1:-$root/build/app/talvoren}")

source "$root/setup.sh"
install_packages orca at-spi2-core python3-pyatspi dbus-x11 openbox xvfb xdotool \
    speech-dispatcher x11-utils libglib2.0-bin dconf-gsettings-backend gsettings-desktop-schemas

run=$(mktemp -d /tmp/orca-round.XXXXXX)
source "$root/tests/marked-processes.sh"
mark_processes "$run"
status=1

# Orca is killed at once: it answers signals only when an event wakes its
# main loop.
cleanup() {
    set +e
    [ -n "${orca:-}" ] && kill -KILL "$orca" 2>/dev/null
    end_round orca-round "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# wait_for SECONDS WHAT COMMAND…: polls COMMAND every 0.1 s.
wait_for() {
    local tries=$(($1 * 10)) what=$2
    shift 2
    until "$@" 2>/dev/null; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            echo "orca-round: timed out waiting for $what" >&2
            return 1
        fi
        sleep 0.1
    done
}

# A private home: settings, caches and the accessibility bus's socket stay in $run.
mkdir -p "$run/home" "$run/config" "$run/data" "$run/cache" "$run/runtime" "$run/orca" "$run/speechd/modules"
chmod 700 "$run/runtime"
export HOME="$run/home" XDG_CONFIG_HOME="$run/config" XDG_DATA_HOME="$run/data" \
    XDG_CACHE_HOME="$run/cache" XDG_RUNTIME_DIR="$run/runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY QT_QPA_PLATFORM SESSION_MANAGER

Xvfb ${display:+"$display"} -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$run/display" >"$run/xvfb.log" 2>&1 &
wait_for 10 "Xvfb" test -s "$run/display"
export DISPLAY=:$(cat "$run/display")

eval "$(dbus-launch --sh-syntax)"
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true
gsettings set org.gnome.desktop.interface toolkit-accessibility true

openbox >"$run/openbox.log" 2>&1 &

# A synthesizer that logs: Speech Dispatcher's generic module running printf.
# Audio goes to ALSA's null device, which Speech Dispatcher insists on opening.
cat >"$run/speechd/speechd.conf" <<EOF
LogLevel 3
AudioOutputMethod "alsa"
AddModule "logger" "sd_generic" "logger.conf"
DefaultModule logger
EOF
{
    echo "GenericExecuteSynth \"printf '%s\\\\n' \\'\$DATA\\' >> $run/spoken.txt\""
    for lang in en en-us en-gb el; do
        echo "GenericLanguage \"$lang\" \"$lang\" \"utf-8\""
        echo "AddVoice \"$lang\" \"MALE1\" \"$lang\""
    done
} >"$run/speechd/modules/logger.conf"
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
export SPEECHD_ADDRESS="unix_socket:$run/speechd.sock"
speech-dispatcher -s -t 0 -C "$run/speechd" -c unix_socket -S "$run/speechd.sock" -L "$run" \
    >"$run/speechd.out" 2>&1 &
wait_for 10 "Speech Dispatcher" test -S "$run/speechd.sock"

# Orca writes its debug log in blocks; a line-buffered log lets the driver
# follow it as it is written. Orca allows one instance per user, and
# "orca --replace" ends every process named orca: this one has a display and
# buses of its own, so it neither looks for other instances nor keeps the name.
cat >"$run/orca/orca-customizations.py" <<'EOF'
import ctypes
import __main__
from orca import debug

debug.debugFile.reconfigure(line_buffering=True)
__main__.otherOrcas = lambda: []
ctypes.CDLL(None).prctl(15, b"orca-round")  # PR_SET_NAME
EOF
orca --user-prefs "$run/orca" --disable braille --debug-file "$run/orca.log" >"$run/orca.out" 2>&1 &
orca=$!
disown
wait_for 30 "Orca" grep -q "SPEECH OUTPUT" "$run/orca.log"

# In the background, so that a signal reaches the trap at once. A round
# takes about a minute, on a busy machine a few.
timeout 300 /usr/bin/python3 "$here/orca_round.py" "$program" "$run/orca.log" &
wait $!
status=0
