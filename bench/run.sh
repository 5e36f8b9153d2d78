#!/usr/bin/env bash
# make bench: the whole program in a pseudo-terminal, beside the floor (bench/padlo.c), then the
# micro-benchmarks if they are built.
set -euo pipefail
build=${1:-build-bench}
python3 "$(dirname "$0")/pty_bench.py" "$build/tomb-proba" "$build/bench/padlo"
for b in "$build"/bench/*_bench; do
  [[ -x $b ]] && "$b" --benchmark_min_time=0.2
done
exit 0
