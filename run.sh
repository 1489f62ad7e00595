#!/usr/bin/env bash
# Installs what is missing, builds Deckmoor with all cores and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target deckmoor_program
exec ./build/Deckmoor
