#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays one round of the exercise by keyboard in a headless Wayland session,
# natively (Qt's Wayland plugin) and through XWayland, and prints per mode
# how it started, the tallies, the windows the compositor saw and the exit
# status; screenshots of each mode go to a folder. Not part of CTest: it
# needs a compositor (sway) and a D-Bus session, which it starts and ends.
#
#   tests/wayland/wayland-round.sh [path/to/talvoren [SCREENSHOT-FOLDER]]
#       (default: build/app/talvoren, build/wayland-round)
#
# sway refuses to run as root: run as root, the session runs as the system
# user talvoren-round, made if missing, with copies of the program and the
# driver.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
program=$(realpath -e "${1:-$root/build/app/talvoren}")
shots=$(realpath -m "${2:-$root/build/wayland-round}")
user=talvoren-round

source "$root/setup.sh"
install_packages sway xwayland wtype grim qt6-wayland at-spi2-core python3-pyatspi dbus-daemon fonts-dejavu-core

run=$(mktemp -d /tmp/wayland-round.XXXXXX)
source "$root/tests/marked-processes.sh"
mark_processes "$run"
status=1

cleanup() {
    set +e
    end_round wayland-round "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The session's home holds sway's configuration, the logs and the
# screenshots; its runtime folder, sway's sockets.
mkdir -p "$run/session/runtime"
chmod 700 "$run/session/runtime"
cp "$program" "$run/talvoren"
cp "$here/wayland_round.py" "$root/tests/atspi_program.py" "$run/"
chmod 755 "$run" "$run/talvoren"
chmod 644 "$run/wayland_round.py" "$run/atspi_program.py"
asUser=()
if [ "$(id -u)" -eq 0 ]; then
    id -u "$user" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
    chown -R "$user:" "$run/session"
    asUser=(setpriv --reuid="$user" --regid="$user" --init-groups)
fi

# In the background, so that a signal reaches the trap at once.
set +e
"${asUser[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 HOME="$run/session" \
    XDG_RUNTIME_DIR="$run/session/runtime" ROUND_MARK="$run" \
    timeout 240 python3 "$run/wayland_round.py" "$run/talvoren" "$run/session" \
    2>"$run/session.err" &
wait $!
status=$?
set -e
[ "$status" -eq 0 ] || tail -n 20 "$run/session.err" >&2
mkdir -p "$shots"
cp "$run"/session/*.png "$shots"/ 2>/dev/null || true
echo
echo "screenshots in $shots"
exit "$status"
