# Sourced by the end-to-end scripts: a private X server with openbox on a display the server
# chooses itself (so scripts running at once never share one), and a fresh home under $tmp, as a
# person's first start would have. Sets xpid and wpid (for the caller's clean-up), DISPLAY, HOME
# and the XDG folders; fails when the server or the window manager does not come up in 20 s.
start_xsession() {
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
  xpid=$!
  wait_for 20 test -s "$tmp/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
  export DISPLAY=:$(head -n1 "$tmp/display")
  wait_for 20 xdotool getmouselocation || { echo "FAIL: Xvfb took no client"; exit 1; }
  openbox >/dev/null 2>&1 &
  wpid=$!
  # openbox names itself on the root window once it manages the screen.
  wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    { echo "FAIL: openbox did not start"; exit 1; }
  export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
  mkdir -p "$XDG_CONFIG_HOME/Quorin" "$XDG_DATA_HOME"
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR
}

# Polls COMMAND every 50 ms until it succeeds, at most SECONDS; its output is dropped.
# usage: wait_for SECONDS COMMAND...
wait_for() {
  local end=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.05
  done
}
