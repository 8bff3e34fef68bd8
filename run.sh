#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Talvoren and opens it.
set -euo pipefail
cd "$(dirname "$0")"
source ./setup.sh

install_packages "${packages[@]}"
configure build -DBUILD_TESTING=OFF
cmake --build build --target talvoren

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "talvoren: no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)" >&2
    exit 1
fi
exec build/app/talvoren
