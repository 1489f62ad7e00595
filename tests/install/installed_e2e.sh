#!/usr/bin/env bash
# The end-to-end run against the installed command: installed into a fresh prefix, started
# through a symlink from another folder, so it must find its library, modules and help from
# its own resolved place.
# usage: installed_e2e.sh BUILD_DIR SHOTS
set -euo pipefail
build=${1:?usage: installed_e2e.sh BUILD_DIR SHOTS}
shots=${2:?usage: installed_e2e.sh BUILD_DIR SHOTS}
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix/usr" >/dev/null
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
mkdir -p "$prefix/elsewhere/links"
ln -s ../../usr/bin/deckmoor "$prefix/elsewhere/links/cards"
cd "$prefix/elsewhere"
E2E_INSTALLED_LIBDIR="$prefix/usr/$libdir/deckmoor" "$here/../e2e/table_e2e.sh" links/cards "$shots"
