#!/usr/bin/env bash
# Runs the program natively under Wayland, on a weston drawn into a private X server (so clicks
# and keys can be sent to it) with a fresh home, lets the splash end by its timer and checks from
# a screenshot that the chooser it brings up is shown over the table, not at the top left where
# the compositor puts a window that nobody owns. Then it presses the maximise button of the
# chooser's title bar and asks weston itself to maximise it (Super+Shift+M), and checks each time
# that the program lives on and the chooser is back at its size and place. Installs weston, Qt's
# wayland plugin and the X tools when they are missing.
# usage: wayland_chooser.sh PROGRAM [SHOTS]
set -euo pipefail
program=$(realpath "${1:?usage: wayland_chooser.sh PROGRAM [SHOTS]}")
shots=${2:-$PWD/wayland-shots}
here=$(cd "$(dirname "$0")" && pwd)
"$here/../../tools/install-deps" "$here/wayland_packages.txt"
for tool in weston Xvfb xdotool import convert; do
  command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
done
mkdir -p "$shots"
rm -f "$shots"/wayland-*.png

tmp=$(mktemp -d)
pid="" wpid="" xpid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$wpid" ] && kill "$wpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

width=1280 height=800
source "$here/xsession.sh"
fresh_home
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 1 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || fail "no X server"
export DISPLAY=:$(head -n1 "$tmp/display")
export WAYLAND_DISPLAY=deckmoor-e2e
# No window manager: weston's window fills the X screen at its top left, so X and weston share
# their coordinates.
weston --backend=x11-backend.so --use-pixman --width=$width --height=$height \
       --socket=$WAYLAND_DISPLAY >"$tmp/weston.log" 2>&1 &
wpid=$!
for _ in $(seq 1 50); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(tail -n 5 "$tmp/weston.log")"

printf '[Data]\nLastGName=Klondike\n' >"$XDG_CONFIG_HOME/Quorin/Deckmoor 2004 11.0.conf"
unset QT_SCALE_FACTOR
QT_QPA_PLATFORM=wayland "$program" >"$tmp/stdout" 2>"$tmp/stderr" &
pid=$!

snap() {  # name: a shot of the whole screen into SHOTS
  kill -0 $pid 2>/dev/null || fail "the program ended: $(tail -n 5 "$tmp/stderr")"
  shot="$shots/wayland-$1.png"
  import -window root "$shot" || fail "no screenshot"
}
sleep 1.5
snap splash
# The table fills the screen below the compositor's panel: its felt is green and its margins
# are dark, so the light pixels below its toolbar are the chooser's. An unowned window would lie
# at the top left; an owned one is placed over its owner.
top=110
chooser_box() {  # prints "w h x y" of the light pixels below the table's toolbar
  convert "$shot" -crop $((width - 20))x$((height - top - 20))+10+$top +repage -channel RGB -threshold 80% \
          -separate -evaluate-sequence min -format '%@\n' info: |
    sed -E 's/^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$/\1 \2 \3 \4/'
}
felt_at() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }
# The splash goes by its timer 3 s after it shows; the table and the chooser follow (a slow
# machine takes longer).
end=$((SECONDS + 30))
while :; do
  sleep 1
  snap chooser
  read -r w h x y < <(chooser_box)
  felt=$(felt_at $((width / 8)) $((height / 2)))
  echo "$felt" | grep -qE '^srgb\(0,[0-9]{2,3},0\)$' && [ "$w" -ge 300 ] && [ "$h" -ge 200 ] && break
  [ $SECONDS -lt $end ] || fail "no chooser over the table (felt $felt, light box ${w}x${h})"
done
x=$((x + 10)) y=$((y + top))
echo "shot: $shot; the chooser: ${w}x${h} at $x,$y"
[ "$x" -ge 100 ] && [ "$y" -ge $((top + 20)) ] || fail "the chooser lies at the top left ($x,$y)"
[ $((x + w)) -le "$width" ] && [ $((y + h)) -le "$height" ] || fail "the chooser runs off the screen"
echo "the chooser is shown over the table"

# Qt draws the title bar: its maximise button is the second from the right, 40 pixels in from the
# frame's right edge, half-way down the 30-pixel bar.
read -r w0 h0 x0 y0 <<<"$w $h $x $y"
still_there() {  # what: the program lives on and the chooser is back as it was
  # The pointer passing over the game list and the Cancel button makes the chooser paint again: a
  # window answering the compositor wrongly is cut off at its next frame.
  xdotool mousemove $((x0 + w0 / 5)) $((y0 + h0 / 2)) sleep 0.3 mousemove $((x0 + w0 / 5)) $((y0 + h0 / 3)) \
          sleep 0.3 mousemove $((x0 + w0 - 130)) $((y0 + h0 - 30)) sleep 1
  local end=$((SECONDS + 10))
  while :; do
    sleep 0.5
    snap "$1"
    read -r w h x y < <(chooser_box)
    [ "$w $h $((x + 10)) $((y + top))" = "$w0 $h0 $x0 $y0" ] && break
    [ $SECONDS -lt $end ] || fail "after $1 the chooser is ${w}x${h} at $((x + 10)),$((y + top)), not ${w0}x${h0} at $x0,$y0 (shot $shot)"
  done
  sleep 0.5
  kill -0 $pid 2>/dev/null || fail "the program ended after $1: $(tail -n 3 "$tmp/stderr")"
  echo "after $1 the program runs and the chooser is back (shot $shot)"
}
xdotool mousemove $((x0 + w0 - 40)) $((y0 + 15)) click 1
still_there maximise-button
# weston's own binding maximises the window that has the keyboard.
xdotool key super+shift+m
still_there maximise-key
xdotool key super+shift+f
still_there fullscreen-key
