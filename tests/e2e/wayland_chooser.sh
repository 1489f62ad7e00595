#!/usr/bin/env bash
# Runs the program natively under Wayland, on a compositor drawn into a private X server (so
# clicks and keys can be sent to it) with a fresh home, and lets the splash end by its timer.
#   weston: checks from a screenshot that the chooser it brings up is shown over the table, not at
#     the top left where the compositor puts a window that nobody owns; asks weston to maximise it
#     (Super+Shift+M) and make it full screen, and checks each time that the program lives on and
#     the chooser is back at its size and place. Then it plays, maximises the "Add to Favorites"
#     message box the same way, and checks that the game still runs.
#   mutter, kwin: checks that the chooser after the splash has the keyboard (under mutter the
#     table's title drawn inactive), then Down and Return play the game listed below the one the
#     settings name; the chooser of F3 minimised (mutter: its title bar, KWin: Meta+PgDn) comes
#     back with a click on the table, and again with F3 pressed there, and closing the table
#     stores that game as lost.
# Installs what wayland_packages.txt lists when it is missing; exits 77 (skipped) only when a
# compositor or tool is still missing after that.
# usage: wayland_chooser.sh PROGRAM [SHOTS] [weston|mutter|kwin]
set -euo pipefail
program=$(realpath "${1:?usage: wayland_chooser.sh PROGRAM [SHOTS] [weston|mutter|kwin]}")
shots=${2:-$PWD/wayland-shots}
compositor=${3:-weston}
here=$(cd "$(dirname "$0")" && pwd)
"$here/../../tools/install-deps" "$here/wayland_packages.txt" ||
  echo "could not install the Wayland packages"
case $compositor in
  weston) needed=weston ;;
  mutter) needed="mutter dbus-run-session" ;;
  kwin) needed="kwin_wayland dbus-run-session" ;;
  *) echo "unknown compositor $compositor"; exit 2 ;;
esac
for tool in $needed Xvfb xdotool import convert compare; do
  command -v $tool >/dev/null || { echo "missing $tool: skipped"; exit 77; }
done
mkdir -p "$shots"
rm -f "$shots"/wayland-$compositor-*.png

tmp=$(mktemp -d)
pid="" wpid="" xpid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  # The compositor leads a process group of its own, with its session bus.
  [ -n "$wpid" ] && kill -- -"$wpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL ($compositor): $*"
  exit 1
}
# ImageMagick reads its format names by the caller's case rules: under Turkish ones "info:" names
# no format but a file it writes. Its tools run in the C locale, the program in the caller's.
convert() { LC_ALL=C command convert "$@"; }
compare() { LC_ALL=C command compare "$@"; }

width=1280 height=800
# A fresh home for the compositor and the program alike.
source "$here/xsession.sh"
fresh_home
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 1 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || fail "no X server"
export DISPLAY=:$(head -n1 "$tmp/display")
export WAYLAND_DISPLAY=deckmoor-e2e
printf '[Data]\nLastGName=Klondike\n' >"$XDG_CONFIG_HOME/Quorin/Deckmoor 2004 11.0.conf"
# No window manager: the compositor's window fills the X screen at its top left, so X and the
# compositor share their coordinates. `top` is the first row below the table's toolbar.
case $compositor in
  weston)
    # The panel's one launcher does nothing: weston's own, a terminal, was seen to open over the
    # chooser and spoil its pictures.
    printf '[launcher]\nicon=/usr/share/weston/home.png\npath=/bin/true\n' >"$XDG_CONFIG_HOME/weston.ini"
    setsid weston --backend=x11-backend.so --use-pixman --width=$width --height=$height \
           --idle-time=0 --socket=$WAYLAND_DISPLAY >"$tmp/compositor.log" 2>&1 &
    top=110 ;;
  mutter)
    MUTTER_DEBUG_DUMMY_MODE_SPECS=${width}x${height} setsid dbus-run-session -- \
      mutter --nested --wayland --no-x11 --wayland-display=$WAYLAND_DISPLAY >"$tmp/compositor.log" 2>&1 &
    top=80 ;;
  kwin)
    # The package gives the command a file capability; where the container may not grant it
    # (no CAP_SYS_RESOURCE in its bounding set) the kernel refuses to run it, and a copy without
    # the capability runs the same.
    kwin=$(command -v kwin_wayland)
    if ! "$kwin" --version >/dev/null 2>&1; then
      cp "$kwin" "$tmp/kwin_wayland"
      kwin=$tmp/kwin_wayland
    fi
    setsid dbus-run-session -- "$kwin" --x11-display "$DISPLAY" --socket $WAYLAND_DISPLAY \
      --width $width --height $height --no-lockscreen >"$tmp/compositor.log" 2>&1 &
    top=80 ;;
esac
wpid=$!
for _ in $(seq 1 300); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "the compositor did not start: $(tail -n 5 "$tmp/compositor.log")"

unset QT_SCALE_FACTOR
QT_QPA_PLATFORM=wayland "$program" >"$tmp/stdout" 2>"$tmp/stderr" &
pid=$!

snap() {  # name: a shot of the whole screen into SHOTS
  kill -0 $pid 2>/dev/null || fail "the program ended: $(tail -n 5 "$tmp/stderr")"
  shot="$shots/wayland-$compositor-$1.png"
  import -window root "$shot" || fail "no screenshot"
}
# The table fills the screen below the compositor's panel: its felt is green and its margins
# are dark, so the light pixels below its toolbar are the chooser's (before any card is dealt).
# An unowned window would lie at the top left; an owned one is placed over its owner.
# The pointer, which weston draws into the shots wherever it last saw it, is too thin to count.
light_box() {  # shot: prints "w h x y" of the light pixels below the table's toolbar
  convert "$1" -crop $((width - 20))x$((height - top - 20))+10+$top +repage -channel RGB -threshold 80% \
          -separate -evaluate-sequence min -morphology Open Square:7 -format '%@\n' info: |
    sed -E 's/^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$/\1 \2 \3 \4/' |
    { read -r w h x y; echo "$w $h $((x + 10)) $((y + top))"; }
}
felt_at() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }
# What changes by itself is masked out where shots are compared: weston's panel with its clock,
# the table's title bar (drawn grey while a dialog has the keyboard) and the read-out's time. A
# dialog is then found by its sides and foot. The pointer waits in the table's dark margin, in
# the corner masked too: the nested compositors draw it into the shots, in the shape Qt last gave
# it (a resize arrow from the table's edge, or a plain one).
mask_readout() {
  convert "$1" -fill black -draw "rectangle 0,0 $width,$((top - 48))" -draw "rectangle 330,0 720,$((top - 30))" \
          -draw "rectangle $((width - 50)),$((height - 50)) $width,$height" "$2"
}
park() { xdotool mousemove $((width - 20)) $((height - 20)); }
changed_box() {  # shot: prints "w h x y" of what differs from the reference shot (0 0 0 0: nothing)
  mask_readout "$1" "$tmp/now.png"
  # (the same two shots have no bounding box, and convert says so)
  convert "$tmp/reference.png" "$tmp/now.png" -compose difference -composite -threshold 10% \
          -format '%@\n' info: 2>/dev/null |
    sed -E 's/^([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+)$/\1 \2 \3 \4/' |
    { read -r w h x y; [ "$w" -le 1 ] && [ "$h" -le 1 ] && echo "0 0 0 0" || echo "$w $h $x $y"; }
}
reference() { snap "$1"; mask_readout "$shot" "$tmp/reference.png"; }
wait_changed() {  # name test: waits until the box that differs from the reference passes `test`
  # and stays the same over two shots (a window is drawn in steps)
  local end=$((SECONDS + 30)) last=""
  while :; do
    sleep 0.5
    snap "$1"
    read -r w h x y < <(changed_box "$shot")
    if eval "$2"; then
      [ "$w $h $x $y" = "$last" ] && break
      last="$w $h $x $y"
    else
      last=""
    fi
    [ $SECONDS -lt $end ] || fail "$1: the change is ${w}x${h} at $x,$y (shot $shot)"
  done
}
settle() {  # name: waits until two shots in a row show the same (the deal has come to rest)
  local end=$((SECONDS + 30))
  snap "$1"
  mask_readout "$shot" "$tmp/before.png"
  while :; do
    sleep 0.5
    snap "$1"
    mask_readout "$shot" "$tmp/after.png"
    [ "$(compare -metric AE "$tmp/before.png" "$tmp/after.png" null: 2>&1 || true)" = 0 ] && break
    mv "$tmp/after.png" "$tmp/before.png"
    [ $SECONDS -lt $end ] || fail "$1: the table does not come to rest (shot $shot)"
  done
}

# The splash goes by its timer 3 s after it shows; the table and the chooser follow (a slow
# machine takes longer).
end=$((SECONDS + 45))
while :; do
  sleep 1
  snap chooser
  read -r w h x y < <(light_box "$shot")
  # The felt at the left or the right of the table, whichever the chooser leaves free.
  felt=$(felt_at $((width / 8)) $((height / 2)))$(felt_at $((width * 7 / 8)) $((height / 2)))
  echo "$felt" | grep -qE 'srgb\(0,[0-9]{2,3},0\)' && [ "$w" -ge 300 ] && [ "$h" -ge 200 ] && break
  [ $SECONDS -lt $end ] || fail "no chooser over the table (felt $felt, light box ${w}x${h})"
done
echo "shot: $shot; the chooser: ${w}x${h} at $x,$y"
[ $((x + w)) -le "$width" ] && [ $((y + h)) -le "$height" ] || fail "the chooser runs off the screen"
read -r w0 h0 x0 y0 <<<"$w $h $x $y"

close_table() {  # closes the table, then sets `lines` to the player's score file once the program has ended
  # (File > Exit ends the program storing nothing, as it always did; a closed table stores the
  # running game as lost). Qt draws the maximised table's close box 20 pixels in from the right
  # of its title bar; KWin draws its own and closes the active window on Alt+F4.
  local end=$((SECONDS + 30)) next=0
  while kill -0 $pid 2>/dev/null; do
    if [ $SECONDS -ge $next ]; then  # again every 5 s: a click may come before the bar is ready
      case $compositor in
        weston) xdotool mousemove $((width - 20)) 47 sleep 0.5 click 1 ;;
        mutter) xdotool mousemove $((width - 20)) 15 sleep 0.5 click 1 ;;
        kwin) xdotool key alt+F4 ;;
      esac
      next=$((SECONDS + 5))
    fi
    [ $SECONDS -lt $end ] || { snap closing; fail "closing the table did not end the program (shot $shot)"; }
    sleep 0.5
  done
  pid=""
  lines=$(cat "$XDG_DATA_HOME/Quorin/Deckmoor 2004 11.0/Player1.sre" 2>/dev/null || true)
}

played() {  # name: waits until the chooser is gone and the deal has come to rest
  local end=$((SECONDS + 30))
  while :; do
    sleep 1
    snap "$1"
    read -r w h x y < <(light_box "$shot")
    [ "$w $h $x $y" != "$w0 $h0 $x0 $y0" ] && break
    [ $SECONDS -lt $end ] || fail "$1: the chooser did not play (shot $shot)"
  done
  settle "$1"
}
stored_lost_once() {  # game: closes the table; the score file holds that game, lost, once
  close_table
  echo "score file: $lines"
  [ "$(echo "$lines" | grep -c .)" = 1 ] && echo "$lines" | grep -q "^\"[^\"]*\",\"$1\"," ||
    fail "expected $1 stored lost once, when the table closed; found: $lines"
}

minimised_comes_back() {  # click|key: F3's chooser, minimised, comes back active with a click on
  # the table it blocks, or F3 pressed again there
  xdotool key F3
  wait_changed select-chooser '[ "$w" -ge 300 ] && [ "$h" -ge 200 ]'
  read -r cw ch cx cy <<<"$w $h $x $y"
  local foot=$((cy + ch))
  # Its title bar may lie under the masked rows: it is then as tall as the first chooser.
  [ "$cy" -gt $((top - 47)) ] || cy=$((foot - h0))
  # Qt draws mutter's title bar: minimise is its third button from the right, 63 pixels in from
  # the frame's right edge, half-way down the 30-pixel bar. KWin draws none here and minimises on
  # Meta+PgDn.
  case $compositor in
    kwin) xdotool key super+Next ;;
    *) xdotool mousemove $((cx + cw - 63)) $((cy + 15)) click 1 ;;
  esac
  park
  wait_changed select-minimised '[ "$w" -lt 300 ]'
  if [ "$1" = click ]; then
    xdotool mousemove 60 $((height - 60)) click 1
    park
  else
    xdotool key F3
  fi
  wait_changed select-back '[ "$w $h $x $((y + h))" = "$cw $ch $cx $foot" ]'
  echo "the minimised chooser came back with a $1 on the table (shot $shot)"
  # Escape reaches it: it is active again.
  xdotool key Escape
  wait_changed select-closed '[ "$w" -lt 300 ]'
}

if [ "$compositor" != weston ]; then
  # Qt draws the table's caption in black while the table has the keyboard, in grey once the
  # chooser has it; keys are sent only then, as a player would type them. KWin draws the title
  # bars itself (none without its decoration package), so there only the keys tell.
  end=$((SECONDS + 30))
  while [ "$compositor" = mutter ]; do
    dark=$(convert "$shot" -crop 480x24+400+2 +repage -colorspace Gray \
             -format '%[fx:minima.intensity < 0.25 ? 1 : 0]' info:)
    [ "$dark" = 0 ] && break
    [ $SECONDS -lt $end ] || fail "the table keeps the keyboard; the chooser after the splash has not got it (shot $shot)"
    sleep 1
    snap chooser-active
  done
  [ "$compositor" = mutter ] && echo "the chooser after the splash has the keyboard (shot $shot)"
  # The settings name Klondike; the list shows it selected, Klondike AK below it.
  xdotool key Down sleep 0.5 key Return
  played played
  park
  reference dealt
  minimised_comes_back click
  minimised_comes_back key
  stored_lost_once "Klondike AK"
  echo "Down and Return in the chooser played Klondike AK, stored lost at exit"
  exit 0
fi

echo "the chooser is shown over the table"
[ "$x0" -ge 100 ] && [ "$y0" -ge $((top + 20)) ] || fail "the chooser lies at the top left ($x0,$y0)"
# weston's own keys maximise the chooser, not its title bar's button: weston's nested pointer does
# not follow the X pointer (shots show it left in the corner), so a click there would miss.
still_there() {  # what: the program lives on and the chooser is back as it was
  # The pointer passing over the game list and the Cancel button, where weston's follows, makes the
  # chooser paint again: a window answering the compositor wrongly is cut off at its next frame.
  xdotool mousemove $((x0 + w0 / 5)) $((y0 + h0 / 2)) sleep 0.3 mousemove $((x0 + w0 / 5)) $((y0 + h0 / 3)) \
          sleep 0.3 mousemove $((x0 + w0 - 130)) $((y0 + h0 - 30)) sleep 1
  local end=$((SECONDS + 10))
  while :; do
    sleep 0.5
    snap "$1"
    read -r w h x y < <(light_box "$shot")
    [ "$w $h $x $y" = "$w0 $h0 $x0 $y0" ] && break
    [ $SECONDS -lt $end ] || fail "after $1 the chooser is ${w}x${h} at $x,$y, not ${w0}x${h0} at $x0,$y0 (shot $shot)"
  done
  sleep 0.5
  kill -0 $pid 2>/dev/null || fail "the program ended after $1: $(tail -n 3 "$tmp/stderr")"
  echo "after $1 the program runs and the chooser is back (shot $shot)"
}
# weston's own binding maximises the window that has the keyboard.
xdotool key super+shift+m
still_there maximise-key
xdotool key super+shift+f
still_there fullscreen-key

# Klondike plays; the table as dealt is the reference the dialogs are found against.
park
xdotool key Return
played dealt
reference dealt

# Ctrl+A stores the game in the favourites and says so in a message box, which weston maximises.
xdotool key ctrl+a
wait_changed favourite-box '[ "$w" -ge 300 ] && [ "$h" -ge 80 ]'
read -r bw bh bx by <<<"$w $h $x $y"
[ -s "$XDG_DATA_HOME/Quorin/Deckmoor 2004 11.0/fav.dat" ] || fail "no fav.dat after Ctrl+A"
echo "the message box: ${bw}x${bh} at $bx,$by"
xdotool key super+shift+m
sleep 2  # the maximised frame is on the screen only a moment: the box is then back, or gone
wait_changed favourite-box-back '[ "$w $h $x $y" = "$bw $bh $bx $by" ]'
echo "the message box maximised by weston is back and the program runs (shot $shot)"
xdotool key Return
wait_changed favourite-box-closed '[ "$w" -lt 300 ]'

# The game still runs: nothing is stored yet. weston's nested pointer was seen under load to act
# where the script had not put it, so what needs a click (the minimised dialog, the table's close
# box) is checked on mutter and KWin.
kill -0 $pid 2>/dev/null || fail "the program ended after the message box"
[ ! -s "$XDG_DATA_HOME/Quorin/Deckmoor 2004 11.0/Player1.sre" ] ||
  fail "the game ended with the message box: $(cat "$XDG_DATA_HOME/Quorin/Deckmoor 2004 11.0/Player1.sre")"
echo "the game lived through the message box and still runs"
