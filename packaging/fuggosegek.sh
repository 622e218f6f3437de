#!/usr/bin/env bash
# The Debian packages the project needs, in one list, and their install where they are missing:
#   fuggosegek.sh run     to build the programs (make, make run)
#   fuggosegek.sh test    to build them and run every test, the Windows half under Wine (make test)
#   fuggosegek.sh lista   print the packages of `test`, one line
# Nothing is installed when everything is there. What is missing is installed with apt-get (after
# apt-get update) when run as root, or through sudo when sudo is there and a terminal can ask for
# its password; otherwise one line names the command to run, and the status is 1. On a system
# without dpkg it only names the packages: it cannot tell what is installed there.
set -euo pipefail

epites=(cmake g++ make ninja-build zlib1g-dev libxml2-dev)
tesztek=(libgtest-dev googletest dpkg-dev groff-base man-db mandoc lintian)
windows=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev xz-utils wine64)

case "${1:-}" in
  run) kell=("${epites[@]}") ;;
  test) kell=("${epites[@]}" "${tesztek[@]}" "${windows[@]}") ;;
  lista)
    echo "${epites[*]} ${tesztek[*]} ${windows[*]}"
    exit 0
    ;;
  *)
    echo "usage: fuggosegek.sh run|test|lista" >&2
    exit 2
    ;;
esac

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "fuggosegek: not a Debian system; these must be installed (by their Debian names): ${kell[*]}" >&2
  exit 0
fi

# One question to dpkg for them all: the installed ones, each on a line.
telepitve=" $(dpkg-query -W -f='${Package} ${Status}\n' "${kell[@]}" 2>/dev/null |
  while read -r nev allapot; do [ "$allapot" = "install ok installed" ] && printf '%s ' "$nev"; done || true) "
hianyzik=()
for p in "${kell[@]}"; do
  [[ "$telepitve" == *" ${p%%:*} "* ]] || hianyzik+=("$p")
done
[ ${#hianyzik[@]} -eq 0 ] && exit 0

parancs="apt-get install -y --no-install-recommends ${hianyzik[*]}"
if [ "$(id -u)" = 0 ]; then
  echo "fuggosegek: installing ${hianyzik[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  # shellcheck disable=SC2086
  apt-get install -y --no-install-recommends "${hianyzik[@]}"
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  echo "fuggosegek: installing ${hianyzik[*]} with sudo" >&2
  sudo apt-get update
  sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${hianyzik[@]}"
else
  echo "fuggosegek: missing ${hianyzik[*]}; install them with: sudo $parancs" >&2
  exit 1
fi
