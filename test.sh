#!/usr/bin/env bash
# Installs what is missing, builds Talvoren and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
source ./setup.sh

install_packages "${packages[@]}"
configure build
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
