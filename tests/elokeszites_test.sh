#!/usr/bin/env bash
# Every recipe for preparing data that the README and the manual page give is run here, as
# written there, on a small fixture, and the report on its result is checked byte for byte.
#   elokeszites_test.sh SOURCE PROGRAM
# A recipe is the sh block after "<!-- recipe: NAME -->" in README.md, or the .EX block after
# '.\" recipe: NAME' in man/osszesito.1; it turns nyers.txt into adat.txt. Its fixture is
# tests/elokeszites/NAME.nyers, and NAME.vart the report expected.
set -euo pipefail
forras=$1 program=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
hiba=0

readme_recept() {  # name: the commands of the README's recipe
  awk -v n="$1" '$0 == "<!-- recipe: " n " -->" { k = 1; next }
                 k == 1 && /^```sh/ { k = 2; next }
                 k == 2 && /^```/ { exit }
                 k == 2 { print }' "$forras/README.md"
}
man_recept() {  # name: the commands of the manual page's recipe, its escapes undone
  awk -v n="$1" '$0 == ".\\\" recipe: " n { k = 1; next }
                 k == 1 && $0 == ".EX" { k = 2; next }
                 k == 2 && $0 == ".EE" { exit }
                 k == 2 { print }' "$forras/man/osszesito.1" |
    sed -e 's/\\(aq/'"'"'/g' -e 's/\\(dq/"/g' -e 's/\\-/-/g' -e 's/\\e/\\/g'
}

futtat() {  # name where commands
  local d=$tmp/$1-$2
  mkdir "$d"
  cp "$forras/tests/elokeszites/$1.nyers" "$d/nyers.txt"
  if ! (cd "$d" && bash -euo pipefail -c "$3") 2>"$d/hiba"; then
    echo "FAIL: the $2 recipe $1 failed: $(cat "$d/hiba")"
    hiba=1
  elif ! (cd "$d" && "$program") >"$d/ki" 2>&1 || ! cmp -s "$d/ki" "$forras/tests/elokeszites/$1.vart"; then
    echo "FAIL: after the $2 recipe $1 the report is:"
    cat "$d/ki"
    hiba=1
  else
    echo "ok: $2 recipe $1"
  fi
}

for f in "$forras"/tests/elokeszites/*.nyers; do
  nev=$(basename "$f" .nyers)
  r=$(readme_recept "$nev")
  if [ -z "$r" ]; then
    echo "FAIL: README.md has no recipe $nev"
    hiba=1
  else
    futtat "$nev" README "$r"
  fi
  m=$(man_recept "$nev")
  [ -z "$m" ] || futtat "$nev" manual "$m"
done
# Every recipe in the documents has a fixture.
for n in $(sed -n 's/^<!-- recipe: \(.*\) -->$/\1/p' "$forras/README.md") \
         $(sed -n 's/^\.\\" recipe: \(.*\)$/\1/p' "$forras/man/osszesito.1"); do
  [ -f "$forras/tests/elokeszites/$n.nyers" ] || { echo "FAIL: recipe $n has no fixture"; hiba=1; }
done
exit $hiba
