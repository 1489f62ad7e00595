# Sourced by the end-to-end scripts: a private X server with openbox on a display the server
# chooses itself (so scripts running at once never share one), and a fresh home under $tmp, as a
# person's first start would have, for the window manager as well as the program. Sets xpid and
# wpid (for the caller's clean-up), DISPLAY, HOME and the XDG folders. Servers started at the
# same moment can race for a display: a session whose window manager does not come up in 10 s is
# started again, three times at most.
start_xsession() {
  local try
  fresh_home
  for try in 1 2 3; do
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
    xpid=$!
    if wait_for 10 test -s "$tmp/display"; then
      export DISPLAY=:$(head -n1 "$tmp/display")
      if wait_for 10 xdotool getmouselocation; then
        openbox >"$tmp/openbox.log" 2>&1 &
        wpid=$!
        # openbox names itself on the root window once it manages the screen.
        if wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
          unset QT_QPA_PLATFORM QT_SCALE_FACTOR
          return 0
        fi
        kill "$wpid" 2>/dev/null || true
      fi
    fi
    kill "$xpid" 2>/dev/null || true
    wait "$xpid" 2>/dev/null || true
    : >"$tmp/display"
  done
  echo "FAIL: no X server with a window manager (${DISPLAY:-no display}): $(cat "$tmp/openbox.log" 2>/dev/null)"
  exit 1
}

# A fresh home under $tmp with every XDG folder in it and a private runtime folder, set before
# any server starts so none reads or writes the real ones.
fresh_home() {
  export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share \
    XDG_CACHE_HOME=$tmp/home/.cache XDG_STATE_HOME=$tmp/home/.local/state XDG_RUNTIME_DIR=$tmp/run
  mkdir -p "$XDG_CONFIG_HOME/Quorin" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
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

# The start a script shares with the others: the tools it needs checked, $tmp made and xsession
# started; on exit the program ($pid, killed), the session and $tmp are gone.
# usage: begin_e2e TOOL...
begin_e2e() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (tools/packages.txt)"; exit 1; }
  done
  tmp=$(mktemp -d)
  pid=""
  trap end_e2e EXIT
  start_xsession
}
end_e2e() {
  [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null || true
  kill "${wpid:-}" "${xpid:-}" 2>/dev/null || true
  rm -rf "$tmp"
}
