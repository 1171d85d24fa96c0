#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Set up, build and run the whole test suite (headless).
set -euo pipefail
cd "$(dirname "$0")/.."
# Warnings in our own sources fail the build here, as they do in CI.
bash tools/setup.sh -DKURVO_WERROR=ON
export QT_QPA_PLATFORM=offscreen
# Whatever a test leaves in a home goes to a temporary one, never the user's.
test_home=$(mktemp -d)
trap 'rm -rf "$test_home"' EXIT
export HOME="$test_home" XDG_CONFIG_HOME="$test_home/.config"
ctest --test-dir build --output-on-failure -j "$(nproc)"
