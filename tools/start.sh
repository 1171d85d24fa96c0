#!/usr/bin/env bash
# Set up, build and start Kurvograf.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
exec ./build/kurvograf
