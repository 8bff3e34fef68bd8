#!/bin/sh

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the six pictures from their SVG sources in source/ to the JPEG files
# beside this script: baseline JFIF, YCbCr 4:2:0, with the density the windows
# record (96 dpi for the exercise window, 300 dpi for the disc labels).
set -eu
cd "$(dirname "$0")"

missing() {
    echo "$1 is missing: apt-get install -y librsvg2-bin imagemagick" >&2
    exit 1
}
command -v rsvg-convert >/dev/null || missing rsvg-convert
# ImageMagick 7 is magick; its convert only remains for old scripts.
if command -v magick >/dev/null; then
    convert=magick
elif command -v convert >/dev/null; then
    convert=convert
else
    missing "ImageMagick (magick or convert)"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name, dots per inch; the pixel size is the one written in the SVG.
render() {
    rsvg-convert --background-color=white "source/$1.svg" -o "$work/$1.png"
    "$convert" "$work/$1.png" -alpha off -strip -type TrueColor -interlace none \
        -sampling-factor 2x2,1x1,1x1 -quality 90 -units PixelsPerInch -density "$2" "$1.jpg"
}

render PuppiesApart 96
render PuppiesHugging 96
render CarLightsDim 96
render CarLightsBright 96
render DiscLabel1 300
render DiscLabel2 300
