#!/usr/bin/env bash
# Set up, build and run the whole test suite (headless).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
export QT_QPA_PLATFORM=offscreen
# Whatever a test leaves in a home goes to a temporary one, never the user's.
test_home=$(mktemp -d)
trap 'rm -rf "$test_home"' EXIT
export HOME="$test_home" XDG_CONFIG_HOME="$test_home/.config"
ctest --test-dir build --output-on-failure -j "$(nproc)"
