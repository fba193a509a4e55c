#!/usr/bin/env bash
# Lets the built-in player play every level scene with a few seeds, alone and as two,
# and prints one line per run; with --full it plays the whole game from the logo once
# per seed and player count, from a fresh data folder, and prints a row per level of
# that run and its total. Not part of CI: a full pass takes a while.
#   scripts/campaign.sh [--full] [--seeds "1 2 3"] [--seconds 600] [--build DIR]
# A result is "won", "lost" (a game over nothing could answer) or "timeout" (the run's
# seconds ran out first).
set -uo pipefail
cd "$(dirname "$0")/.."
seeds="1 2 3"
seconds=""
build=build/release
full=0
while [ $# -gt 0 ]; do
  case "$1" in
    --full) full=1; shift ;;
    --seeds) seeds="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    *) echo "campaign.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[ -n "$seconds" ] || { [ "$full" = 1 ] && seconds=12000 || seconds=600; }
bin="$build/zedrush"
[ -x "$bin" ] || { echo "campaign.sh: no $bin; build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

figure() { sed -n "s/.*[ ,]$1 \([0-9.-]*\).*/\1/p" <<<"$2"; }
result_of() {
  case "$1" in
    *" won,"*) echo won ;;
    *" lost,"*) echo lost ;;
    *" not won,"*) echo timeout ;;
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
row() {  # scene seed players result line notes
  local line=$5
  printf '%-10s %5s %7s %-7s %9s %6s %5s %6s %6s %7s  %s\n' "$1" "$2" "$3" "$4" \
    "$(figure time "$line" | head -1)" "$(figure deaths "$line")" "$(figure kills "$line")" \
    "$(figure money "$line")" "$(figure overs "$line")" "$(figure fight "$line")" "$6"
}

printf '%-10s %5s %7s %-7s %9s %6s %5s %6s %6s %7s  %s\n' level seed players result game_s deaths kills money overs crowd% notes
if [ "$full" = 1 ]; then
  for seed in $seeds; do
    for players in 1 2; do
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
    done
  done
  exit 0
fi

for scene in $(ls assets/Scenes/level_*.json 2>/dev/null | xargs -n1 basename | sed 's/\.json$//' | sort -V); do
  number=${scene#level_}
  for seed in $seeds; do
    for players in 1 2; do
      data="$work/$scene-$seed-$players"
      mkdir -p "$data"
      "$bin" --headless --autoplay --autoplay-players "$players" --scene "$scene" --seed "$seed" \
        --seconds "$seconds" --pref "progress_level=$number" --data-dir "$data" --log-level error 2>"$data/stderr"
      code=$?
      line=$(grep -a "autoplay: $scene \(won\|lost\|not won\)," "$data/zedrush.log" 2>/dev/null | tail -1)
      result=$(result_of "$line")
      row "$scene" "$seed" "$players" "$result" "$line" "$(notes_of "$data" "$code" "$line" "$result")"
    done
  done
done
