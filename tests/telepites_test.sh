#!/usr/bin/env bash
# What an install delivers, checked as a user would find it.
#   telepites_test.sh telepites BUILD SOURCE HARDENED   make install's cmake --install into a staging
#                                              directory, then make uninstall, which must leave
#                                              no file behind
#   telepites_test.sh csomag BUILD SOURCE HARDENED      the Debian package, built, unpacked and linted
#   telepites_test.sh jogok BUILD SOURCE                a copy of the source built by an unprivileged
#                                              user, installed by root: no file of root's is left
# Either way: the installed programs are hardened when HARDENED is ON (PIE, read-only relocations
# bound at start; lintian finds no hardening tag), the report reads the example data exactly, the
# preparer makes a data file of an export that the report reads, and the manual pages are in
# place and render without warnings.
set -euo pipefail
mod=$1 build=$2 forras=$3 vedett=${4:-ON}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
hiba() { echo "FAIL: $*" >&2; exit 1; }

# jogok: the README's `make && sudo make install`: built by a user, installed by root, the build
# tree then holds no file of root's, so the user's `make clean` can remove it.
if [ "$mod" = jogok ]; then
  if [ "$(id -u)" != 0 ] || [ ! -x /usr/bin/setpriv ]; then
    echo "jogok: needs root and setpriv to build as another user; not run"
    exit 0
  fi
  mkdir "$tmp/forras"
  cp -r "$forras"/{CMakeLists.txt,CMakePresets.json,Makefile,LICENSE,README.md} "$tmp/forras"
  cp -r "$forras"/{bench,cmake,examples,fuzz,man,packaging,src,tests,verify} "$tmp/forras"
  chown -R 65534:65534 "$tmp/forras"
  chmod 755 "$tmp"
  nobody=(/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups --)
  HOME=$tmp "${nobody[@]}" make -s -C "$tmp/forras" JOBS=4 >"$tmp/epites" 2>&1 ||
    hiba "the build as an unprivileged user failed: $(tail -5 "$tmp/epites")"
  make -s -C "$tmp/forras" install DESTDIR="$tmp/stage" >/dev/null
  gyokere=$(find "$tmp/forras/build" -user root)
  [ -z "$gyokere" ] || hiba "make install left files of root's in the build tree: $gyokere"
  "${nobody[@]}" make -s -C "$tmp/forras" clean || hiba "the user's make clean failed"
  [ -x "$tmp/stage/usr/local/bin/osszesito" ] || hiba "make install installed nothing"
  echo "jogok: built by a user, installed by root, cleaned by the user"
  exit 0
fi

case $mod in
  telepites)
    make -s -C "$forras" install BUILD="$build" DESTDIR="$tmp/stage" PREFIX=/usr/local >/dev/null
    gyoker=$tmp/stage/usr/local
    [ ! -e "$tmp/stage/usr/local/share/lintian" ] || hiba "make install put a lintian override"
    ;;
  csomag)
    (cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >/dev/null)
    deb=$(ls "$tmp"/pkg/osszesito_*.deb)
    dpkg-deb -x "$deb" "$tmp/stage"
    gyoker=$tmp/stage/usr
    fuggoseg=$(dpkg-deb -f "$deb" Depends)
    [[ $fuggoseg == *libc6* && $fuggoseg == *libstdc++6* ]] || hiba "Depends is '$fuggoseg'"
    [ -f "$gyoker/share/doc/osszesito/copyright" ] || hiba "no copyright file"
    if command -v lintian >/dev/null; then
      lintian --fail-on error --display-info "$deb" >"$tmp/lintian" || hiba "lintian reports errors"
      minta='copyright'
      [ "$vedett" = ON ] && minta='hardening-|copyright'
      ! grep -E "$minta" "$tmp/lintian" || hiba "lintian reports the tags above"
    else
      echo "lintian is not installed: package not linted"
    fi
    ;;
  *) hiba "unknown mode $mod" ;;
esac

for p in osszesito osszesito-elokeszito; do
  [ -x "$gyoker/bin/$p" ] || hiba "no program at $gyoker/bin/$p"
  if [ "$vedett" = ON ] && command -v readelf >/dev/null; then
    readelf -d "$gyoker/bin/$p" | grep -q 'BIND_NOW' || hiba "$p not linked with -z now"
    readelf -l "$gyoker/bin/$p" | grep -q 'GNU_RELRO' || hiba "$p not linked with -z relro"
    readelf -h "$gyoker/bin/$p" | grep -q 'Position-Independent' || hiba "$p not a PIE"
  fi
done
mkdir "$tmp/futas"
cp "$forras/examples/adat.txt" "$tmp/futas/"
printf 'Alfa : 17.25\nBeta : 20.25\nGamma : 6\n' >"$tmp/vart"
(cd "$tmp/futas" && "$gyoker/bin/osszesito" extra arguments >"$tmp/ki" 2>"$tmp/hiba") ||
  hiba "the installed program failed"
cmp "$tmp/vart" "$tmp/ki" || hiba "the installed program's report differs"
[ ! -s "$tmp/hiba" ] || hiba "the installed program wrote to standard error"

# The installed preparer makes the data file from an export, and the report reads it.
printf 'N\xc3\xa9v;P1;P2\r\n"Kov\xc3\xa1cs Anna";5,5;6\r\n' >"$tmp/futas/export.csv"
rm "$tmp/futas/adat.txt"
"$gyoker/bin/osszesito-elokeszito" "$tmp/futas/export.csv" 2>"$tmp/hiba" ||
  hiba "the installed preparer failed: $(cat "$tmp/hiba")"
(cd "$tmp/futas" && "$gyoker/bin/osszesito") >"$tmp/ki" || hiba "no report on the prepared file"
printf 'Kov\xc3\xa1cs\xc2\xa0Anna : 11.5\n' | cmp - "$tmp/ki" || hiba "the prepared file's report differs"

for p in osszesito:Hibas\ fajl osszesito-elokeszito:felulir; do
  oldal=$gyoker/share/man/man1/${p%%:*}.1.gz
  [ -f "$oldal" ] || hiba "no manual page at $oldal"
  zcat "$oldal" | groff -man -ww -z 2>"$tmp/figyelmeztetes" || hiba "groff failed"
  [ ! -s "$tmp/figyelmeztetes" ] || hiba "groff warns: $(cat "$tmp/figyelmeztetes")"
  if command -v mandoc >/dev/null; then
    zcat "$oldal" | mandoc -T lint -W warning || hiba "mandoc warns"
  fi
  MANWIDTH=80 man -l "$oldal" 2>/dev/null | grep -q "${p#*:}" || hiba "$oldal does not render"
done
if [ "$mod" = telepites ]; then
  # The package from the same tree, unpacked into the same root, then make uninstall: exactly the
  # install's files and the directories it made go; the package's files and /usr stay.
  mkdir "$tmp/pkg"
  (cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >/dev/null)
  dpkg-deb -x "$tmp"/pkg/osszesito_*.deb "$tmp/stage"
  csomag=$(cd "$tmp/stage" && find usr -path usr/local -prune -o -print | sort)
  make -s -C "$forras" uninstall BUILD="$build" DESTDIR="$tmp/stage" PREFIX=/usr/local >"$tmp/eltavolitva"
  [ ! -e "$tmp/stage/usr/local" ] || hiba "make uninstall left: $(find "$tmp/stage/usr/local")"
  [ "$(cd "$tmp/stage" && find usr | sort)" = "$csomag" ] || hiba "make uninstall touched the package"
  grep -q "^removed $tmp/stage/usr/local/bin/osszesito-elokeszito$" "$tmp/eltavolitva" ||
    hiba "make uninstall did not say what it removed"
fi
echo "$mod: program and manual page as expected under $gyoker"
