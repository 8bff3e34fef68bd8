# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Shared by run.sh and test.sh: installs what the build needs, then builds.
# Sourced, not run.

# To build and run the program: the tools, Qt Widgets and Qt Linguist, the
# JPEG decoder and fontconfig, and the typefaces the windows ask for.
packages=(
    cmake ninja-build g++
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    libjpeg-dev libfontconfig-dev
    fonts-liberation2 fonts-urw-base35 fonts-dejavu-core
)
# To test it too: GoogleTest, Qt's private headers (the accessibility tests
# switch Qt's screen-reader bridge on), the picture decoder the pictures are
# checked with, a font with Chinese characters (pasted text falls back to it),
# clang for the sanitizer build, clang-format for the layout check, reuse
# for the licence check (with git, which tells it the project's files from
# the build trees), the desktop-entry validators, the .deb tools, and
# the benchmark library and X DAMAGE that the benchmarks use. clang's runtimes follow in
# install_test_packages, named by its version.
test_packages=(
    libgtest-dev qt6-base-private-dev libjpeg-dev fonts-droid-fallback clang clang-format reuse git
    desktop-file-utils appstream dpkg-dev
    libbenchmark-dev pkg-config libxcb-damage0-dev
)

missing_packages() {
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || echo "$pkg"
    done
}

install_packages() {
    local missing
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        command -v cmake >/dev/null && command -v ninja >/dev/null && return 0
        echo "talvoren: no apt-get here; install CMake, Ninja, a C++20 compiler, Qt 6 Widgets and Linguist tools (6.4 or later), GoogleTest, libjpeg and the Liberation and URW base35 fonts, then run again." >&2
        exit 1
    fi
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "talvoren: installing $(echo $missing)"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "talvoren: run as root or install sudo to install: $(echo $missing)" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    # The package lists are read once a run, before the first install.
    if [ -z "${apt_updated:-}" ]; then
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
        apt_updated=1
    fi
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
}

# The sanitizer and fuzzer runtimes belong to one clang release
# (libclang-rt-14-dev on Debian 12, libclang-rt-19-dev on Debian 13), so they
# are asked for once clang is there, by the version of the clang++ the
# sanitizer build uses.
install_test_packages() {
    install_packages "${packages[@]}" "${test_packages[@]}"
    command -v apt-get >/dev/null || return 0
    install_packages "libclang-rt-$(clang++ -dumpversion | cut -d. -f1)-dev"
}

# configure DIR [cmake options…]
configure() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}
