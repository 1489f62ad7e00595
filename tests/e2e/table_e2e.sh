#!/usr/bin/env bash
# Drives the real program the way a person would, in a private X server with a window manager:
# splash, click, the chooser's Return (the settings name Klondike), stock presses, a drag, Ctrl+Z, close by the
# window manager; then checks the one lost line in the player's score file. A screenshot is
# taken after every step into SHOTS (default: a folder beside this run).
# usage: table_e2e.sh PROGRAM [SHOTS]
set -euo pipefail
program=${1:?usage: table_e2e.sh PROGRAM [SHOTS]}
shots=${2:-$PWD/e2e-shots}
mkdir -p "$shots"
rm -f "$shots"/*.png
for tool in Xvfb openbox xdotool import convert; do
  command -v $tool >/dev/null || { echo "missing $tool (tools/packages.txt)"; exit 1; }
done

tmp=$(mktemp -d)
for d in $(seq 140 199); do [ -e /tmp/.X11-unix/X$d ] || [ -e /tmp/.X$d-lock ] || break; done
Xvfb :$d -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
export DISPLAY=:$d
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  kill "${wpid:-}" "$xpid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
for _ in $(seq 1 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wpid=$!
sleep 0.5

export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
mkdir -p "$XDG_CONFIG_HOME/Quorin" "$XDG_DATA_HOME"
printf '[Data]\nLastGName=Klondike\n' >"$XDG_CONFIG_HOME/Quorin/Deckmoor 2004 11.0.conf"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR

step=0
shot() {
  step=$((step + 1))
  import -window root "$shots/$(printf %02d $step)-$1.png"
}
fail() {
  echo "FAIL: $*"
  shot failure || true
  exit 1
}
# Waits up to $2 seconds for a visible window whose title matches the pattern $1; prints its id.
wait_window() {
  local end=$((SECONDS + $2)) id
  while [ $SECONDS -lt $end ]; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

"$program" >"$tmp/stdout" 2>"$tmp/stderr" &
pid=$!

# 1. The splash: a borderless window in the middle of the screen, no title; the first the
#    program maps (a slow build, such as the sanitizer tree, may take a while to get there).
end=$((SECONDS + 25))
until xdotool search --onlyvisible --pid $pid >/dev/null 2>&1; do
  kill -0 $pid 2>/dev/null || fail "the program ended at start: $(tail -n 5 "$tmp/stderr")"
  [ $SECONDS -lt $end ] || fail "no window mapped"
  sleep 0.1
done
sleep 0.5
shot splash
xdotool search --onlyvisible --name '^Deckmoor 2004 11.0$' >/dev/null 2>&1 && fail "the table showed before the splash was passed"

# 2. A click on the splash brings up the maximised table and, over it, the game chooser.
xdotool mousemove 960 540 click 1
wait_window '^Deckmoor 2004 11.0$' 10 >/dev/null || fail "no window after the click on the splash"
sleep 1.5
shot chooser
# Run against an installed command: its private folder is where the picture library came from.
if [ -n "${E2E_INSTALLED_LIBDIR:-}" ]; then
  grep -qF "$E2E_INSTALLED_LIBDIR/libdeckmoor.so" /proc/$pid/maps ||
    fail "the chooser did not open the installed picture library"
fi

# 3. Return plays the chooser's game: the last one played, which the settings name (Klondike).
#    Should the chooser not take the key, Escape closes it and F2 deals the same game.
caption='^Deckmoor 2004 11\.0 \[Klondike\] \[Player1\] \[[0-9]+\]$'
xdotool key Return
if ! win=$(wait_window "$caption" 6); then
  xdotool key Escape
  sleep 0.5
  main=$(xdotool search --onlyvisible --name '^Deckmoor 2004 11.0$' | head -n1)
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  xdotool key F2
  win=$(wait_window "$caption" 10) || fail "neither the chooser nor F2 started Klondike"
fi
sleep 1.5
shot dealt
echo "caption: $(xdotool getwindowname "$win")"
# Installed: the deal's sound came from the installed module, and F1 shows the game's rules
# page from the installed help folder.
if [ -n "${E2E_INSTALLED_LIBDIR:-}" ]; then
  grep -qF "$E2E_INSTALLED_LIBDIR/libdeckmoor_sound.so" /proc/$pid/maps ||
    fail "the deal opened no installed sound module"
  xdotool key --window "$win" F1
  help=$(wait_window '^Klondike$' 10) || fail "F1 showed no rules page"
  shot rules
  xdotool windowclose "$help" 2>/dev/null || xdotool key --window "$help" alt+F4
  sleep 0.5
  xdotool windowactivate --sync "$win" 2>/dev/null || true
fi

# Find the table surface: the first row and column of its green at the screen's middle.
import -window root "$tmp/probe.png"
is_green='{ split($2, c, ","); r = c[1] + 0; g = c[2] + 0; b = c[3] + 0; if (g > r + 25 && g > b + 25) { print NR - 1; exit } }'
column() { convert "$tmp/probe.png" -crop "$1" +repage -depth 8 txt:- >"$tmp/pixels.txt"; tail -n +2 "$tmp/pixels.txt" | sed 's/.*(\([0-9,]*\)).*/x \1/' >"$tmp/rgb.txt"; awk "$is_green" "$tmp/rgb.txt"; }
top=$(column 1x600+960+0)
left=$(column 960x1+0+$((top + 400)))
[ -n "$top" ] && [ -n "$left" ] || fail "table surface not found"
echo "table surface at $left,$top"
stock_x=$((left + 279)); stock_y=$((top + 61))
waste_x=$((left + 367)); waste_y=$((top + 61))

# 4. Three presses on the stock turn three cards onto the waste.
for i in 1 2 3; do
  xdotool mousemove $stock_x $stock_y click 1
  sleep 0.4
done
shot stock

# 5. A drag: the waste card carried across the table and let go (taken or put back).
xdotool mousemove $waste_x $waste_y mousedown 1
for k in $(seq 1 12); do xdotool mousemove $((waste_x + k * 20)) $((waste_y + k * 14)); sleep 0.03; done
shot dragging
xdotool mouseup 1
sleep 0.6
shot dropped

# 6. Ctrl+Z takes the last move back.
xdotool key --window "$win" ctrl+z
sleep 0.8
shot undone

# 7. The window manager closes the window: the running game is stored as lost.
# The key goes through the server (not to the window), so the window manager's binding takes it.
xdotool windowactivate --sync "$win" 2>/dev/null || true
xdotool key alt+F4
for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
kill -0 $pid 2>/dev/null && fail "the program did not end after the close"
wait $pid && rc=0 || rc=$?
pid=""
shot closed
[ "$rc" = 0 ] || fail "exit status $rc"

score=$(find "$XDG_DATA_HOME" -name 'Player1.sre' | head -n1)
[ -n "$score" ] || fail "no score file for Player1"
lines=$(wc -l <"$score")
cat "$score"
[ "$lines" = 1 ] || fail "expected one line in the score file, found $lines"
tr -d "\r" <"$score" | grep -Eq '^"[^"]*","Klondike",[0-9]+,[0-9]+,[0-9]+,-?[0-9]+,0$' || fail "the line is not a lost Klondike game"
echo "PASS: screenshots in $shots"
