#!/usr/bin/env bash
# Lets the built-in player play every level scene with a few seeds, alone and as two,
# and prints one line per run. Not part of CI: a full pass takes a while.
#   scripts/campaign.sh [--seeds "1 2 3"] [--seconds 600] [--build DIR]
set -uo pipefail
cd "$(dirname "$0")/.."
seeds="1 2 3"
seconds=600
build=build/release
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) seeds="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    *) echo "campaign.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
bin="$build/zedrush"
[ -x "$bin" ] || { echo "campaign.sh: no $bin; build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-10s %5s %7s %-7s %9s %6s %5s %6s  %s\n' level seed players result game_s deaths kills money notes
for scene in $(ls assets/Scenes/level_*.json 2>/dev/null | xargs -n1 basename | sed 's/\.json$//' | sort -V); do
  number=${scene#level_}
  for seed in $seeds; do
    for players in 1 2; do
      data="$work/$scene-$seed-$players"
      mkdir -p "$data"
      "$bin" --headless --autoplay --autoplay-players "$players" --scene "$scene" --seed "$seed" \
        --seconds "$seconds" --pref "progress_level=$number" --data-dir "$data" --log-level error 2>"$data/stderr"
      code=$?
      line=$(grep -a "autoplay: $scene " "$data/zedrush.log" 2>/dev/null | tail -1)
      result=lost
      case "$line" in *"autoplay: $scene won,"*) result=won ;; esac
      game=$(sed -n 's/.*game time \([0-9.]*\) s.*/\1/p' <<<"$line")
      deaths=$(sed -n 's/.*deaths \([0-9]*\).*/\1/p' <<<"$line")
      kills=$(sed -n 's/.*kills \([0-9]*\).*/\1/p' <<<"$line")
      money=$(sed -n 's/.*money \([0-9-]*\).*/\1/p' <<<"$line")
      notes=""
      if [ "$result" != won ]; then
        errors=$(grep -ac "\[error\]" "$data/zedrush.log" 2>/dev/null || true)
        if [ "$code" -ne 0 ]; then
          notes="level: the run failed (exit $code): $(head -c 120 "$data/stderr")"
        elif [ "${errors:-0}" -gt 0 ]; then
          notes="level: $errors error line(s) in the log"
        elif [ -z "$line" ]; then
          notes="level: the run never reached play"
        else
          notes="bot: not won in ${seconds} s (deaths ${deaths:-?})"
        fi
      fi
      printf '%-10s %5s %7s %-7s %9s %6s %5s %6s  %s\n' "$scene" "$seed" "$players" "$result" \
        "${game:--}" "${deaths:--}" "${kills:--}" "${money:--}" "$notes"
    done
  done
done
