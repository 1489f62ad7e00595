#!/usr/bin/env bash
# The sounds a player hears: the real program under Xvfb and openbox plays into a PulseAudio server
# of the script's own (a private runtime folder, a null sink, anonymous access), whose output is
# recorded from the sink's monitor; every sound asked for must be in the recording whole, from its
# first sample, in order (sound_match.py, beside this script, finds them by correlation with the
# built recordings). Two runs of the program, each its first sounds:
#   1. Klondike with the card sounds on and Autoplay off: the chooser's Play and seven F2 deals;
#      game 22 by its number and F7, which sends its four cards that may go home there at once
#      (one sound: the others come while it plays and are dropped, as a playing sound is never
#      cut off), F7 again; six stock presses and a drag, twenty undo and redo steps; then
#      the server goes away (a deal asked for meanwhile is silent) and comes back: two more deals
#      are heard, from the same program.
#   2. Treasure Island 418273042 (every card goes home by itself) with Autoplay off: F7, and the
#      win is heard (a cascade that wins asks for no auto-play sound: the game has ended by the
#      time its cards' sounds would be asked for).
# Every request waits for the table at rest after the last and for that sound's length with room,
# so none is dropped by that rule on a loaded machine; every wait is for a condition, bounded.
# KEEP, when given, is a folder that gets the recordings (raw 16-bit mono at 22050 Hz) to listen to,
# and a picture of the screen should a step fail.
# usage: sound_e2e.sh PROGRAM WAVDIR [KEEP]
set -euo pipefail
program=${1:?usage: sound_e2e.sh PROGRAM WAVDIR [KEEP]}
wavdir=${2:?usage: sound_e2e.sh PROGRAM WAVDIR [KEEP]}
keep=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox xdotool xprop import convert pulseaudio pactl parec python3; do
  command -v $tool >/dev/null || { echo "missing $tool (tools/packages.txt)"; exit 1; }
done

tmp=$(mktemp -d)
source "$here/xsession.sh"
source "$here/tablewindow.sh"
pid="" papid="" recpid=""
cleanup() {
  local p
  for p in "$pid" "$recpid" "$papid"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  kill "${wpid:-}" "${xpid:-}" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -z "$keep" ] || { mkdir -p "$keep"; import -window root "$keep/failure.png" || true; }
  [ -n "$pid" ] && echo "program's errors: $(tail -n 5 "$tmp/stderr" 2>/dev/null)"
  echo "server's log: $(tail -n 5 "$tmp/pulse.log" 2>/dev/null)"
  exit 1
}
start_xsession

# The sound server: the program and parec find it by these variables, as every client does.
export XDG_RUNTIME_DIR=$tmp/run
export PULSE_RUNTIME_PATH=$XDG_RUNTIME_DIR/pulse
export PULSE_SERVER=unix:$PULSE_RUNTIME_PATH/native
mkdir -p -m 700 "$XDG_RUNTIME_DIR" "$PULSE_RUNTIME_PATH"
rate=22050  # the built recordings' rate: the sink plays them as they are
# A sink that rewinds rewrites what it had mixed ahead when a sound starts; its monitor has sent
# that part on already and never carries the sound's first tens of milliseconds (paplay's neither).
# Without rewinds the monitor holds what the sink plays.
start_server() {
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no --realtime=no \
    --high-priority=no --log-target=stderr \
    -L "module-null-sink sink_name=e2e rate=$rate channels=1 format=s16le norewinds=1" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$PULSE_RUNTIME_PATH/native" \
    >>"$tmp/pulse.log" 2>&1 &
  papid=$!
  wait_for 30 pactl info || fail "the sound server did not start"
}
# The server goes away; the recording ends with it.
stop_server() {
  kill "$papid"
  wait "$papid" 2>/dev/null || true
  papid=""
  wait_for 30 sh -c "! kill -0 $recpid" || kill "$recpid" 2>/dev/null || true
}
recording=0
asked=""  # the sounds asked for in the current recording, in order
record() {
  recording=$((recording + 1))
  : >"$tmp/rec$recording.raw"
  parec -d e2e.monitor --raw --format=s16le --rate=$rate --channels=1 --latency-msec=50 \
    >"$tmp/rec$recording.raw" 2>>"$tmp/parec.log" &
  recpid=$!
  asked=""
  # The null sink's monitor flows all the time (silence too): bytes arriving mean it records.
  wait_for 30 test -s "$tmp/rec$recording.raw" || fail "parec records nothing"
}
recorded() { stat -c %s "$tmp/rec$recording.raw"; }
grown_by() { [ $(($(recorded) - $1)) -ge $2 ]; }
# Ends the recording once it holds three seconds more (the last sound and the server's latency),
# then matches it against what was asked.
finish_recording() {
  if [ -n "$recpid" ] && kill -0 "$recpid" 2>/dev/null; then
    local size
    size=$(recorded)
    wait_for 60 grown_by "$size" $((3 * rate * 2)) || fail "the recording stopped growing"
    kill "$recpid"
  fi
  wait "$recpid" 2>/dev/null || true
  recpid=""
  echo "recording $recording: $(($(recorded) / rate / 2)) s, asked: $asked"
  python3 "$here/sound_match.py" "$wavdir" "$tmp/rec$recording.raw" "$asked" >"$tmp/match" ||
    failed="$failed $recording"
  cat "$tmp/match"
  [ -z "$keep" ] || { mkdir -p "$keep"; cp "$tmp/rec$recording.raw" "$tmp/match" "$keep/"; mv "$keep/match" "$keep/match$recording"; }
  read -r _ a _ h _ w <<<"$(tail -n1 "$tmp/match")"
  total_asked=$((total_asked + a)) total_heard=$((total_heard + h)) total_whole=$((total_whole + w))
}
total_asked=0 total_heard=0 total_whole=0 failed=""

ready_at=0
# After a request the table has come to rest on: the sound NAME is asked for, and the next
# request waits for its length and room for the server's latency (pace).
asked_for() {
  local name=$1 ms
  asked="$asked $name"
  ms=$(python3 -c "import wave, sys; w = wave.open(sys.argv[1]); print(w.getnframes() * 1000 // w.getframerate())" "$wavdir/$name.wav")
  ready_at=$(($(now_ms) + ms + 700))
}
pace() { while [ "$(now_ms)" -lt "$ready_at" ]; do sleep 0.05; done; }

conf="$XDG_CONFIG_HOME/Quorin/Deckmoor 2004 11.0.conf"
# Starts the program with the settings' [Data] lines given, passes the splash with a key and plays
# the chooser's game with Return (one "Start"); sets pid and win.
start_program() {
  printf '[Data]\n' >"$conf"
  printf '%s\n' "$@" >>"$conf"
  "$program" >"$tmp/stdout" 2>"$tmp/stderr" &
  pid=$!
  local end=$((SECONDS + 30)) splash="" id
  until xdotool search --onlyvisible --pid $pid >/dev/null 2>&1; do
    kill -0 $pid 2>/dev/null || fail "the program ended at start"
    [ $SECONDS -lt $end ] || fail "no window mapped"
    sleep 0.05
  done
  for id in $(xdotool search --onlyvisible --pid $pid 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '= _NET_WM_WINDOW_TYPE_SPLASH' && splash=$id
  done
  splash_or_chooser() { { [ -n "$splash" ] && focus_is "$splash"; } || shown '^Deckmoor 2004 11\.0$'; }
  wait_for 20 splash_or_chooser || fail "neither the splash nor the chooser held the keyboard"
  xdotool key space Return
  win=$(wait_window "$caption" 20) || fail "the chooser's Return did not start $game"
  settled 30 || fail "the first deal did not come to rest"
  asked_for START
}
# A key to the table (after the pace) that changes it; waits for it to rest again.
table_key() {
  pace
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  local before
  before=$(table_picture)
  xdotool key --window "$win" "$1"
  changed_from 30 "$before" || fail "$1 changed nothing on the table"
}
new_deal() {
  table_key F2
  win=$(wait_window "$caption" 10) || fail "F2 did not deal a new $game game"
}
stop_program() {
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}

# Deals game number $1 of the running game by the number chooser.
deal_number() {
  pace
  open_by_keys ctrl+F12 '^Select a Game Number$' >/dev/null ||
    fail "Ctrl+F12 opened no Select a Game Number that took the keyboard"
  # Should the typed keys be lost all the same, the number is typed again over the whole field,
  # until Return closes the box.
  local try
  for try in 1 2 3; do
    shown '^Select a Game Number$' || break
    xdotool key Home shift+End
    xdotool type "$1"
    xdotool key Return
    wait_gone '^Select a Game Number$' 10 && break
  done
  win=$(wait_window "^Deckmoor 2004 11\.0 \[$game\] \[Player1\] \[$1\]\$" 20) ||
    fail "the number did not deal $game $1"
  settled 30 || fail "$game $1 did not come to rest"
  asked_for START
}

start_server

# 1. Klondike: deals, a cascade, stock presses, a drag, undo and redo; the server away and back.
game=Klondike
caption='^Deckmoor 2004 11\.0 \[Klondike\] \[Player1\] \[[0-9]+\]$'
record
start_program LastGName=Klondike Autoplay=0 SoundCardDown=-1 SoundCardUp=-1
for i in 1 2 3 4 5 6 7; do
  new_deal
  asked_for START
done
deal_number 22  # F7 sends four cards home
table_key F7
asked_for AUTOPLAY
pace
xdotool key --window "$win" F7  # Autoplay off again: the presses below send nothing home
table_surface || fail "table surface not found"
stock_x=$((left + 279)) stock_y=$((top + 61)) waste_x=$((left + 367)) waste_y=$((top + 61))
for i in 1 2 3 4 5 6; do
  pace
  before=$(table_picture)
  xdotool mousemove $stock_x $stock_y click 1
  changed_from 30 "$before" || fail "stock press $i turned no card"
  asked_for CARDDOWN
done
# The drag: the waste card picked up (its sound), carried once the table shows it moving, and let
# go once that sound has long ended (taken or put back, its sound either way).
pace
before=$(table_picture)
xdotool mousemove $waste_x $waste_y mousedown 1
for k in $(seq 1 12); do xdotool mousemove --sync $((waste_x + k * 20)) $((waste_y + k * 14)); done
changed_from 30 "$before" || fail "the drag moved nothing"
asked_for CARDDOWN
pace
xdotool mouseup 1
settled 30 || fail "the dropped card did not come to rest"
asked_for CARDUP
# Twenty steps: six undone, six redone, six undone, two redone; each its sound at the default speed.
for key in ctrl+z ctrl+z ctrl+z ctrl+z ctrl+z ctrl+z ctrl+x ctrl+x ctrl+x ctrl+x ctrl+x ctrl+x \
           ctrl+z ctrl+z ctrl+z ctrl+z ctrl+z ctrl+z ctrl+x ctrl+x; do
  table_key $key
  asked_for UNDO
done
# The server goes away: the deal's sound is lost, the program goes on.
pace
stop_server
finish_recording
new_deal
# And comes back: the next deals are heard, from the same program.
start_server
record
new_deal
asked_for START
new_deal
asked_for START
pace
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key alt+F4
wait_for 30 program_ended || fail "the program did not end after the close"
wait "$pid" && rc=0 || rc=$?
pid=""
[ "$rc" = 0 ] || fail "exit status $rc: $(tail -n 5 "$tmp/stderr")"
finish_recording

# 2. Treasure Island 418273042 with Autoplay off: F7 sends every card home, and the game is won.
game="Treasure Island"
caption='^Deckmoor 2004 11\.0 \[Treasure Island\] \[Player1\] \[[0-9]+\]$'
record
start_program "LastGName=Treasure Island" Autoplay=0
deal_number 418273042
pace
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key --window "$win" F7
wait_window '^Congrats$' 60 >/dev/null || fail "F7 did not win the game"
asked_for WIN
pace
stop_program
finish_recording

echo "all recordings: asked $total_asked heard $total_heard whole $total_whole"
[ -z "$failed" ] || fail "recordings$failed do not hold every sound asked for, whole and in order"
echo PASS
