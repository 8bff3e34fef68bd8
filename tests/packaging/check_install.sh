#!/bin/sh

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks one part of Talvoren as installed under a staging root (DESTDIR, prefix /usr).
#   check_install.sh install STAGE CMAKE BUILD_DIR   stages a fresh install of the build
#   check_install.sh DesktopEntry|Metainfo|Icons|Manual STAGE
set -eu

id=org.example.talvoren
part=$1
stage=$2
share=$stage/usr/share

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null || fail "$1 not found; install the Debian package $2"
}

case $part in
install)
    # Start empty so a file that is no longer installed cannot linger from an earlier run.
    rm -rf "$stage"
    DESTDIR=$stage "$3" --install "$4" --prefix /usr
    ;;
DesktopEntry)
    need desktop-file-validate desktop-file-utils
    entry=$share/applications/$id.desktop
    [ -f "$entry" ] || fail "$entry is not installed"
    # The validator exits 0 on warnings and hints; the entry should draw none.
    if ! report=$(desktop-file-validate "$entry" 2>&1) || [ -n "$report" ]; then
        fail "desktop-file-validate: $report"
    fi
    program=$(sed -n 's/^Exec=//p' "$entry")
    [ -x "$stage/usr/bin/$program" ] || fail "Exec=$program is not an installed program"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon is not an installed icon"
    ;;
Metainfo)
    need appstreamcli appstream
    metainfo=$share/metainfo/$id.metainfo.xml
    [ -f "$metainfo" ] || fail "$metainfo is not installed"
    # validate-tree also checks that the launchable desktop entry is installed beside it.
    # Errors, warnings and infos fail, leaving only pedantic hints; but AppStream before
    # 1.0 does not know <developer>, which 1.0 asks for in place of <developer_name>.
    report=$(appstreamcli validate-tree --no-net "$stage" 2>&1) || fail "appstreamcli validate-tree: $report"
    issues=$(printf '%s\n' "$report" | grep -E '^ *[EWI]: ' | grep -v ': unknown-tag developer$' || true)
    [ -z "$issues" ] || fail "appstreamcli validate-tree: $issues"
    ;;
Manual)
    page=$share/man/man1/talvoren.1
    [ -f "$page" ] || fail "$page is not installed"
    grep -q '^\.TH TALVOREN 1 ' "$page" || fail "$page has no .TH TALVOREN 1 header"
    ;;
Icons)
    [ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the scalable icon is not installed"
    for size in 16 32 48 64 128 256; do
        png=$share/icons/hicolor/${size}x${size}/apps/$id.png
        [ -f "$png" ] || fail "$png is not installed"
        # Bytes 2-4 spell PNG; width and height are big-endian words at bytes 17-24.
        found=$(od -An -tu1 -v -N24 "$png" | tr -s ' \n' '  ' | awk '
            $2 != 80 || $3 != 78 || $4 != 71 { print "not a PNG"; exit }
            { print $19 * 256 + $20 "x" $23 * 256 + $24 }')
        [ "$found" = "${size}x${size}" ] || fail "$png: $found"
    done
    ;;
*)
    fail "unknown part $part"
    ;;
esac
