#!/usr/bin/env bash
# Builds the libFuzzer harnesses and runs each for a bounded time:
#   fuzz/run.sh [seconds-per-harness]     (default 60)
# Corpora and findings stay in build-fuzz/ (corpus/<harness>, artifacts/<harness>), out of git.
# Prints per harness its executions and whether it found anything; exits nonzero if one did.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1

mp=${1:-60}
if ! [[ $mp =~ ^[0-9]+$ ]] || ((mp < 1)); then
  echo "usage: fuzz/run.sh [seconds-per-harness]" >&2
  exit 2
fi
ep=build-fuzz

nevek=()
for f in fuzz/*_fuzz.cpp; do
  n=${f##*/}
  nevek+=("${n%.cpp}")
done

mkdir -p "$ep"
cmake -S . -B "$ep" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOMB_FUZZ=ON -DTOMB_TESTS=OFF >"$ep/configure.log" 2>&1 ||
  { cat "$ep/configure.log" >&2; exit 1; }
cmake --build "$ep" -j"$(nproc 2>/dev/null || echo 2)" --target "${nevek[@]}" || exit 1

talalt=0
for nev in "${nevek[@]}"; do
  korpusz=$ep/corpus/$nev
  lelet=$ep/artifacts/$nev
  naplo=$ep/$nev.log
  mkdir -p "$korpusz" "$lelet"
  jel=$(mktemp "$ep/.start.XXXXXX")  # findings of this run are the files newer than this
  "$ep/fuzz/$nev" -max_total_time="$mp" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$lelet/" "$korpusz" >"$naplo" 2>&1
  rc=$?
  futas=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$naplo" | tail -1 | awk '{print $2}')
  [[ -n $futas ]] || futas=$(grep -oE '^#[0-9]+' "$naplo" | tail -1 | tr -d '#')
  ujak=$(find "$lelet" -type f -newer "$jel" | sort | tr '\n' ' ')
  rm -f "$jel"
  if ((rc == 0)) && [[ -z $ujak ]]; then
    printf '%-16s %12s executions, nothing found\n' "$nev" "${futas:-?}"
  else
    printf '%-16s %12s executions, FOUND (exit %d): %s see %s\n' "$nev" "${futas:-?}" "$rc" "${ujak:-}" "$naplo"
    talalt=1
  fi
done
exit $talalt
