#!/usr/bin/env bash
# Ends the real program with SIGKILL at random moments, start-up included, while a driver plays
# it: the splash passed, the chooser's Play, F2 for new deals (each stores the last game as
# lost), F3 and another game (so the settings are rewritten). The home is seeded by one clean
# run of the program itself. After every kill the settings file still reads as before plus what
# was written, the score file keeps its earlier bytes and gained only whole lines, and no
# temporary file is left but the store's one fixed-name file that its next write reuses.
# usage: abrupt_end.sh PROGRAM [KILLS] [SEED]
set -euo pipefail
program=${1:?usage: abrupt_end.sh PROGRAM [KILLS] [SEED]}
kills=${2:-30}
seed=${3:-$((RANDOM * 32768 + RANDOM))}
RANDOM=$seed
for tool in Xvfb openbox xdotool xprop; do
  command -v $tool >/dev/null || { echo "missing $tool (tools/packages.txt)"; exit 1; }
done

tmp=$(mktemp -d)
source "$(dirname "$0")/xsession.sh"
pid="" dpid=""
cleanup() {
  [ -n "$dpid" ] && kill "$dpid" 2>/dev/null || true
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  kill "${wpid:-}" "${xpid:-}" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
start_xsession
conf="$XDG_CONFIG_HOME/Quorin/Deckmoor 2004 11.0.conf"

fail() {
  echo "FAIL after kill $kill (seed $seed, killed at ${delay:-?} ms): $*"
  exit 1
}

# Section and key of every line the settings store reads as a value.
keys() {
  awk '/^[ \t]*\[.*\][ \t\r]*$/ { s = $0; gsub(/^[ \t]*\[|\][ \t\r]*$/, "", s); next }
       s != "" && /=/ && !/^[ \t]*[;#]/ { k = substr($0, 1, index($0, "=") - 1); gsub(/^[ \t]+|[ \t]+$/, "", k);
                                          if (k != "") print s "\t" k }' "$1" | sort -u
}

# Plays blind: keys go to whichever window has the focus, as fast as a hurried player.
drive() {
  sleep 0.3
  xdotool mousemove 960 540 click 1 2>/dev/null || true
  sleep 0.5
  xdotool key Return 2>/dev/null || true
  while :; do
    sleep 0.3
    xdotool key F2 2>/dev/null || true
    sleep 0.3
    xdotool key F3 2>/dev/null || true
    sleep 0.4
    xdotool key Down Return 2>/dev/null || true
  done
}

# The seed: one clean run plays two games and closes, so both files are the program's own.
"$program" >"$tmp/stdout" 2>"$tmp/stderr" &
pid=$!
drive &
dpid=$!
# Until a deal has been stored (F2 ends the running game as lost), at most a minute.
for _ in $(seq 1 600); do
  [ -n "$(find "$XDG_DATA_HOME" -name 'Player1.sre' -size +0 2>/dev/null)" ] && break
  sleep 0.1
done
kill "$dpid"; wait "$dpid" 2>/dev/null || true
dpid=""
main=$(xdotool search --onlyvisible --name '^Deckmoor 2004 11\.0' 2>/dev/null | head -n1 || true)
[ -n "$main" ] && xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key Escape 2>/dev/null || true
sleep 0.3
xdotool key alt+F4 2>/dev/null || true
for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -9 $pid 2>/dev/null || true
wait $pid 2>/dev/null || true
pid=""
score=$(find "$XDG_DATA_HOME" -name 'Player1.sre' | head -n1)
kill=0
[ -f "$conf" ] || fail "the seed run wrote no settings"
[ -n "$score" ] || fail "the seed run wrote no score file"
score_dir=$(dirname "$score")

leftover=0 startup=0
for kill in $(seq 1 "$kills"); do
  keys "$conf" >"$tmp/keys.before"
  cp "$score" "$tmp/score.before"
  before=$(stat -c %s "$score")
  delay=$((RANDOM % 3000))
  "$program" >"$tmp/stdout" 2>"$tmp/stderr" &
  pid=$!
  drive &
  dpid=$!
  sleep "$((delay / 1000)).$(printf %03d $((delay % 1000)))"
  xdotool search --pid $pid >/dev/null 2>&1 || startup=$((startup + 1))
  kill -9 $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  pid=""
  kill "$dpid" 2>/dev/null || true
  wait "$dpid" 2>/dev/null || true
  dpid=""

  # Settings: every key kept, every line one the store wrote (a header, a value or blank).
  [ -f "$conf" ] || fail "the settings file is gone"
  keys "$conf" >"$tmp/keys.after"
  missing=$(comm -23 "$tmp/keys.before" "$tmp/keys.after")
  [ -z "$missing" ] || fail "keys lost: $missing"
  bad=$(grep -v -E '^(\[[^]]*\]|[^=;#[]+=.*|)$' "$conf" | head -n 3 || true)
  [ -z "$bad" ] || fail "a settings line the store did not write: $bad"

  # Scores: the earlier bytes untouched, then only whole lines of seven fields.
  cmp -s -n "$before" "$tmp/score.before" "$score" || fail "earlier score bytes changed"
  if [ "$(stat -c %s "$score")" -gt "$before" ]; then
    [ "$(tail -c 1 "$score" | od -An -c | tr -d ' ')" = '\n' ] || fail "the score file ends inside a line"
    bad=$(tail -c +$((before + 1)) "$score" |
          grep -c -v -E $'^"[^"]*","[^"]*",("[^"]*"|-?[0-9]+),-?[0-9]+,-?[0-9]+,-?[0-9]+,-?[0-9]+\r$' || true)
    [ "$bad" = 0 ] || fail "$bad partial score lines"
  fi

  # Temporary files: none but the settings store's fixed one, which its next write reuses.
  others=$(find "$XDG_CONFIG_HOME" "$score_dir" -type f ! -name '*.conf' ! -name '*.sre' \
             ! -name '*.conf.new' ! -name '*.conf.lock' | head -n 3)
  [ -z "$others" ] || fail "temporary files left: $others"
  [ -e "$conf.new" ] && leftover=$((leftover + 1))
done
echo "$kills kills (seed $seed): 0 failures; $startup before the first window;" \
     "$(wc -l <"$score") score lines; the store's next-file left by $leftover kills"
