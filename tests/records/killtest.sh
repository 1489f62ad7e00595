#!/bin/bash
# Stops each writer at its N-th write-related system call, for every N it makes (or, in the
# short form, a spread of them), and checks after each kill, once the program has started
# again, that nothing was lost: strace's fault injection sends SIGKILL as the call begins.
#   killtest.sh WRITER-PROGRAM full|short
set -u
helper=$1
form=${2:-full}
if ! command -v strace >/dev/null; then
  echo "strace is missing (tools/packages.txt lists it)" >&2
  exit 1
fi
calls=openat,open,creat,write,writev,pwrite64,pwritev,ftruncate,fallocate,fsync,fdatasync
calls+=,rename,renameat,renameat2,link,linkat,symlink,unlink,unlinkat,mkdir,mkdirat,rmdir
calls+=,fchmod,fchmodat,chmod,close
# A leak check cannot run under a tracer.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh() {
  rm -rf "$work/home"
  mkdir -p "$work/home"
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
  "$helper" prepare "$1" || { echo "prepare $1 failed" >&2; exit 1; }
}

kills=0
failed=0
told=0
for writer in settings append report rename delete; do
  fresh "$writer"
  strace -f -qq -o "$work/trace" -e trace="$calls" "$helper" do "$writer"
  # Per call: how many come before the writer begins, how many the writer makes. Only the
  # main thread's: strace counts the calls of each thread apart (the loads read files on
  # threads of their own), and the writer is the main thread.
  counts=$(awk '
    { pid = $1; if (main == "") main = pid; if (pid != main) next }
    { line = $0; sub(/^[0-9]+ +/, "", line); name = line; sub(/\(.*/, "", name) }
    line ~ /^write\(-1, "deckmoor kill test: begin"/ { phase = 1; before[name]++; next }
    line ~ /^write\(-1, "deckmoor kill test: end"/ { phase = 2; next }
    phase == 0 { before[name]++ }
    phase == 1 { inside[name]++ }
    END { for (n in inside) print n, before[n] + 0, inside[n] }' "$work/trace")
  if [ -z "$counts" ]; then
    echo "$writer: no calls between the marks" >&2
    failed=$((failed + 1))
    continue
  fi
  made=0
  while read -r name before inside; do
    step=1
    [ "$form" = short ] && step=$(( (inside + 2) / 3 ))
    for ((n = 1; n <= inside; n += step)); do
      fresh "$writer"
      # In a shell of its own, whose report of the kill goes nowhere.
      (
        strace -f -qq -o /dev/null -e trace="$calls" \
          -e inject="$name":signal=KILL:when=$((before + n)) "$helper" do "$writer"
        echo $? >"$work/status"
      ) 2>/dev/null
      status=$(cat "$work/status")
      if [ "$status" -ne 137 ]; then
        echo "$writer: $name #$n did not stop the writer (status $status)" >&2
        failed=$((failed + 1))
        continue
      fi
      kills=$((kills + 1))
      made=$((made + 1))
      if ! "$helper" check "$writer" 2>"$work/why" >"$work/told"; then
        echo "$writer: killed at $name #$n of $inside:" >&2
        cat "$work/why" >&2
        failed=$((failed + 1))
      fi
      if [ -s "$work/told" ]; then
        told=$((told + 1))
        echo "$writer: killed at $name #$n: $(cat "$work/told")"
      fi
    done
  done <<<"$counts"
  echo "$writer: $made kills ($(echo "$counts" | awk '{printf "%s %d, ", $1, $3}'))"
done
echo "$kills kills, $failed failures, $told temporary files left that the next export removed"
[ "$failed" -eq 0 ]
