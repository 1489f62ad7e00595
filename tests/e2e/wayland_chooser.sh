#!/usr/bin/env bash
# Runs the program natively under Wayland, on a headless weston with a fresh home, lets the
# splash end by its timer and checks from a screenshot that the chooser it brings up is shown
# over the table, not at the top left where the compositor puts a window that nobody owns. Installs weston and Qt's wayland plugin when they are missing.
# usage: wayland_chooser.sh PROGRAM [SHOTS]
set -euo pipefail
program=$(realpath "${1:?usage: wayland_chooser.sh PROGRAM [SHOTS]}")
shots=${2:-$PWD/wayland-shots}
here=$(cd "$(dirname "$0")" && pwd)
"$here/../../tools/install-deps" "$here/wayland_packages.txt"
for tool in weston weston-screenshooter convert; do
  command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
done
mkdir -p "$shots"
rm -f "$shots"/wayland-*.png

tmp=$(mktemp -d)
pid="" wpid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$wpid" ] && kill "$wpid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

export XDG_RUNTIME_DIR=$tmp/run WAYLAND_DISPLAY=deckmoor-e2e
mkdir -m 700 "$XDG_RUNTIME_DIR"
# --debug: weston lets only a debugging session's clients take screenshots.
width=1280 height=800
weston --backend=headless-backend.so --use-pixman --width=$width --height=$height \
       --socket=$WAYLAND_DISPLAY --debug >"$tmp/weston.log" 2>&1 &
wpid=$!
for _ in $(seq 1 50); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(tail -n 5 "$tmp/weston.log")"

export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
mkdir -p "$XDG_CONFIG_HOME/Quorin" "$XDG_DATA_HOME"
printf '[Data]\nLastGName=Klondike\n' >"$XDG_CONFIG_HOME/Quorin/Deckmoor 2004 11.0.conf"
unset DISPLAY QT_SCALE_FACTOR
QT_QPA_PLATFORM=wayland "$program" >"$tmp/stdout" 2>"$tmp/stderr" &
pid=$!

snap() {  # name: a shot of the whole screen into SHOTS
  kill -0 $pid 2>/dev/null || fail "the program ended: $(tail -n 5 "$tmp/stderr")"
  (cd "$tmp" && rm -f wayland-screenshot-*.png && weston-screenshooter >/dev/null 2>&1) || fail "no screenshot"
  shot="$shots/wayland-$1.png"
  mv "$tmp"/wayland-screenshot-*.png "$shot"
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
