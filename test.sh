#!/usr/bin/env bash
# Installs what is missing, builds the normal tree and a sanitizer tree, and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps
jobs=$(nproc)
werror=OFF
[ -n "${CI:-}" ] && werror=ON
export QT_QPA_PLATFORM=offscreen
status=0
for tree in normal sanitize; do
  dir=build/test-$tree
  san=OFF
  [ $tree = sanitize ] && san=ON
  echo "== $tree tree =="
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDECKMOOR_WERROR=$werror \
        -DDECKMOOR_SANITIZE=$san -DDECKMOOR_BENCH=$([ $tree = normal ] && echo ON || echo OFF) >/dev/null
  cmake --build "$dir" --parallel "$jobs"
  # Leaks are reported; the suppressions name third-party libraries only.
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 600 || status=1
done
exit $status
