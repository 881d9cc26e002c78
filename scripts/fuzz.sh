#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz on its seed corpus, all at once, for SECONDS each
# (default 20: the smoke that the test command runs). Fails when any target finds a crash;
# the crashing input is kept under build/fuzz/findings/<target>/.
# Build first: cmake --preset fuzz && cmake --build --preset fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
out=build/fuzz/findings
mkdir -p "$out"
pids=()
names=()
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  bin=build/fuzz/fuzz/fuzz_$name
  [ -x "$bin" ] || { echo "fuzz: $bin is not built" >&2; exit 1; }
  # New inputs go to a scratch folder; the repo's corpus stays as committed.
  mkdir -p "$out/$name/new"
  "$bin" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$out/$name/" "$out/$name/new" "$corpus" >"$out/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${names[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$out/${names[$i]}.log" | grep -o '[0-9]*$') runs, no crash"
  else
    echo "fuzz ${names[$i]}: FAILED (see $out/${names[$i]}.log)" >&2
    tail -n 30 "$out/${names[$i]}.log" >&2
    failed=1
  fi
done
exit $failed
