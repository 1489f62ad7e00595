#!/usr/bin/env bash
# Installs the build tree into a fresh prefix and checks the result as a desktop would: the files
# in their places and nothing else, the desktop entry and the AppStream metadata valid, the
# command needing no library path.
# usage: install_check.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: install_check.sh BUILD_DIR}
for tool in desktop-file-validate appstreamcli readelf; do
  command -v $tool >/dev/null || { echo "missing $tool (tools/packages.txt)"; exit 1; }
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*"; exit 1; }

id=com.quorin.deckmoor
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
for f in bin/deckmoor "$libdir/deckmoor/libdeckmoor.so" "$libdir/deckmoor/libdeckmoor_sound.so" \
         "$libdir/deckmoor/libdeckmoor_chart.so" share/deckmoor/index.html share/deckmoor/context.map \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/256x256/apps/$id.png \
         share/doc/deckmoor/LICENSE; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
# Only the program's own files: the command, its private folder, its data, the desktop's files.
unexpected=$(cd "$prefix" && find . -type f | grep -Ev "^\./(bin/deckmoor|$libdir/deckmoor/[^/]+\.so|share/deckmoor/.*|share/applications/$id\.desktop|share/metainfo/$id\.metainfo\.xml|share/icons/hicolor/[0-9]+x[0-9]+/apps/$id\.png|share/doc/deckmoor/LICENSE)$" || true)
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"
[ -x "$prefix/bin/deckmoor" ] || fail "the command is not executable"

# A desktop tool's warning counts as a failure too.
out=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) || fail "desktop entry: $out"
[ -z "$out" ] || fail "desktop entry: $out"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "AppStream metadata"

# Linked to system libraries only: no run path, and nothing of the build tree.
! readelf -d "$prefix/bin/deckmoor" | grep -Eq 'RPATH|RUNPATH' || fail "the command carries a run path"
! strings "$prefix/bin/deckmoor" | grep -qF "$(cd "$build" && pwd)/libdeckmoor" ||
  fail "the command names a library in the build tree"
echo "installed into a fresh prefix: $(cd "$prefix" && find . -type f | wc -l) files, all checks passed"
