# Sourced by the end-to-end scripts: a private X server with openbox on the first free display
# of FIRST to LAST, and a fresh home under $tmp, as a person's first start would have.
# Sets xpid and wpid (for the caller's clean-up), DISPLAY, HOME and the XDG folders.
start_xsession() {
  local d
  for d in $(seq "$1" "$2"); do [ -e /tmp/.X11-unix/X$d ] || [ -e /tmp/.X$d-lock ] || break; done
  Xvfb :$d -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  export DISPLAY=:$d
  for _ in $(seq 1 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  wpid=$!
  sleep 0.5
  export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/home/.config XDG_DATA_HOME=$tmp/home/.local/share
  mkdir -p "$XDG_CONFIG_HOME/Quorin" "$XDG_DATA_HOME"
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR
}
