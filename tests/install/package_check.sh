#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks it: exactly the files the install
# rules put under /usr, the program and libraries without debug information, no maintainer
# scripts, and the dependencies filled in by dpkg-shlibdeps.
# usage: package_check.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: package_check.sh BUILD_DIR}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
(cd "$build" && cpack -G DEB -B "$tmp/out" >/dev/null) || fail "cpack"
deb=$(find "$tmp/out" -maxdepth 1 -name 'deckmoor_*.deb' | head -n1)
[ -n "$deb" ] || fail "no package made"
DESTDIR=$tmp/root cmake --install "$build" --prefix /usr >/dev/null
(cd "$tmp/root" && find . -type f | sort) >"$tmp/installed"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$tmp/packaged"
diff "$tmp/installed" "$tmp/packaged" || fail "the package's files differ from the install rules'"
dpkg-deb --extract "$deb" "$tmp/unpacked"
[ -x "$tmp/unpacked/usr/bin/deckmoor" ] || fail "no /usr/bin/deckmoor"
while read -r elf; do
  debug=$(readelf -S --wide "$elf" | grep -o ' \.debug_[a-z_]*' | tr -d ' ' | tr '\n' ' ' || true)
  [ -z "$debug" ] || fail "${elf#"$tmp/unpacked"} carries debug information: $debug"
done < <(find "$tmp/unpacked" -type f \( -path '*/bin/*' -o -name '*.so*' \))
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E 'preinst|postinst|prerm|postrm' || true)
[ -z "$scripts" ] || fail "maintainer scripts for libraries no one else links: $scripts"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
grep -q 'libqt6core6' <<<"$depends" || fail "Depends lacks the Qt libraries"
echo "$(basename "$deb"): $(wc -l <"$tmp/packaged") files, $(du -k "$deb" | cut -f1) KiB"
