#!/usr/bin/env bash
# Installs what is missing, builds the normal tree and a sanitizer tree, and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps
./tools/install-deps tests/e2e/wayland_packages.txt  # the compositors of the Wayland runs
# The normal tree's suite runs in German, the sanitizer tree's in the caller's own language, so a
# test that leans on English texts or number forms fails here and not on a player's machine.
lang=de_DE.UTF-8
./tools/install-locale $lang
jobs=${JOBS:-$(nproc)}  # JOBS=n builds and tests with n at once
werror=OFF
[ -n "${CI:-}" ] && werror=ON
export QT_QPA_PLATFORM=offscreen
source .ci/stage.sh
# Both trees are built whole, once: a unity build (each target's files compiled a few at a time)
# costs less than file by file, and line tables are all the debug information a test report uses.
build_tree() {  # dir, sanitize, bench
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDECKMOOR_WERROR=$werror \
        -DDECKMOOR_SANITIZE=$2 -DDECKMOOR_BENCH=$3 -DCMAKE_UNITY_BUILD=ON \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
  cmake --build "$1" --parallel "$jobs"
}
status=0
for tree in normal sanitize; do
  dir=build/test-$tree
  san=OFF in=()
  [ $tree = sanitize ] && san=ON
  [ $tree = normal ] && in=(env LC_ALL=$lang)
  echo "== $tree tree =="
  stage "$tree build" build_tree "$dir" $san $([ $tree = normal ] && echo ON || echo OFF)
  # Leaks are reported; the suppressions name third-party libraries only.
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1 \
    stage "$tree suite" "${in[@]}" ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" \
      --timeout 600 || status=1
done
exit $status
