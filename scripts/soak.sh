#!/usr/bin/env bash
# Plays the arena and every level scene headless in the sanitizer build with a random
# input timeline (moving, firing, switching weapons, touches, pausing) and watches it:
#
#   bash scripts/soak.sh [GAME_SECONDS per scene, default 600] [SEED, default 1]
#
# Resident memory is sampled every 10 s. A scene fails on a sanitizer report, an exit
# code other than 0, or memory that keeps growing (the last quarter of the samples more
# than 15 % and 16 MB above the second quarter). ASan's allocation stacks are off, so
# the figure is the game's own memory, not ASan's record of it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
seed=${2:-1}
# ZR_SOAK_BUILD: another sanitizer build folder to use as it stands (build/fuzz is one).
build=${ZR_SOAK_BUILD:-build/asan}
if [ -z "${ZR_SOAK_BUILD:-}" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZR_SANITIZE=ON -DZR_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j"${ZR_BUILD_JOBS:-6}" --target zedrush

out=$build/soak
mkdir -p "$out"
# ZR_SOAK_SCENES: the scenes to play instead, separated by spaces.
if [ -n "${ZR_SOAK_SCENES:-}" ]; then
  read -r -a scenes <<< "$ZR_SOAK_SCENES"
else
  scenes=(arena)
  for f in assets/Scenes/level_*.json; do [ -e "$f" ] && scenes+=("$(basename "$f" .json)"); done
fi

# A timeline of random play: held movement keys, fire held and let go, weapon switches,
# mouse aim and clicks, touches on both halves of the screen, and now and then a short
# pause with Escape.
timeline() {
  awk -v seconds="$1" -v seed="$2" 'BEGIN {
    srand(seed); t = 0.5; n = 0; printf "[";
    split("W A S D", keys, " ");
    while (t < seconds) {
      r = rand();
      if (r < 0.35) { k = keys[int(rand() * 4) + 1]; ev = sprintf("{\"t\":%.3f,\"key\":\"%s\",\"down\":true},{\"t\":%.3f,\"key\":\"%s\",\"down\":false}", t, k, t + 0.2 + rand() * 1.5, k) }
      else if (r < 0.6) { ev = sprintf("{\"t\":%.3f,\"key\":\"Space\",\"down\":true},{\"t\":%.3f,\"key\":\"Space\",\"down\":false},{\"t\":%.3f,\"button\":\"Shoot\",\"down\":true},{\"t\":%.3f,\"button\":\"Shoot\",\"down\":false}", t, t + 0.3 + rand() * 2, t + 0.1, t + 0.5 + rand()) }
      else if (r < 0.7) { ev = sprintf("{\"t\":%.3f,\"key\":\"Q\",\"down\":true},{\"t\":%.3f,\"key\":\"Q\",\"down\":false}", t, t + 0.05) }
      else if (r < 0.82) { ev = sprintf("{\"t\":%.3f,\"mouse\":{\"x\":%d,\"y\":%d}},{\"t\":%.3f,\"mouse\":{\"x\":%d,\"y\":%d,\"button\":0,\"down\":true}},{\"t\":%.3f,\"mouse\":{\"x\":%d,\"y\":%d,\"button\":0,\"down\":false}}", t, rand() * 1280, rand() * 720, t + 0.05, rand() * 1280, rand() * 720, t + 0.4, rand() * 1280, rand() * 720) }
      else if (r < 0.96) { id = int(rand() * 2); x = id ? 700 + rand() * 500 : 80 + rand() * 500; y = 200 + rand() * 450;
        ev = sprintf("{\"t\":%.3f,\"touch\":{\"id\":%d,\"phase\":\"began\",\"x\":%d,\"y\":%d}},{\"t\":%.3f,\"touch\":{\"id\":%d,\"phase\":\"moved\",\"x\":%d,\"y\":%d}},{\"t\":%.3f,\"touch\":{\"id\":%d,\"phase\":\"ended\",\"x\":%d,\"y\":%d}}", t, id, x, y, t + 0.3, id, x + rand() * 160 - 80, y + rand() * 160 - 80, t + 0.8 + rand(), id, x, y) }
      else { ev = sprintf("{\"t\":%.3f,\"key\":\"Escape\",\"down\":true},{\"t\":%.3f,\"key\":\"Escape\",\"down\":false},{\"t\":%.3f,\"key\":\"Escape\",\"down\":true},{\"t\":%.3f,\"key\":\"Escape\",\"down\":false}", t, t + 0.05, t + 1.0, t + 1.05) }
      printf "%s%s\n", (n++ ? "," : ""), ev;
      t += 0.2 + rand() * 1.2;
    }
    printf "]\n";
  }'
}

status=0
for scene in "${scenes[@]}"; do
  dir=$out/$scene
  rm -rf "$dir"
  mkdir -p "$dir/data"
  timeline "$seconds" "$seed" > "$dir/input.json"
  ASAN_OPTIONS=malloc_context_size=0:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    nice "$build/zedrush" --headless --desktop --scene "$scene" --seconds "$seconds" --seed "$seed" \
    --input "$dir/input.json" --data-dir "$dir/data" --dump "$dir/dump.json" --log-level error \
    > "$dir/stdout.log" 2> "$dir/stderr.log" &
  pid=$!
  start=$(date +%s)
  : > "$dir/rss.txt"
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$rss" ] && echo "$(( $(date +%s) - start )) $rss" >> "$dir/rss.txt"
    sleep 10
  done
  rc=0
  wait "$pid" || rc=$?
  reports=$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$dir/stderr.log" || true)
  game=$(python3 -c 'import json, sys; print(round(json.load(open(sys.argv[1]))["game_time"], 1))' "$dir/dump.json" \
         2>/dev/null || true)
  verdict=$(awk '{rss[NR] = $2} END {
      n = NR; if (n < 8) { printf "too few samples (%d) to judge", n; exit }
      q = int(n / 4); for (i = q + 1; i <= 2 * q; i++) if (rss[i] > a) a = rss[i];
      for (i = n - q + 1; i <= n; i++) if (rss[i] > b) b = rss[i];
      first = rss[1]; peak = 0; for (i = 1; i <= n; i++) if (rss[i] > peak) peak = rss[i];
      grow = (b > a * 1.15 && b - a > 16384) ? "GROWING" : "flat";
      printf "%s: %d samples, first %.0f MB, second-quarter peak %.0f MB, last-quarter peak %.0f MB, peak %.0f MB",
             grow, n, first / 1024, a / 1024, b / 1024, peak / 1024 }' "$dir/rss.txt")
  echo "$scene: exit $rc, game time ${game:-?} s, $reports sanitizer reports, memory $verdict"
  if [ "$rc" -ne 0 ] || [ "$reports" -ne 0 ] || [[ $verdict == GROWING* ]]; then status=1; fi
done
exit $status
