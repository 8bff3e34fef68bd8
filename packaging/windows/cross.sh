# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Shared by make-installer.sh and tests/windows/run-under-wine.sh: where the
# Windows libraries are cross-built and cached, and how. Sourced, not run.

windows_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$windows_dir/../.." && pwd)
toolchain=$windows_dir/mingw-w64.cmake
cache=${XDG_CACHE_HOME:-$HOME/.cache}/talvoren

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt() {
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}

# install_missing PACKAGE…
install_missing() {
    local missing
    missing=$(for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done)
    [ -z "$missing" ] && return 0
    echo "== installing $(echo $missing)"
    apt update -qq
    # shellcheck disable=SC2086
    apt install -y -qq --no-install-recommends $missing >/dev/null
}

# Qt for Windows is the version of the host tools (qt6-base-dev-tools), which
# a cross-build needs: 6.8 on Debian 13, 6.4 on Debian 12. Its prefix also
# takes the other cross-built libraries.
qt_prefix() {
    local version
    version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    version=${version%%-*}
    echo "$cache/qt-${version#*:}-mingw"
}

# debian_source PACKAGE[=VERSION]: unpacks Debian's source of PACKAGE under
# $cache/src, enabling the release's deb-src lines first if need be, and
# prints its directory.
debian_source() {
    local package=${1%%=*} dir
    mkdir -p "$cache/src"
    dir=$(compgen -G "$cache/src/$package-[0-9]*/CMakeLists.txt" | head -n 1 || true)
    if [ -z "$dir" ]; then
        if [ -z "$(apt-cache showsrc "$package" 2>/dev/null)" ]; then
            local codename
            codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
            echo "== enabling Debian's sources for $codename" >&2
            echo "deb-src http://deb.debian.org/debian $codename main" |
                "${sudo[@]}" tee /etc/apt/sources.list.d/talvoren-sources.list >/dev/null
            apt update -qq
        fi
        echo "== Debian's source of $1" >&2
        (cd "$cache/src" && apt-get source -qq "$1" >/dev/null) || unpack_without_dsc "$package"
        dir=$(compgen -G "$cache/src/$package-[0-9]*/CMakeLists.txt" | head -n 1)
    fi
    dirname "$dir"
}

# A mirror that lacks a package's .dsc still gives its tarballs: unpacked
# and patched here as dpkg-source would.
unpack_without_dsc() {
    local orig debian dir
    orig=$(compgen -G "$cache/src/$1_*.orig.tar.*" | head -n 1)
    debian=$(compgen -G "$cache/src/$1_*.debian.tar.*" | head -n 1)
    [ -n "$orig" ] && [ -n "$debian" ] || return 1
    echo "== no .dsc for $1: unpacking $(basename "$orig") and $(basename "$debian")" >&2
    dir=$(basename "$orig")
    dir=$cache/src/$1-${dir#*_}
    dir=${dir%.orig.tar.*}
    mkdir -p "$dir"
    tar -xf "$orig" -C "$dir" --strip-components=1
    tar -xf "$debian" -C "$dir"
    if [ -e "$dir/debian/patches/series" ]; then
        grep -v '^#' "$dir/debian/patches/series" | while read -r patch _; do
            [ -n "$patch" ] && patch -s -p1 -d "$dir" <"$dir/debian/patches/$patch"
        done
    fi
}

# cross_build NAME SOURCE-DIR CMAKE-ARGUMENT…: builds SOURCE-DIR for Windows
# into the Qt prefix once, and again when its arguments change; logs go to
# $cache/NAME-*.log.
cross_build() {
    local name=$1 source=$2 prefix build
    shift 2
    prefix=$(qt_prefix)
    [ "$(cat "$prefix/.$name-complete" 2>/dev/null)" = "$source $*" ] && return 0
    build=$cache/$name-build
    echo "== cross-building $name for Windows into $prefix (logs: $cache/$name-*.log)"
    rm -rf "$build"
    cmake -S "$source" -B "$build" -G Ninja -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$cache/$name-configure.log"
    nice -n 10 cmake --build "$build" -j2 >"$cache/$name-build.log"
    cmake --install "$build" >/dev/null
    rm -rf "$build"
    echo "$source $*" >"$prefix/.$name-complete"
}
