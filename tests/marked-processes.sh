# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the rounds that start a desktop of their own: every process
# started after mark_processes, including those D-Bus starts on demand,
# carries the mark in its environment, and end_marked_processes ends exactly
# those, whoever started them. end_round also tidies the round's folder.

# mark_processes DIR: the round's own folder is its mark.
mark_processes() {
    export ROUND_MARK=$1
}

# The processes carrying the mark, but this shell and the subshell listing them.
marked_processes() {
    local proc pid
    for proc in /proc/[0-9]*; do
        pid=${proc#/proc/}
        if [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] &&
            grep -qzxF "ROUND_MARK=$ROUND_MARK" "$proc/environ" 2>/dev/null; then
            echo "$pid"
        fi
    done
}

# Ends every marked process, asking first and insisting after 3 s.
end_marked_processes() {
    local pids tries=30
    pids=$(marked_processes)
    # shellcheck disable=SC2086
    [ -n "$pids" ] && kill $pids 2>/dev/null
    while [ -n "$pids" ] && [ $tries -gt 0 ]; do
        sleep 0.1
        tries=$((tries - 1))
        pids=$(marked_processes)
    done
    # shellcheck disable=SC2086
    [ -n "$pids" ] && kill -KILL $pids 2>/dev/null
    return 0
}

# end_round NAME STATUS: ends the marked processes, then removes the round's
# folder after a success, or keeps it for its logs after a failure.
end_round() {
    end_marked_processes
    if [ "$2" -eq 0 ]; then
        rm -rf "$ROUND_MARK"
    else
        echo "$1: logs kept in $ROUND_MARK" >&2
    fi
}
