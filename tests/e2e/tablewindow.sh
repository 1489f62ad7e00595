# Sourced by the end-to-end scripts that drive the table window under X (after xsession.sh):
# waiting for windows, the keyboard and the table at rest, and finding the table's surface. The
# table window's id is in $win, the program's process in $pid, the scratch folder in $tmp.

# Waits up to $2 seconds for a visible window whose title matches the pattern $1; prints its id.
wait_window() {
  local end=$((SECONDS + $2)) id
  while [ $SECONDS -lt $end ]; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# Waits up to $2 seconds until no visible window's title matches the pattern $1.
wait_gone() {
  local end=$((SECONDS + $2))
  while shown "$1"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.05
  done
}
# Waits up to $2 seconds until the window $1 holds the keyboard.
focus_is() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
wait_focus() { wait_for "$2" focus_is "$1"; }
# The table area of the window: below the menu bar, where the read-out ticks, and the toolbar; a
# window gone with its program gives no picture rather than a wait without end.
table_picture() { { timeout 30 import -window "$win" -crop 4000x4000+0+60 +repage rgb:- 2>/dev/null || true; } | md5sum; }
# Waits up to $1 seconds for the table at rest: two pictures alike 0.25 s apart (a deal, a card
# flying home or back, a repaint after a dialog all keep changing it).
settled() {
  local end=$((SECONDS + $1)) a b
  b=$(table_picture)
  while :; do
    sleep 0.25
    a=$b
    b=$(table_picture)
    [ "$a" = "$b" ] && return 0
    [ $SECONDS -lt $end ] || return 1
  done
}
# Waits up to $1 seconds for the table to differ from the picture $2, then to come to rest.
changed_from() {
  local end=$((SECONDS + $1))
  while [ "$(table_picture)" = "$2" ]; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.05
  done
  settled $((end - SECONDS + 1))
}
# Presses the keys (xdotool key arguments) until COMMAND succeeds, at most 3 times 3 s apart:
# a key that comes while a deal still runs is dropped, as it is for a person.
# usage: press_until "KEYS" COMMAND...
press_until() {
  local keys=$1 try
  shift
  for try in 1 2 3; do
    xdotool key $keys
    wait_for 3 "$@" && return 0
  done
  return 1
}
# Presses the keys on the table through the keyboard, as a player does, until a window whose
# title matches the pattern shows and holds the keyboard; prints its id. A key sent to the window
# alone (--window) opened boxes that held X's focus while the keys typed to them went nowhere,
# and a key that comes while the program still ends the last dialog is dropped, as for a person.
# usage: open_by_keys KEYS PATTERN
open_by_keys() {
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  press_until "$1" shown "$2" || return 1
  local id
  id=$(wait_window "$2" 30) || return 1
  wait_focus "$id" 30 || return 1
  echo "$id"
}
program_ended() { ! kill -0 "$pid" 2>/dev/null; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Sets left and top: the first column and row of the table's green at the screen's middle.
table_surface() {
  import -window root "$tmp/probe.png"
  local is_green='{ split($2, c, ","); r = c[1] + 0; g = c[2] + 0; b = c[3] + 0; if (g > r + 25 && g > b + 25) { print NR - 1; exit } }'
  column() { convert "$tmp/probe.png" -crop "$1" +repage -depth 8 txt:- >"$tmp/pixels.txt"; tail -n +2 "$tmp/pixels.txt" | sed 's/.*(\([0-9,]*\)).*/x \1/' >"$tmp/rgb.txt"; awk "$is_green" "$tmp/rgb.txt"; }
  top=$(column 1x600+960+0)
  left=$(column 960x1+0+$((top + 400)))
  [ -n "$top" ] && [ -n "$left" ]
}
