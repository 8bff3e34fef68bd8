#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Remakes the README pictures: installs what is missing, configures build/ with
# the tests (as ./test.sh does), builds only the snapshot program and lets it
# render both windows into this folder.
set -euo pipefail
cd "$(dirname "$0")/.."
source ./setup.sh

install_packages "${packages[@]}" "${test_packages[@]}"
configure build -DBUILD_TESTING=ON
cmake --build build --target snapshot
build/tests/snapshots/snapshot docs
