# Sourced: `stage NAME COMMAND...` runs COMMAND (a program or a function) and, when STAGE_TIMES
# names a file, adds the line "NAME<TAB>WALL<TAB>PROCESSOR" to it: seconds of wall time, and of
# user and system time of every process the stage waited for (the compilers under the build,
# the tests under CTest). Returns COMMAND's status.
stage_ticks() {
  local f
  read -r -a f </proc/$$/stat
  echo $((f[15] + f[16]))  # cutime + cstime: children waited for
}
stage() {
  local name=$1 rc=0 t0=$EPOCHREALTIME c0
  shift
  c0=$(stage_ticks)
  "$@" || rc=$?
  if [ -n "${STAGE_TIMES:-}" ]; then
    awk -v n="$name" -v t0="$t0" -v t1="$EPOCHREALTIME" -v c="$(($(stage_ticks) - c0))" \
        -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%s\t%.0f\t%.0f\n", n, t1 - t0, c / hz }' >>"$STAGE_TIMES"
  fi
  return $rc
}
