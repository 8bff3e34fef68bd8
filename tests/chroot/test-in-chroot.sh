#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds and tests Talvoren on a fresh Debian release, from Debian's own
# packages only, as a new user would: in a debootstrap chroot, ./run.sh without
# a display (it builds, then stops for want of one), ./test.sh, then ./run.sh
# on the offscreen platform, which must still be running when stopped.
#
#   tests/chroot/test-in-chroot.sh [--screen-reader :N] bookworm|trixie|RELEASE [CHROOT-DIR]
#   tests/chroot/test-in-chroot.sh --windows OUTDIR trixie [CHROOT-DIR]
#
# With --screen-reader it then plays a round under Orca
# (tests/screenreader/orca-round.sh) on X display :N, which must be free on
# the host too: the chroot shares the host's abstract X sockets.
#
# With --windows it instead makes the Windows installer there
# (packaging/windows/make-installer.sh), proves it under Wine
# (tests/windows/run-under-wine.sh) and copies it into OUTDIR: the way to
# build it with Debian 13's Qt from an older Debian. The cross-built Qt stays
# cached in the chroot.
#
# Run as root on a Debian-like host with debootstrap. The chroot (by default
# /work/chroots/RELEASE) is made on the first run and reused after; each run
# copies a fresh clone of this repository's HEAD into it. Only a new chroot
# shows that run.sh installs everything it needs by itself.
set -euo pipefail

screenReaderDisplay=
windowsOut=
if [ "${1:-}" = --screen-reader ] && [ $# -ge 2 ]; then
    screenReaderDisplay=$2
    shift 2
elif [ "${1:-}" = --windows ] && [ $# -ge 2 ]; then
    windowsOut=$(realpath -m "$2")
    shift 2
fi
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 [--screen-reader :N | --windows OUTDIR] RELEASE [CHROOT-DIR]" >&2
    exit 2
fi
release=$1
root=$(realpath -m "${2:-/work/chroots/$release}")
mirror=http://deb.debian.org/debian
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
copy=/root/talvoren
log=$root/root/test-in-chroot.log
# Long enough for the program to show its windows and settle.
runSeconds=30

[ "$(id -u)" -eq 0 ] || { echo "$0: run as root (debootstrap, mount, chroot)" >&2; exit 1; }
[ "$root" != / ] || { echo "$0: the chroot cannot be /" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "$0: apt-get install debootstrap" >&2; exit 1; }

mountsUnder() {
    findmnt -rn -o TARGET | awk -v root="$root/" 'index($0, root) == 1' | sort -r
}

# Children before parents; a mount that is still busy is detached lazily so
# none is left behind.
unmountAll() {
    local target
    for target in $(mountsUnder); do
        umount "$target" 2>/dev/null || umount --lazy "$target"
    done
}

if [ -n "$(mountsUnder)" ]; then
    echo "$0: $root is in use or was left mounted: $(mountsUnder | tr "\n" " ")" >&2
    exit 1
fi
trap unmountAll EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

started=$SECONDS
fresh=no
# debootstrap removes its own directory when it has finished.
if [ ! -e "$root/etc/os-release" ] || [ -d "$root/debootstrap" ]; then
    echo "== debootstrap $release into $root"
    mkdir -p "$root"
    nice -n 10 debootstrap --variant=minbase "$release" "$root" "$mirror"
    # As an installed system has it: point releases and security updates.
    cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror $release main
deb $mirror $release-updates main
deb http://deb.debian.org/debian-security $release-security main
EOF
    fresh=yes
fi
codename=$(. "$root/etc/os-release" && echo "${VERSION_CODENAME:-}")
[ "$codename" = "$release" ] || { echo "$0: $root holds ${codename:-an unknown release}, not $release" >&2; exit 1; }

mount -t proc proc "$root/proc"
for dir in /sys /dev /dev/pts /dev/shm; do
    mount --bind "$dir" "$root$dir"
    mount --make-private "$root$dir"
done
cp --remove-destination /etc/resolv.conf "$root/etc/resolv.conf"

echo "== clone of $(git -C "$repo" log -1 --format='%h %s' "$commit") into $root$copy"
rm -rf "${root:?}$copy"
git clone --quiet --no-checkout "$repo" "$root$copy"
git -C "$root$copy" checkout --quiet --detach "$commit"
: >"$log"

inChroot() {
    nice -n 10 chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

results=()
failed=0

# step DESCRIPTION EXPECTED-STATUS COMMAND…: runs COMMAND in the copy, logged.
step() {
    local what=$1 expected=$2 status start=$SECONDS verdict
    shift 2
    echo "== $what: $*" | tee -a "$log"
    set +e
    inChroot bash -c 'cd "$0" && exec "$@"' "$copy" "$@" 2>&1 | tee -a "$log"
    status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -eq "$expected" ]; then
        verdict=ok
    else
        verdict="FAILED (status $status, expected $expected)"
        failed=1
    fi
    results+=("$(printf '%-32s %-8s %s' "$what" "$(elapsed $((SECONDS - start)))" "$verdict")")
}

elapsed() {
    printf '%dm%02ds' $(($1 / 60)) $(($1 % 60))
}

if [ -n "$windowsOut" ]; then
    rm -rf "$root/root/windows-out"
    step "make-installer.sh" 0 packaging/windows/make-installer.sh /root/windows-out
    step "run-under-wine.sh" 0 tests/windows/run-under-wine.sh /root/windows-out
    mkdir -p "$windowsOut"
    cp "$root"/root/windows-out/* "$windowsOut/" 2>/dev/null && results+=("written into $windowsOut")
else
    step "run.sh without a display" 1 ./run.sh
    grep -q 'no display available' "$log" || { results+=("run.sh did not say why it stopped"); failed=1; }
    step "test.sh" 0 ./test.sh
    step "run.sh offscreen, ${runSeconds}s" 124 env QT_QPA_PLATFORM=offscreen timeout "$runSeconds" ./run.sh
    if [ -n "$screenReaderDisplay" ]; then
        step "orca-round.sh" 0 tests/screenreader/orca-round.sh --display "$screenReaderDisplay" build/app/talvoren
    fi
fi

echo
echo "== Summary: Debian $(cat "$root/etc/debian_version") ($release), chroot $root (new: $fresh)"
echo "commit $(git -C "$repo" log -1 --format='%h %s' "$commit")"
if [ -n "$windowsOut" ]; then
    inChroot bash -c 'echo "MinGW-w64 g++ $(x86_64-w64-mingw32-g++-posix -dumpfullversion)," \
        "Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev), $(wine --version)"' 2>/dev/null || true
else
    inChroot bash -c 'echo "g++ $(g++ -dumpfullversion), clang $(clang++ -dumpversion)," \
        "Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev), $(appstreamcli --version)"' 2>/dev/null || true
fi
printf '%s\n' "${results[@]}"
grep -E '^Test project |tests passed|^Total Test time|^The following tests|^[[:space:]]+[0-9]+ - ' "$log" || true
echo "total $(elapsed $((SECONDS - started))), log $log"
exit "$failed"
