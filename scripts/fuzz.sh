#!/usr/bin/env bash
# Fuzzes the game's loaders with libFuzzer (clang, ASan + UBSan).
#
#   bash scripts/fuzz.sh TARGET|all SECONDS
#
# TARGET is one of: scene template item animator settings saved_state timeline
# command_line. Each target runs SECONDS seconds on a corpus in build/fuzz/corpus/TARGET,
# seeded from assets/, tests/fixtures/ and tests/fuzz/regressions/TARGET. Every crashing,
# hanging or memory-hungry input is kept in build/fuzz/crashes/TARGET/; add it to
# tests/fuzz/regressions/TARGET/ (with its expected error in regression_test.cpp) once
# it is mended. "all" runs at most ZR_FUZZ_JOBS (default 4) targets at a time.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(scene template item animator settings saved_state timeline command_line)
if [ $# -ne 2 ]; then
  echo "usage: bash scripts/fuzz.sh TARGET|all SECONDS   (targets: ${targets[*]})" >&2
  exit 2
fi
want=$1
seconds=$2
if [ "$want" != all ] && [[ ! " ${targets[*]} " =~ " $want " ]]; then
  echo "fuzz.sh: unknown target '$want' (targets: ${targets[*]})" >&2
  exit 2
fi
[ "$want" = all ] || targets=("$want")

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZR_FUZZ=ON \
  -DZR_BUILD_TESTS=OFF -DZR_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"${ZR_BUILD_JOBS:-6}" --target $(printf 'zr_fuzz_%s ' "${targets[@]}")

# Seeds: the shipped and test files each loader reads.
seed() {
  local target=$1 dir=$2
  mkdir -p "$dir"
  case $target in
    scene) find assets/Scenes tests/fixtures/Scenes -name '*.json' ;
           find tests/fixtures -maxdepth 1 -name '*.json' ! -name '*_input.json' ;;
    template) find assets/Prefabs tests/fixtures/Prefabs -name '*.json' ;;
    item) find assets/Items assets/Buffs tests/fixtures/Items tests/fixtures/Buffs -name '*.json' ;;
    animator) find assets/Anim tests/fixtures/Anim -name '*.json' ;;
    settings) echo assets/ProjectSettings.json ;;
    timeline) find tests/fixtures -maxdepth 1 -name '*_input.json' ;;
    *) ;;
  esac | while read -r f; do cp "$f" "$dir/$(echo "$f" | tr '/' '_')"; done
  case $target in
    saved_state)
      printf '{"MONEY": 150, "LEVEL": 3, "VOLUME": 0.5, "Languages": "English", "pl_1weapon_name_slot0": "MIP400"}' \
        > "$dir/typical.json" ;;
    command_line)
      printf -- '--headless\n--scene\narena\n--seconds\n2\n--pref\nMONEY=5\n--pref\nVOLUME=0.5\n' > "$dir/typical.txt"
      printf -- '--pref\nLanguages=Türkçe\n--seed\n7\n--frames\n10\n--two-players\n' > "$dir/prefs.txt" ;;
  esac
  if [ -d "tests/fuzz/regressions/$target" ]; then cp tests/fuzz/regressions/"$target"/* "$dir/"; fi
}

run_one() {
  local target=$1
  local corpus=$build/corpus/$target crashes=$build/crashes/$target log=$build/logs/$target.log
  mkdir -p "$crashes" "$build/logs"
  seed "$target" "$corpus"
  # A crash ends a libFuzzer run: start again (the input is kept) until the time is up.
  local deadline=$(( $(date +%s) + seconds ))
  : > "$log"
  while [ "$(date +%s)" -lt "$deadline" ]; do
    local left=$(( deadline - $(date +%s) ))
    ASAN_OPTIONS=malloc_context_size=10:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      nice "$build/zr_fuzz_$target" -max_total_time="$left" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" >> "$log" 2>&1 || true
  done
  local runs peak found
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | awk '{s += $2} END {print s + 0}')
  peak=$(grep -o 'stat::peak_rss_mb: *[0-9]*' "$log" | awk '{if ($2 > m) m = $2} END {print m + 0}')
  found=$(find "$crashes" -type f | wc -l)
  echo "$target: $runs runs in ${seconds}s, $found crashing inputs kept in $crashes, peak memory ${peak} MB"
}

jobs_max=${ZR_FUZZ_JOBS:-4}
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do sleep 5; done
  run_one "$target" &
done
wait
total=$(find "$build/crashes" -type f 2>/dev/null | wc -l)
[ "$total" -eq 0 ] || { echo "fuzz.sh: $total crashing inputs kept under $build/crashes" >&2; exit 1; }
