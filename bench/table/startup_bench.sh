#!/usr/bin/env bash
# Start-up side by side, in one private X server with openbox: the program, a bare Qt 6 window
# of 1032 x 747 and AisleRiot are each started RUNS times (default 10), in turn. For each: the
# time from the start to its first mapped window, and its peak resident memory 5 s after start.
# Prints the medians and the program's ratios to the targets (at most 1.3 x the bare window's
# time, 0.5 x AisleRiot's time, 0.7 x AisleRiot's memory).
# usage: startup_bench.sh DECKMOOR BAREWINDOW [RUNS]   (bench_firstmap lies beside BAREWINDOW)
set -euo pipefail
deckmoor=${1:?usage: startup_bench.sh DECKMOOR BAREWINDOW [RUNS]}
bare=${2:?usage: startup_bench.sh DECKMOOR BAREWINDOW [RUNS]}
runs=${3:-10}
aisleriot=$(command -v sol || echo /usr/games/sol)
[ -x "$aisleriot" ] || { echo "AisleRiot (Debian's aisleriot) is not installed"; exit 1; }

tmp=$(mktemp -d)
for d in $(seq 200 250); do [ -e /tmp/.X11-unix/X$d ] || [ -e /tmp/.X$d-lock ] || break; done
Xvfb :$d -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY=:$d
cleanup() { kill "${wpid:-}" "$xpid" 2>/dev/null || true; rm -rf "$tmp"; }
trap cleanup EXIT
for _ in $(seq 1 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wpid=$!
sleep 0.5
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

# One start: prints "milliseconds-to-first-map peak-kB". The map is caught as it happens by
# firstmap, beside this script; the memory is read 5 s after the start.
firstmap=$(dirname "$bare")/bench_firstmap
measure() {
  local home=$tmp/home-$RANDOM
  mkdir -p "$home/.config" "$home/.local/share"
  local out ms pid hwm
  out=$(HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        "$firstmap" "$@" 2>/dev/null </dev/null)
  ms=${out% *}
  pid=${out#* }
  sleep $(awk -v ms="$ms" 'BEGIN { s = 5 - ms / 1000; print (s > 0 ? s : 0) }')
  hwm=$(awk '/VmHWM/ { print $2 }' /proc/$pid/status 2>/dev/null || echo 0)
  kill $pid 2>/dev/null || true
  while kill -0 $pid 2>/dev/null; do sleep 0.05; done
  echo "$ms $hwm"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$tmp/deckmoor"; : >"$tmp/bare"; : >"$tmp/aisleriot"
for i in $(seq 1 "$runs"); do
  measure "$deckmoor" >>"$tmp/deckmoor"
  measure "$bare" >>"$tmp/bare"
  measure "$aisleriot" >>"$tmp/aisleriot"
done

for who in deckmoor bare aisleriot; do
  t=$(cut -d' ' -f1 "$tmp/$who" | median)
  m=$(cut -d' ' -f2 "$tmp/$who" | median)
  printf '%-10s first window %6s ms   peak memory %7s kB\n' "$who" "$t" "$m"
  eval "${who}_t=$t ${who}_m=$m"
done
awk -v dt="$deckmoor_t" -v bt="$bare_t" -v at="$aisleriot_t" -v dm="$deckmoor_m" -v am="$aisleriot_m" 'BEGIN {
  printf "time vs bare window: %.2f (target <= 1.3)\n", dt / bt
  printf "time vs AisleRiot:   %.2f (target <= 0.5)\n", dt / at
  printf "memory vs AisleRiot: %.2f (target <= 0.7)\n", dm / am
}'
