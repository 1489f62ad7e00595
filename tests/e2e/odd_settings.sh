#!/usr/bin/env bash
# The real program with a settings file that is a FIFO, a link to /dev/zero or a file of 40 MB,
# at start and swapped in while a game runs: at start the program's first window is the message
# that names the file, and once it is answered the splash follows; while running, F2 (which
# stores the game and deals again, writing the settings) brings the message up over the table.
# Each time the program stays small, keeps answering, and leaves the file as it stands. Every
# wait has a bound; nothing waits a fixed time.
# usage: odd_settings.sh PROGRAM
set -euo pipefail
program=${1:?usage: odd_settings.sh PROGRAM}
source "$(dirname "$0")/xsession.sh"
begin_e2e Xvfb openbox xdotool xprop
conf="$XDG_CONFIG_HOME/Quorin/Deckmoor 2004 11.0.conf"
title='^Deckmoor 2004 11\.0$'
caption='^Deckmoor 2004 11\.0 \[Klondike\] \[Player1\] \['

fail() {
  echo "FAIL ($case): $*"
  if [ -n "$pid" ]; then
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      echo "  window $id: $(xdotool getwindowname "$id" 2>/dev/null)"
    done
  fi
  [ -n "${E2E_SHOT:-}" ] && import -window root "$E2E_SHOT" 2>/dev/null
  exit 1
}
# Makes the odd file of kind $1 at the path $2.
make_odd() {
  case $1 in
    fifo) mkfifo "$2" ;;
    zero) ln -s /dev/zero "$2" ;;
    huge) { echo '[Data]'; seq 1 2000000 | awk '{ print "K" $1 "=value" $1 }'; } >"$2" ;;
  esac
}
# The kind, inode and size of what the path names (not following a link).
look() { stat -c '%F %i %s' "$conf"; }
# A visible window of the program whose title matches $1 (and, given $2, that is transient for
# another: a message box, not the table whose caption is the bare title during a deal); prints
# its id.
find_window() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$pid" --name "$1" 2>/dev/null); do
    [ -z "${2:-}" ] || xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id' || continue
    echo "$id"
    return 0
  done
  return 1
}
wait_window() {
  local end=$((SECONDS + $2)) id
  while [ $SECONDS -lt $end ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(tail -n 3 "$tmp/stderr")"
    id=$(find_window "$1" "${3:-}") && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}
# Presses the keys $1 until a window as find_window "$2" "$3" finds shows, at most 4 times with
# 10 s for each; prints its id.
press_until() {
  local try
  for try in 1 2 3 4; do
    # shellcheck disable=SC2086
    xdotool key $1
    wait_window "$2" 10 "${3:-}" && return 0
  done
  return 1
}
small() {
  local rss
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
  [ "$rss" -lt 400000 ] || fail "$((rss / 1024)) MB resident"
}
# Whether the window $1 is no longer shown.
gone() { ! xdotool search --onlyvisible --pid "$pid" --name "$title" 2>/dev/null | grep -qx "$1"; }
# Answers the message box $1 with Return (again while a key comes before the box holds the
# keyboard, as for a person) and waits for it to go, the program still running.
answer() {
  local try
  for try in 1 2 3 4 5; do
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    xdotool key Return
    if wait_for 5 gone "$1"; then
      kill -0 "$pid" 2>/dev/null || fail "the program ended after the message"
      return 0
    fi
  done
  fail "the message $1 did not go"
}
fresh() {
  rm -rf "$HOME"
  mkdir -p "$XDG_CONFIG_HOME/Quorin" "$XDG_DATA_HOME"
}
stop() {
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}

for kind in fifo zero huge; do
  case="$kind at start"
  fresh
  make_odd $kind "$conf"
  before=$(look)
  "$program" >"$tmp/stdout" 2>"$tmp/stderr" &
  pid=$!
  # The start-up's first write (the first player) fails: its message is the first window.
  end=$((SECONDS + 60))
  until first=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1) && [ -n "$first" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended: $(tail -n 3 "$tmp/stderr")"
    [ $SECONDS -lt $end ] || fail "no window in 60 s"
    sleep 0.05
  done
  [[ "$(xdotool getwindowname "$first")" =~ $title ]] || fail "the first window is not the message"
  small
  answer "$first"
  # Then the start goes on: the splash, or the chooser once its timer has run.
  wait_for 30 sh -c "xdotool search --onlyvisible --pid $pid | grep -vqx '$first'" ||
    fail "nothing followed the message"
  small
  [ "$(look)" = "$before" ] || fail "the file changed: $before -> $(look)"
  stop
  echo "$case: the message, then the start went on"

  case="$kind swapped in while running"
  fresh
  printf '[Data]\nLastGName=Klondike\n[Users]\n1=Player1\n100=Player1\n' >"$conf"
  "$program" >"$tmp/stdout" 2>"$tmp/stderr" &
  pid=$!
  wait_for 60 xdotool search --onlyvisible --pid "$pid" || fail "no window in 60 s"
  # A key passes the splash and the chooser's Return plays Klondike, as the settings name it;
  # keys that come before a window holds the keyboard are lost, as for a person: again then.
  table=$(press_until "space Return" "$caption") || fail "Klondike did not start"
  # F2 while the deal still runs is dropped: again then. The chooser's last write (its tab)
  # comes after the deal, and one under way as the odd file is swapped in renames its regular
  # file over it, as a write does over whatever stands there: the odd file is swapped in again
  # then, before the next F2.
  before="" box=""
  for try in 1 2 3 4; do
    if [ "$(look)" != "$before" ]; then
      make_odd $kind "$conf.odd"
      mv -f "$conf.odd" "$conf"
      before=$(look)
    fi
    xdotool windowactivate --sync "$table" >/dev/null 2>&1 || true
    xdotool key F2
    box=$(wait_window "$title" 10 transient) && break
  done
  [ -n "$box" ] || fail "no message after F2 (the settings file: $(look))"
  small
  answer "$box"
  [ "$(look)" = "$before" ] || fail "the file changed: $before -> $(look)"
  xdotool search --onlyvisible --pid "$pid" --name "$caption" >/dev/null || fail "the table went"
  stop
  echo "$case: F2 brought the message, the table stayed"
done
echo "PASS"
