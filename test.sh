#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Kordanex <kordanex@example.org>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Talvoren and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
source ./setup.sh

install_test_packages

# One layout for all the code: the one .clang-format describes.
find app bench exercise forms runtime tests \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

# Every file says its copyright and licence.
reuse lint >/dev/null || reuse lint

configure build -DBUILD_TESTING=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer;
# with clang this tree also builds and runs the fuzzer.
configure build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
