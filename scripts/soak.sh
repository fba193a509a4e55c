#!/usr/bin/env bash
# Plays the arena and every level scene headless in the sanitizer build with a random
# input timeline (moving, firing, switching weapons, touches, pausing; a level is played
# from its mission panel on, with short pauses) and watches it:
#
#   bash scripts/soak.sh [GAME_SECONDS per scene, default 600] [SEED, default 1]
#
# Or lets the built-in player play every level, alone and as two, for MINUTES of real
# time per level and player count (a won or timed-out run starts again from the next
# seed), at most JOBS runs at a time, and prints a table of runs, wins, sanitizer
# reports and memory over time (the last run, cut short by the deadline, counts among the
# runs only when it was won by then):
#
#   bash scripts/soak.sh --autoplay [--minutes 10] [--players "1 2"] [--jobs 4] [--seed 1] [--levels "level_1 ..."]
#
# Resident memory is sampled every second of real time. A scene fails on a sanitizer
# report, an exit code other than 0, or memory that keeps growing (the last quarter of
# the samples more than 15 % and 16 MB above the second quarter). ASan's allocation
# stacks are off, so the figure is the game's own memory, not ASan's record of it.
set -euo pipefail
cd "$(dirname "$0")/.."

autoplay=0
levels_list=""
minutes=10
players_list="1 2"
jobs_max=4
seed=1
if [ "${1:-}" = --autoplay ]; then
  autoplay=1
  shift
  while [ $# -gt 0 ]; do
    case "$1" in
      --minutes) minutes=$2; shift 2 ;;
      --players) players_list=$2; shift 2 ;;
      --jobs) jobs_max=$2; shift 2 ;;
      --seed) seed=$2; shift 2 ;;
      --levels) levels_list=$2; shift 2 ;;
      *) echo "soak.sh: unknown option $1" >&2; exit 2 ;;
    esac
  done
else
  seconds=${1:-600}
  seed=${2:-1}
fi
# ZR_SOAK_BUILD: another sanitizer build folder (build/fuzz is one), or a folder holding a
# copy of a sanitizer build's zedrush.
build=${ZR_SOAK_BUILD:-build/asan}
if [ -z "${ZR_SOAK_BUILD:-}" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZR_SANITIZE=ON -DZR_BUILD_BENCH=OFF >/dev/null
fi
# A folder that is no build (a copy of the binary, kept apart from rebuilds) is used as it is.
if [ -f "$build/CMakeCache.txt" ]; then cmake --build "$build" -j"${ZR_BUILD_JOBS:-6}" --target zedrush; fi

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

# A level is played, not left in its panels: play is pressed in the mission panel, then
# the player keeps walking (held movement keys), aiming (mouse moves, no clicks that
# could land on a menu button) and firing, switches weapons, releases the super weapon,
# and pauses only briefly now and then. Every few seconds the buttons that close a panel
# that may have opened are pressed (the click is ignored while the panel is shut): after
# a game over the level restarts and play is pressed again. A won level ends its run
# there (the next scene has none of these buttons); the line says when.
level_timeline() {
  awk -v seconds="$1" -v seed="$2" 'BEGIN {
    srand(seed); n = 0; printf "[";
    play = "Level/Canvas/PanelBoost/Panel/ButtonPlay";
    split("Level/Canvas/PanelGameOver/ImageFade/ButtonRestartGame Level/Canvas/PanelSafeMoney/Panel/ButtonExit " \
          "Level/Canvas/PanelWeaponTakeOk/Panel/ButtonPlay Level/Canvas/PanelControlInfo/ImageFade/ButtonBack " \
          "Level/Canvas/PanelRateUs/ImageFade/ButtonBack Level/Canvas/PanelWatchAd/Panel/ButtonBack", closers, " ");
    emit(sprintf("{\"t\":2.500,\"click\":\"%s\"}", play));
    # Walking: one held direction (or a diagonal) after another.
    split("W A S D", keys, " ");
    for (t = 3.0; t < seconds; t += d + 0.05) {
      d = 0.4 + rand() * 2.0; k = keys[int(rand() * 4) + 1];
      emit(hold(k, t, t + d));
      if (rand() < 0.4) { k2 = keys[int(rand() * 4) + 1]; if (k2 != k) emit(hold(k2, t, t + d)) }
    }
    # Firing: held for a few seconds, let go briefly.
    for (t = 3.0; t < seconds; t += d + 0.3 + rand() * 0.7) { d = 2 + rand() * 4; emit(hold("LeftControl", t, t + d)) }
    # Aiming: the mouse goes somewhere else about twice a second.
    for (t = 3.0; t < seconds; t += 0.3 + rand() * 0.5)
      emit(sprintf("{\"t\":%.3f,\"mouse\":{\"x\":%d,\"y\":%d}}", t, 100 + rand() * 1080, 120 + rand() * 500));
    # Weapons change by the frame button of the HUD: Q with the fire key held is Ctrl+Q,
    # which quits the game on Linux.
    for (t = 6.0; t < seconds; t += 5 + rand() * 6)
      emit(sprintf("{\"t\":%.3f,\"click\":\"Level/Canvas/PanelPlayerOne/HudPlayerOne/WeaponsFrame/ButtonWeaponsChange\"}", t));
    for (t = 10.0; t < seconds; t += 12 + rand() * 10) emit(hold("F", t, t + 0.05));
    for (t = 8.0; t < seconds; t += 7 + rand() * 8) emit(hold("E", t, t + 0.05));
    # A short pause now and then, ended with the play button of the pause panel or, half
    # the time, with its restart: the level starts again (and a boss level, won in a
    # minute or two of random play, stays in play).
    for (t = 15.0; t < seconds; t += 10 + rand() * 20) {
      emit(hold("Escape", t, t + 0.05));
      emit(sprintf("{\"t\":%.3f,\"click\":\"Level/Canvas/PanelPause/Panel/%s\"}", t + 0.5 + rand(),
                   rand() < 0.5 ? "ButtonPlay" : "ButtonRestartGame"));
    }
    for (t = 5.0; t < seconds; t += 5) {
      for (i = 1; i in closers; i++) emit(sprintf("{\"t\":%.3f,\"click\":\"%s\"}", t + i * 0.02, closers[i]));
      emit(sprintf("{\"t\":%.3f,\"click\":\"%s\"}", t + 2.5, play));
    }
    printf "]\n";
  }
  function hold(k, from, to) {
    return sprintf("{\"t\":%.3f,\"key\":\"%s\",\"down\":true},{\"t\":%.3f,\"key\":\"%s\",\"down\":false}", from, k, to, k)
  }
  function emit(ev) { printf "%s%s\n", (n++ ? "," : ""), ev }'
}

# ZR_SOAK_SAMPLE: real seconds between two memory samples (headless play runs many times
# faster than real time, so a sample every second is already tens of seconds of play).
sample=${ZR_SOAK_SAMPLE:-1}

# One run: plays scene $1 for $3 seconds from seed $4 in folder $2, sampling the resident
# memory into $2/rss.txt; answers the exit code. A level stops when it is won.
play() {
  local scene=$1 dir=$2 secs=$3 run_seed=$4 until_win=() pid rss start rc=0
  mkdir -p "$dir/data"
  case $scene in
    level_*) level_timeline "$secs" "$run_seed" > "$dir/input.json"; until_win=(--until-event NextLevel) ;;
    *) timeline "$secs" "$run_seed" > "$dir/input.json" ;;
  esac
  ASAN_OPTIONS=malloc_context_size=0:detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    nice "$build/zedrush" --headless --desktop --scene "$scene" --seconds "$secs" --seed "$run_seed" \
    --input "$dir/input.json" --data-dir "$dir/data" --dump "$dir/dump.json" --log-level error "${until_win[@]}" \
    > "$dir/stdout.log" 2> "$dir/stderr.log" &
  pid=$!
  start=$(date +%s)
  : > "$dir/rss.txt"
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    [ -n "$rss" ] && echo "$(( $(date +%s) - start )) $rss" >> "$dir/rss.txt"
    sleep "$sample"
  done
  wait "$pid" || rc=$?
  return "$rc"
}

# Memory of one run: growing when the last quarter of the samples peaks more than 15 %
# and 16 MB above the second quarter.
judge() {
  awk '{rss[NR] = $2} END {
      n = NR; if (n < 8) { printf "too few samples (%d) to judge", n; exit }
      q = int(n / 4); for (i = q + 1; i <= 2 * q; i++) if (rss[i] > a) a = rss[i];
      for (i = n - q + 1; i <= n; i++) if (rss[i] > b) b = rss[i];
      peak = 0; for (i = 1; i <= n; i++) if (rss[i] > peak) peak = rss[i];
      grow = (b > a * 1.15 && b - a > 16384) ? "GROWING" : "flat";
      printf "%s: %d samples, first %.0f MB, middle %.0f MB, last %.0f MB, second-quarter peak %.0f MB, " \
             "last-quarter peak %.0f MB, peak %.0f MB", grow, n, rss[1] / 1024, rss[int((n + 1) / 2)] / 1024,
             rss[n] / 1024, a / 1024, b / 1024, peak / 1024 }' "$1"
}

# Sanitizer reports in a run's error output.
reports_in() { grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$1" 2>/dev/null || true; }

# The built-in player on level $1 with $2 players for the real time asked for, run after
# run (seed $3, then the next): one line of figures in $out/autoplay/$1-$2P/summary.
autoplay_level() {
  local scene=$1 players=$2 run_seed=$3 dir=$out/autoplay/$1-$2P
  local deadline=$(( $(date +%s) + minutes * 60 )) runs=0 wins=0 reports=0 bad_exits=0 game_total=0
  rm -rf "$dir"
  mkdir -p "$dir"
  while [ "$(date +%s)" -lt "$deadline" ]; do
    local run=$dir/run_$runs rc=0 pid start left cut=0
    mkdir -p "$run/data"
    left=$(( deadline - $(date +%s) ))
    # UBSan halts on its first report, as ASan does, so every report ends its run.
    ASAN_OPTIONS=malloc_context_size=0:detect_leaks=1:halt_on_error=1 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      nice "$build/zedrush" --headless --scene "$scene" --autoplay --autoplay-players "$players" \
      --seed "$run_seed" --seconds 1200 --pref "progress_level=${scene#level_}" --data-dir "$run/data" \
      --dump "$run/dump.json" --log-level error > "$run/stdout.log" 2> "$run/stderr.log" &
    pid=$!
    start=$(date +%s)
    : > "$run/rss.txt"
    while kill -0 "$pid" 2>/dev/null; do
      # Out of time: ended the way a player's signal ends it (the game stores and quits).
      if [ "$cut" = 0 ] && [ "$(( $(date +%s) - start ))" -gt "$left" ]; then
        kill -TERM "$pid" 2>/dev/null
        cut=1
      fi
      local rss
      rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
      [ -n "$rss" ] && echo "$(( $(date +%s) - start )) $rss" >> "$run/rss.txt"
      sleep "$sample"
    done
    wait "$pid" || rc=$?
    local found won game
    found=$(reports_in "$run/stderr.log")
    read -r game won < <(python3 -c 'import json, sys
d = json.load(open(sys.argv[1]))
print(round(d["game_time"], 1), int(any(e["name"] == "NextLevel" for e in d["events"])))' "$run/dump.json" \
                         2>/dev/null || echo "0 0")
    local memory_verdict
    # As below: a short run is still filling the sanitizer's quarantine.
    if awk -v g="$game" 'BEGIN {exit !(g < 600)}'; then
      memory_verdict="not judged: $game s of play is too short"
    else
      memory_verdict=$(judge "$run/rss.txt")
    fi
    echo "run $runs seed $run_seed: exit $rc, game time $game s, won $won, $found sanitizer reports," \
         "memory $memory_verdict$([ "$cut" = 1 ] && echo ", cut short at the deadline")" >> "$dir/runs.txt"
    # A run the deadline cut short is no verdict on the level: it counts for its reports
    # and its exit only.
    if [ "$cut" = 0 ] || [ "$won" = 1 ]; then
      runs=$((runs + 1))
      wins=$((wins + won))
    fi
    reports=$((reports + found))
    [ "$rc" -eq 0 ] || bad_exits=$((bad_exits + 1))
    game_total=$(awk -v t="$game_total" -v g="$game" 'BEGIN {print t + g}')
    run_seed=$((run_seed + 1))
  done
  # Memory over time: the peak of every run, and for the longest run the peak of its
  # second quarter of samples against that of its last quarter (growth shows there).
  local memory longest
  longest=$(wc -l "$dir"/run_*/rss.txt 2>/dev/null | grep -v ' total$' | sort -n | tail -1 | awk '{print $2}')
  memory=$(cat "$dir"/run_*/rss.txt 2>/dev/null | awk '$2 > peak {peak = $2} END {printf "peak %.0f", peak / 1024}')
  if [ -n "$longest" ]; then
    memory="$memory; longest run $(awk '{rss[NR] = $2} END {n = NR; q = int(n / 4); a = 0; b = 0
        for (i = q + 1; i <= 2 * q; i++) if (rss[i] > a) a = rss[i]
        for (i = n - q + 1; i <= n; i++) if (rss[i] > b) b = rss[i]
        printf "%d s: %.0f -> %.0f", $1, a / 1024, b / 1024}' "$longest")"
  fi
  printf '%-9s %2sP %5s %5s %8s %8s %6s  %s\n' "$scene" "$players" "$runs" "$wins" "$game_total" "$reports" \
    "$bad_exits" "$memory" > "$dir/summary"
}

if [ "$autoplay" = 1 ]; then
  levels=()
  if [ -n "$levels_list" ]; then
    read -r -a levels <<< "$levels_list"
  else
    for f in $(ls assets/Scenes/level_*.json | sort -V); do levels+=("$(basename "$f" .json)"); done
  fi
  echo "soak.sh: the built-in player, ${minutes} min per level and player count, at most $jobs_max at a time"
  for scene in "${levels[@]}"; do
    for players in $players_list; do
      while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do sleep 5; done
      autoplay_level "$scene" "$players" "$seed" &
    done
  done
  wait
  printf '%-9s %3s %5s %5s %8s %8s %6s  %s\n' level pl runs won game_s reports exit!=0 \
    "RSS MB (peak; longest run: second-quarter peak -> last-quarter peak)"
  status=0
  for scene in "${levels[@]}"; do
    for players in $players_list; do
      line=$(cat "$out/autoplay/$scene-${players}P/summary")
      echo "$line"
      read -r _ _ _ _ _ reports bad _ <<< "$line"
      if [ "$reports" != 0 ] || [ "$bad" != 0 ]; then status=1; fi
    done
  done
  exit $status
fi

status=0
for scene in "${scenes[@]}"; do
  rm -rf "${out:?}/$scene"
  # A won level is played again, from the next seed, until the game time asked for is
  # reached; each run is judged on its own.
  total=0
  runs=0
  wins=0
  while :; do
    dir=$out/$scene/run_$runs
    left=$(awk -v s="$seconds" -v t="$total" 'BEGIN {print s - t}')
    rc=0
    play "$scene" "$dir" "$left" $((seed + runs)) || rc=$?
    reports=$(grep -cE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$dir/stderr.log" || true)
    read -r game won < <(python3 -c 'import json, sys
d = json.load(open(sys.argv[1]))
print(round(d["game_time"], 1), int(any(e["name"] == "NextLevel" for e in d["events"])))' "$dir/dump.json" \
                         2>/dev/null || echo "0 0")
    # A short run is still filling the sanitizer's quarantine: its memory says nothing yet.
    if awk -v g="$game" 'BEGIN {exit !(g < 600)}'; then
      verdict="not judged: $game s of play is too short"
    else
      verdict=$(judge "$dir/rss.txt")
    fi
    echo "$scene run $runs (seed $((seed + runs))): exit $rc, game time $game s$([ "$won" = 1 ] && echo ", won")," \
         "$reports sanitizer reports, memory $verdict"
    if [ "$rc" -ne 0 ] || [ "$reports" -ne 0 ] || [[ $verdict == GROWING* ]]; then status=1; fi
    total=$(awk -v t="$total" -v g="$game" 'BEGIN {print t + g}')
    runs=$((runs + 1))
    wins=$((wins + won))
    [ "$won" = 1 ] && [ "$rc" -eq 0 ] && awk -v s="$seconds" -v t="$total" 'BEGIN {exit !(s - t > 30)}' || break
  done
  echo "$scene: game time $total s in $runs runs ($wins won)"
done
exit $status
