#!/usr/bin/env bash
# Builds the fuzz targets in their own tree (clang, libFuzzer, AddressSanitizer, UBSan) and runs
# each for SECONDS (default 60), printing its executions, speed, coverage and slowest input;
# fails on a crash (a sanitizer report or a broken property), a hang or a memory blow-up, and
# says which. An input slower than FUZZ_SLOW seconds (default 1) is reported as slow, never as
# a failure: on a shared, loaded machine a quick input can take that long. Only an input still
# running after FUZZ_TIMEOUT seconds (default 60, far beyond any input's time alone) is a hang.
# Usage: tests/fuzz/run.sh [SECONDS [TARGET...]]   (targets: scorefile fav settings gamenumber
# gif report, all by default; FUZZ_TREE=folder, FUZZ_JOBS=targets run at once,
# FUZZ_BUILD_JOBS=compile jobs)
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
tree=${FUZZ_TREE:-$root/build/fuzz}
jobs=${FUZZ_JOBS:-1}
timeout=${FUZZ_TIMEOUT:-60}
slow=${FUZZ_SLOW:-1}
all=(scorefile fav settings gamenumber gif report)
targets=("${@:2}")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
for t in "${targets[@]}"; do
  [[ " ${all[*]} " == *" $t "* ]] || { echo "unknown fuzz target: $t (${all[*]})" >&2; exit 2; }
done

CC=clang CXX=clang++ cmake -S "$root/tests/fuzz" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$tree" --parallel "${FUZZ_BUILD_JOBS:-$(nproc)}"
rm -rf "$tree/seeds"
ASAN_OPTIONS=detect_leaks=0 "$tree/fuzz_seeds" "$tree/seeds"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp
run_one() {
  local t=$1 corpus=$tree/corpus/$1 log=$tree/logs/$1.log
  mkdir -p "$corpus" "$tree/logs" "$tree/crashes"
  # -rss_limit_mb and -malloc_limit_mb make a large allocation a failure, not a slow pass.
  if "$tree/fuzz_$t" -max_total_time="$seconds" -timeout="$timeout" -report_slow_units="$slow" \
       -rss_limit_mb=1024 -malloc_limit_mb=256 -max_len=4096 -print_final_stats=1 \
       -artifact_prefix="$tree/crashes/$t-" "$corpus" "$tree/seeds/$t" >"$log" 2>&1; then
    local runs speed cov slowest
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
    slowest=$(sed -n 's/^Slowest unit: \([0-9]*\) s:.*/\1/p' "$log" | tail -1)
    echo "fuzz_$t: ${runs} executions, ${speed}/s, ${cov}, 0 crashes, 0 hangs," \
      "${slowest:+slow: slowest input ${slowest} s (over ${slow} s)}${slowest:-no input over ${slow} s}"
  else
    local kind=crash
    if grep -q 'ERROR: libFuzzer: timeout' "$log"; then
      kind="hang (an input ran over ${timeout} s)"
    elif grep -qE 'ERROR: libFuzzer: (out-of-memory|malloc)' "$log"; then
      kind="memory blow-up"
    fi
    echo "fuzz_$t: FAILED, $kind (log $log)"
    grep -m5 -E 'ERROR|SUMMARY|deadly|Test unit written' "$log" || tail -20 "$log"
    return 1
  fi
}

status=0
pids=()
for t in "${targets[@]}"; do
  run_one "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
