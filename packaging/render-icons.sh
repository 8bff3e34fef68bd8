#!/bin/sh

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the PNG sizes of the application icon from its SVG.
# Needs rsvg-convert (Debian librsvg2-bin). The PNGs are committed, so the build does not need it.
set -eu
cd "$(dirname "$0")/icons"
id=org.example.talvoren
for size in 16 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert --width="$size" --height="$size" --output="${size}x${size}/$id.png" "$id.svg"
done
