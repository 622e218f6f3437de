#!/usr/bin/env bash
# packaging/fuggosegek.sh with its world stubbed: dpkg-query answers from a list of packages
# installed, id says who runs it, and apt-get and sudo only write down how they were called. Each
# case checks what it installs, how, what it says and its status.
#   fuggosegek_test.sh SOURCE_DIR
set -uo pipefail
script=$1/packaging/fuggosegek.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
hiba=0
bash=$(command -v bash)
script_=$(command -v script)  # util-linux's, for a terminal
minden=$("$bash" "$script" lista)

# stubs DIR UID INSTALLED [sudo]: a PATH of nothing but the stubs.
stubs() {
  local d=$1
  mkdir -p "$d"
  cat >"$d/dpkg-query" <<EOF
#!$bash
# dpkg-query -W -f=FORMAT PACKAGE...: a line for each installed package, an error for others
shift 2
for p in "\$@"; do
  case " $3 " in *" \$p "*) echo "\$p install ok installed" ;; *) echo "no packages found matching \$p" >&2 ;; esac
done
EOF
  printf '#!%s\necho %s\n' "$bash" "$2" >"$d/id"
  printf '#!%s\necho "apt-get $*" >>%s/hivasok\n' "$bash" "$d" >"$d/apt-get"
  if [ "${4:-}" = sudo ]; then
    printf '#!%s\necho "sudo $*" >>%s/hivasok\n' "$bash" "$d" >"$d/sudo"
  fi
  chmod +x "$d"/*
}

# eset NAME WANT_STATUS WANT_CALLS WANT_MESSAGE_PART DIR [terminal] -- ARGS
eset() {
  local nev=$1 statusz=$2 hivasok=$3 uzenet=$4 d=$5 terminal=${6:-}
  local s=0
  if [ "$terminal" = terminal ]; then
    PATH=$d "$script_" -qec "$bash $script test" /dev/null >"$d/ki" 2>&1 </dev/null || s=$?
  else
    PATH=$d "$bash" "$script" test >"$d/ki" 2>&1 </dev/null || s=$?
  fi
  local kapott
  kapott=$(cat "$d/hivasok" 2>/dev/null || true)
  if [ "$s" != "$statusz" ] || [ "$kapott" != "$hivasok" ] ||
     { [ -n "$uzenet" ] && ! grep -qF -- "$uzenet" "$d/ki"; }; then
    echo "FAIL: $nev: status $s (expected $statusz), calls:"
    echo "$kapott"
    echo "expected:"
    echo "$hivasok"
    cat "$d/ki"
    hiba=1
  else
    echo "ok: $nev"
  fi
}

stubs "$tmp/mind" 1000 "$minden"
eset "everything there: nothing installed, nothing said" 0 "" "" "$tmp/mind"
[ -s "$tmp/mind/ki" ] && { echo "FAIL: it said something"; hiba=1; }

stubs "$tmp/root" 0 "${minden/lintian/}"
eset "root: apt-get installs what is missing" 0 \
  "apt-get update
apt-get install -y --no-install-recommends lintian" "installing lintian" "$tmp/root"

stubs "$tmp/sudo" 1000 "${minden/wine64/}" sudo
eset "a user at a terminal with sudo: sudo installs it" 0 \
  "sudo apt-get update
sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends wine64" \
  "with sudo" "$tmp/sudo" terminal

stubs "$tmp/cso" 1000 "${minden/wine64/}" sudo
eset "sudo without a terminal to ask: the command named, status 1" 1 "" \
  "fuggosegek: missing wine64; install them with: sudo apt-get install -y --no-install-recommends wine64" \
  "$tmp/cso"

stubs "$tmp/semmi" 1000 "${minden/cmake/}"
eset "no sudo: the command named, status 1" 1 "" \
  "missing cmake; install them with: sudo apt-get install -y --no-install-recommends cmake" \
  "$tmp/semmi" terminal

mkdir -p "$tmp/nemdebian"
eset "no dpkg: the packages named, status 0" 0 "" "not a Debian system" "$tmp/nemdebian"
exit $hiba
