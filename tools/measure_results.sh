#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line's speed against the window's: `kurvograf --results` on one sample file (and
# `--report` for comparison), timed by hyperfine without a display, then the window's start-up
# measured by tools/measure_startup.sh in the same run; prints the ratio of the medians.
# Usage: tools/measure_results.sh [program] [runs]   (default: build/kurvograf, 20 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/kurvograf}
runs=${2:-20}
[ -x "$program" ] || { echo "No program at $program (build it first: tools/setup.sh)" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is missing (tools/setup.sh installs it)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sample=tools/sample50.txt

# No display at all: the command line must not need one.
env -u DISPLAY -u QT_QPA_PLATFORM LANG=uk_UA.UTF-8 XDG_RUNTIME_DIR="$work" \
    hyperfine --warmup 3 --runs "$runs" --style basic --export-json "$work/cli.json" \
    "$program --results $sample" "$program --report $sample $work/report.pdf"

median_ms() {
    python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"][int(sys.argv[2])];
print("%.1f" % (r["median"]*1000))' "$work/cli.json" "$1"
}
results_ms=$(median_ms 0)
report_ms=$(median_ms 1)

startup=$(bash tools/measure_startup.sh "$program" 5 | tee /dev/stderr | awk '/^start-up \(wall time\)/{print $5}')
echo
echo "--results on one file: median $results_ms ms"
echo "--report on one file:  median $report_ms ms"
echo "window start-up:       median $startup ms"
awk -v r="$results_ms" -v p="$report_ms" -v w="$startup" 'BEGIN{
    printf "ratio --results / window start-up: %.2f\n", r / w
    printf "ratio --report  / window start-up: %.2f\n", p / w }'
