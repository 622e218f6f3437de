#!/usr/bin/env bash
# `make windows` as the README gives it, in a fresh clone of the project: it must build both
# programs and the zip, and the zip must hold exactly what a Windows user is promised.
#   make_windows_test.sh SOURCE
set -euo pipefail
forras=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
git clone -q "$forras" "$tmp/klon"
make -C "$tmp/klon" windows JOBS="$(nproc)" >"$tmp/naplo" 2>&1 || { cat "$tmp/naplo"; exit 1; }
zip=$(ls "$tmp"/klon/build-windows/osszesito-*-win64.zip)
kapott=$(cmake -E tar tf "$zip" | sort | tr "\n" " ")
vart="OLVASSEL.txt adat.txt copyright.txt osszesito-elokeszito.exe osszesito.exe "
if [ "$kapott" != "$vart" ]; then
  echo "FAIL: the zip holds: $kapott; expected: $vart"
  exit 1
fi
echo "ok: make windows in a fresh clone: $(basename "$zip") holds $kapott"
