#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Set up, build and start Kurvograf.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
exec ./build/kurvograf
