# Sourced by the tools that change the system. need_root COMMAND sets $sudo to what runs a
# command as root: nothing for root, "sudo" for a user who has it. With neither it says that
# root or sudo is needed, with the COMMAND root would run, and ends the script.
need_root() {
  sudo=""
  [ "$(id -u)" -eq 0 ] && return 0
  if command -v sudo >/dev/null 2>&1; then
    sudo=sudo
    return 0
  fi
  echo "$(basename "$0"): this needs root or sudo, and there is no sudo. As root, run:" >&2
  echo "  $1" >&2
  exit 1
}
