#!/usr/bin/env bash
# Lets the built-in player play every level scene with a few seeds, alone and as two,
# and prints one line per run; with --full it plays the whole game from the logo once
# per seed and player count, from a fresh data folder, and prints a row per level of
# that run and its total. Not part of CI: a full pass takes a while.
#   scripts/campaign.sh [--full] [--seeds "1 2 3"] [--seconds 600] [--build DIR] [--jobs N]
# The runs are independent and go on N at a time (default: half the cores, at most 6);
# the rows come out in the same order whatever N (level, seed, players), each as soon as
# the rows before it are done.
# A result is "won", "lost" (a game over nothing could answer) or "timeout" (the run's
# seconds ran out first). fight_s is the level's play (after its opening, without the
# panels that stop it), kills/s the kills per second of it, crowd% the share of it with
# three or more enemies in a player's view.
set -uo pipefail
cd "$(dirname "$0")/.."
seeds="1 2 3"
seconds=""
build=build/release
full=0
jobs=$(( $(nproc 2>/dev/null || echo 2) / 2 ))
[ "$jobs" -le 6 ] || jobs=6
[ "$jobs" -ge 1 ] || jobs=1
while [ $# -gt 0 ]; do
  case "$1" in
    --full) full=1; shift ;;
    --seeds) seeds="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    *) echo "campaign.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
case "$jobs" in '' | *[!0-9]* | 0) echo "campaign.sh: --jobs needs a number of 1 or more" >&2; exit 2 ;; esac
[ -n "$seconds" ] || { [ "$full" = 1 ] && seconds=12000 || seconds=600; }
bin="$build/zedrush"
[ -x "$bin" ] || { echo "campaign.sh: no $bin; build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

figure() { sed -n "s/.*[ ,]$1 \([0-9.-]*\).*/\1/p" <<<"$2"; }
result_of() {
  case "$1" in
    *" not won,"*) echo timeout ;;
    *" won,"*) echo won ;;
    *" lost,"*) echo lost ;;
    *) echo - ;;
  esac
}
# Why a run that was not won ended so, from its exit code, its log and its line.
notes_of() {
  local data=$1 code=$2 line=$3 result=$4 errors
  [ "$result" = won ] && return
  errors=$(grep -ac "\[error\]" "$data/zedrush.log" 2>/dev/null || true)
  if [ "$code" -ne 0 ]; then
    echo "level: the run failed (exit $code): $(head -c 120 "$data/stderr")"
  elif [ "${errors:-0}" -gt 0 ]; then
    echo "level: $errors error line(s) in the log"
  elif [ -z "$line" ]; then
    echo "level: the run never reached play"
  elif [ "$result" = lost ]; then
    echo "bot: a game over it could not answer (deaths $(figure deaths "$line"))"
  else
    echo "bot: not won in ${seconds} s (deaths $(figure deaths "$line"))"
  fi
}
# Kills per second of the fight, to two places ("-" without a fight).
per_second() { awk -v k="$1" -v f="$2" 'BEGIN { if (k == "" || f == "" || f + 0 <= 0) print "-"; else printf "%.2f", k / f }'; }
row() {  # scene seed players result line notes
  local line=$5 kills fight
  kills=$(figure kills "$line")
  fight=$(figure of "$line")
  printf '%-10s %5s %7s %-7s %9s %8s %6s %5s %7s %6s %6s %7s  %s\n' "$1" "$2" "$3" "$4" \
    "$(figure time "$line" | head -1)" "$fight" "$(figure deaths "$line")" "$kills" "$(per_second "$kills" "$fight")" \
    "$(figure money "$line")" "$(figure overs "$line")" "$(figure fight "$line")" "$6"
}

# The runs in the order their rows are printed: each job writes its rows to its own file,
# and the finished files are printed in order while later jobs still run.
declare -a job_files=()
printed=0
flush() {
  while [ "$printed" -lt "${#job_files[@]}" ] && [ -f "${job_files[$printed]}.done" ]; do
    cat "${job_files[$printed]}"
    printed=$((printed + 1))
  done
}
start() {  # function and its arguments, run as the next job
  local file="$work/rows-${#job_files[@]}"
  job_files+=("$file")
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
    flush
  done
  { "$@" >"$file"; touch "$file.done"; } &
}
finish() {
  wait
  flush
}

printf '%-10s %5s %7s %-7s %9s %8s %6s %5s %7s %6s %6s %7s  %s\n' level seed players result game_s fight_s deaths kills kills/s money overs crowd% notes
full_game() {  # seed players
  local seed=$1 players=$2 data code line scene result game progress
  data="$work/full-$seed-$players"
  mkdir -p "$data"
  "$bin" --headless --autoplay --autoplay-players "$players" --seed "$seed" --seconds "$seconds" \
    --data-dir "$data" --log-level error 2>"$data/stderr"
  code=$?
  while IFS= read -r line; do
    scene=$(sed -n 's/.*autoplay: \(level_[0-9]*\) .*/\1/p' <<<"$line")
    result=$(result_of "$line")
    row "$scene" "$seed" "$players" "$result" "$line" "$(notes_of "$data" "$code" "$line" "$result")"
  done < <(grep -a "autoplay: level_[0-9]* \(won\|lost\|not won\)," "$data/zedrush.log" 2>/dev/null)
  game=$(grep -a "autoplay: game " "$data/zedrush.log" 2>/dev/null | tail -1)
  case "$game" in *"game finished,"*) result=won ;; *) result=$([ -n "$game" ] && echo timeout || echo -) ;; esac
  progress=$(sed -n 's/.*"progress_level": *\([0-9]*\).*/\1/p' "$data/saved_state.json" 2>/dev/null)
  printf '%-10s %5s %7s %-7s %9s  levels won %s, deaths %s, game overs %s, kills %s, earned %s, spent %s, purchases %s, progress %s\n' \
    total "$seed" "$players" "$result" "$(figure time "$game")" "$(figure won "$game")" "$(figure deaths "$game")" \
    "$(figure overs "$game")" "$(figure kills "$game")" "$(figure earned "$game")" "$(figure spent "$game")" \
    "$(figure purchases "$game")" "${progress:--}"
}
one_level() {  # scene seed players
  local scene=$1 seed=$2 players=$3 data code line result
  data="$work/$scene-$seed-$players"
  mkdir -p "$data"
  "$bin" --headless --autoplay --autoplay-players "$players" --scene "$scene" --seed "$seed" \
    --seconds "$seconds" --pref "progress_level=${scene#level_}" --data-dir "$data" --log-level error 2>"$data/stderr"
  code=$?
  line=$(grep -a "autoplay: $scene \(won\|lost\|not won\)," "$data/zedrush.log" 2>/dev/null | tail -1)
  result=$(result_of "$line")
  row "$scene" "$seed" "$players" "$result" "$line" "$(notes_of "$data" "$code" "$line" "$result")"
}

if [ "$full" = 1 ]; then
  for seed in $seeds; do
    for players in 1 2; do start full_game "$seed" "$players"; done
  done
  finish
  exit 0
fi

for scene in $(ls assets/Scenes/level_*.json 2>/dev/null | xargs -n1 basename | sed 's/\.json$//' | sort -V); do
  for seed in $seeds; do
    for players in 1 2; do start one_level "$scene" "$seed" "$players"; done
  done
done
finish
