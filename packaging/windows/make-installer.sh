#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Windows installer and the portable zip on Debian, from Debian's
# own packages and sources only:
#
#   packaging/windows/make-installer.sh OUTDIR
#
# writes OUTDIR/talvoren-VERSION-setup.exe and OUTDIR/talvoren-VERSION-windows.zip.
# Qt for Windows is cross-built with MinGW-w64 from the Qt source of the
# Debian release this runs on (its host tools must be the same version: Qt
# 6.8 on Debian 13, 6.4 on Debian 12), once, into ~/.cache/talvoren/, and
# reused after. Runs as root or with sudo for the packages it installs.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
out=$(realpath -m "$1")
source "$(dirname "$0")/cross.sh"
started=$SECONDS

# The cross compiler, Qt's host tools and Linguist, libjpeg's assembler, the
# installer maker, the fonts that ship with the program, and what makes the
# icon and the zip.
install_missing cmake ninja-build dpkg-dev g++-mingw-w64-x86-64-posix \
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools \
    nasm nsis icoutils zip fonts-liberation2 fonts-urw-base35

# Qt's bundled libraries, so that nothing else needs cross-building; only the
# modules the program and its tests use. Of the image plugins only JPEG, which
# the tests hold the program's own decoder against; it does not ship. Debian's
# source has no Wintab (tablet events); OpenGL is not needed. A unity build
# takes a third of the time.
qt=$(qt_prefix)
cross_build qt "$(debian_source "qt6-base=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)")" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_UNITY_BUILD=ON \
    -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_tabletevent=OFF -DINPUT_opengl=no -DFEATURE_direct2d1_1=OFF
# The program decodes its pictures with libjpeg, linked in whole.
cross_build libjpeg "$(debian_source libjpeg-turbo)" -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF

version=$(sed -n 's/^project(Talvoren VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
build=$cache/build-windows
echo "== building Talvoren $version for Windows in $build"
# A build tree of another clone of the repository is made afresh.
grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$repo" "$build/CMakeCache.txt" 2>/dev/null || rm -rf "$build"
cmake -S "$repo" -B "$build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
nice -n 10 cmake --build "$build" -j2 --target talvoren

# The program with the DLLs it loads: Qt's, the Windows platform plugin and
# MinGW's runtime; and the typefaces it draws with, with their licences.
stage=$build/stage
rm -rf "$stage"
mkdir -p "$stage/platforms"
cp -r "$build/bin/talvoren.exe" "$build/bin/fonts" "$stage/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
for dll in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$stage/"
done
x86_64-w64-mingw32-strip "$stage"/*.dll "$stage"/*/*.dll "$stage/talvoren.exe"
cp "$repo/LICENSE" "$stage/LICENSE.txt"

mkdir -p "$out"
setup=$out/talvoren-$version-setup.exe
zip=$out/talvoren-$version-windows.zip

# The uninstaller removes exactly the files staged here.
(cd "$stage" && find . -type f | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
    cd "$stage" && find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
) >"$build/files.nsh"
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$build/files.nsh" \
    -DICON="$build/app/talvoren.ico" -DOUTFILE="$setup" \
    -DSIZE_KB="$(du -sk "$stage" | cut -f1)" "$windows_dir/talvoren.nsi"

rm -f "$zip"
rm -rf "$build/zip"
mkdir -p "$build/zip"
cp -r "$stage" "$build/zip/talvoren-$version"
(cd "$build/zip" && zip -qr -X "$zip" "talvoren-$version")

echo "== written in $(($SECONDS - started)) s:"
ls -l "$setup" "$zip"
