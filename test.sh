#!/usr/bin/env bash
# Installs what is missing, builds the normal tree and a sanitizer tree, and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps
./tools/install-deps tests/e2e/wayland_packages.txt  # the compositors of the Wayland runs
jobs=${JOBS:-$(nproc)}  # JOBS=n builds and tests with n at once
werror=OFF
[ -n "${CI:-}" ] && werror=ON
export QT_QPA_PLATFORM=offscreen
source .ci/stage.sh
build_tree() {  # dir, sanitize, bench
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDECKMOOR_WERROR=$werror \
        -DDECKMOOR_SANITIZE=$2 -DDECKMOOR_BENCH=$3 >/dev/null
  cmake --build "$1" --parallel "$jobs"
}
status=0
for tree in normal sanitize; do
  dir=build/test-$tree
  san=OFF
  [ $tree = sanitize ] && san=ON
  echo "== $tree tree =="
  stage "$tree build" build_tree "$dir" $san $([ $tree = normal ] && echo ON || echo OFF)
  # Leaks are reported; the suppressions name third-party libraries only.
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1 \
    stage "$tree suite" ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 600 || status=1
done
exit $status
