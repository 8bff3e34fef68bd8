#!/bin/sh

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package twice, each time from a fresh clone of this
# repository's HEAD (uncommitted changes are not part of it), and checks that
# the two builds give the same .deb files byte for byte; diffoscope shows
# where they differ. The second build runs later, at a deeper path, under
# another time zone, locale and umask. Then lintian checks the package.
# Needs dpkg-dev, debhelper, lintian, diffoscope-minimal and the Build-Depends.
set -eu

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
work=$(mktemp -d "${TMPDIR:-/tmp}/talvoren-reproducible.XXXXXX")
# Both builds take SOURCE_DATE_EPOCH from debian/changelog, as dpkg-buildpackage
# does for anyone who builds the package.
unset SOURCE_DATE_EPOCH

# build FOLDER: clones HEAD into FOLDER/talvoren and builds the package there,
# which leaves it in FOLDER.
build() {
    mkdir -p "$1"
    git clone --quiet --no-checkout "$repo" "$1/talvoren"
    git -C "$1/talvoren" checkout --quiet --detach "$commit"
    echo "$(date -u '+%H:%M:%S') building in $1/talvoren"
    (cd "$1/talvoren" && dpkg-buildpackage -b -us -uc >../build.log 2>&1) ||
        { echo "FAIL: the build in $1 failed; see $1/build.log" >&2; exit 1; }
}

first=$work/first
second=$work/second/at/a/deeper/path
(umask 022 && LC_ALL=C.UTF-8 TZ=UTC build "$first")
(umask 002 && LC_ALL=C TZ=NZST-12NZDT build "$second")

same=true
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    if cmp -s "$deb" "$second/$name"; then
        echo "same: $name $(sha256sum <"$deb" | cut -d' ' -f1)"
    else
        same=false
        echo "DIFFERENT: $name" >&2
        diffoscope "$deb" "$second/$name" >&2 || true
    fi
done
[ "$(cd "$first" && ls ./*.deb)" = "$(cd "$second" && ls ./*.deb)" ] ||
    { echo "FAIL: the builds made different sets of packages" >&2; same=false; }
$same || { echo "FAIL: the builds differ; both are kept in $work" >&2; exit 1; }

echo "lintian:"
lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
    "$first"/talvoren_*.changes ||
    { echo "FAIL: lintian; the package is kept in $first" >&2; exit 1; }
rm -rf "$work"
echo "PASS: both builds of $commit are the same, and lintian is clean"
