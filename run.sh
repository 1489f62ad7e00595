#!/usr/bin/env bash
# Installs what is missing, builds Deckmoor with all cores (JOBS=n: with n) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "${JOBS:-$(nproc)}" --target deckmoor_program
# Without a display Qt could only abort; QT_QPA_PLATFORM names another way to show it.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: Deckmoor is built (build/Deckmoor), but it needs a desktop session to start:" \
       "neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  exit 1
fi
exec ./build/Deckmoor
