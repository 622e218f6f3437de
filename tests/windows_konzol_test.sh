#!/usr/bin/env bash
# The Windows programs on a console, under Wine. Run in a terminal (a pseudo-terminal here, from
# script), Wine gives a program a console of its own backed by that terminal, as Explorer does,
# and shows in UTF-8 what the program writes there as text. So here each program must show its
# names as they were typed (converted from UTF-8, or from the ANSI code page where they are not
# UTF-8), then ask for Enter, wait for it, and end with its own status once it is pressed.
#   windows_konzol_test.sh WINE OSSZESITO.EXE OSSZESITO-ELOKESZITO.EXE EXPORTOK_DIR
set -euo pipefail
wine=$1 osz=$2 elo=$3 exportok=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
hiba=0
trap '' PIPE  # Enter is written to a program that may have ended: a failed write, not a signal
kerdes='A bezarashoz nyomja meg az Entert.'

# konzolon WANT_STATUS WAITS PROGRAM ARGS...: runs the program on a console in $tmp, whether it
# waits for Enter (igen or nem) and what it showed before Enter (Wine's cursor sequences and
# carriage returns left out) compared with $tmp/vart.
konzolon() {
  local vart_statusz=$1 varjon=$2
  shift 2
  local nev="${*##*/}"
  rm -f "$tmp/be" "$tmp/statusz"
  mkfifo "$tmp/be"
  (s=0
   cd "$tmp" && LANG=C.UTF-8 script -qec "$(printf '%q ' "$wine" "$@")" /dev/null <"$tmp/be" \
     >"$tmp/kepernyo" 2>&1 || s=$?
   echo $s >"$tmp/statusz") &
  exec 3>"$tmp/be"
  # A question before the end (felulirja): answered once it shows, with $valasz.
  if [ -n "${valasz:-}" ]; then
    for ((i = 0; i < 600; i++)); do
      if grep -q "Felulirja" "$tmp/kepernyo" || [ -f "$tmp/statusz" ]; then break; fi
      sleep 0.1
    done
    printf '%s\r' "$valasz" >&3
  fi
  for ((i = 0; i < 600; i++)); do
    if grep -q "$kerdes" "$tmp/kepernyo" || [ -f "$tmp/statusz" ]; then break; fi
    sleep 0.1
  done
  local vart=igen
  [ -f "$tmp/statusz" ] && vart=nem  # it ended without waiting for Enter
  # Enter again until it ends: one pressed before Wine's console reads the terminal may be lost.
  for ((i = 0; i < 30; i++)); do
    [ -f "$tmp/statusz" ] && break
    printf '\r' >&3 2>/dev/null || true
    sleep 1
  done
  exec 3>&-
  wait
  # Wine draws the screen with terminal sequences: a cursor moved forward stands for spaces.
  perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\r//g' \
    "$tmp/kepernyo" | sed "/^$kerdes\$/q" >"$tmp/kapott"
  # The answer typed may be echoed once more on a line of its own, when the terminal echoes it
  # before Wine's console takes the terminal over: that line is the terminal's, not the program's.
  if [ -n "${valasz:-}" ]; then
    perl -ni -e "print unless /^\Q$valasz\E(\^J|\x0A?)\$/" "$tmp/kapott"
  fi
  if [ "$vart" != "$varjon" ] || [ "$(cat "$tmp/statusz")" != "$vart_statusz" ] ||
     ! cmp -s "$tmp/kapott" "$tmp/vart"; then
    echo "FAIL: $nev on a console: waited for Enter: $vart, status $(cat "$tmp/statusz")" \
         "(expected $vart_statusz), showed:"
    cat -v "$tmp/kapott"
    hiba=1
  else
    echo "ok: $nev on a console shows its text as typed, waits for Enter: $vart, status $vart_statusz"
  fi
}

# The report: a UTF-8 name, a name in the ANSI code page (0xC9 is É in 1250 and 1252 alike), a
# name joined by a no-break space, and one whose control bytes would erase the line before.
printf 'Kov\xc3\xa1cs 5.5 6\r\n\xc9va 1\r\nKiss\xc2\xa0Anna 2\r\n\x1b[1A\x1b[2KX 3\r\n' >"$tmp/adat.txt"
printf 'Kov\xc3\xa1cs : 11.5\n\xc3\x89va : 1\nKiss\xc2\xa0Anna : 2\n?[1A?[2KX : 3\n%s\n' "$kerdes" \
  >"$tmp/vart"
konzolon 0 igen "$osz"
# A message, and its status, stay on the screen too.
rm "$tmp/adat.txt"
printf 'Hibas fajl\n%s\n' "$kerdes" >"$tmp/vart"
konzolon 1 igen "$osz"
# The preparer's messages quote the file's own text.
printf 'Anna;5\r\nB\xc3\xa9la;n\xc3\xa1\r\n' >"$tmp/export.csv"
printf '%s\n' "kodolas: UTF-8" "elvalaszto: ';'" "tizedesjel: '.'" "fejlec: nincs" \
  "$(printf '2. sor, 2. mezo ("n\xc3\xa1"): nem szam')" \
  "kesz: 1 versenyzo kiirva ide: adat.txt, 1 sor kihagyva" "$kerdes" >"$tmp/vart"
konzolon 1 igen "$elo" export.csv
# Dropped on it a second time, after a correction: its own window asks before it overwrites.
printf 'Anna;7\r\n' >"$tmp/export.csv"
printf 'Regi 1\n' >"$tmp/adat.txt"
printf '%s\n' "kodolas: UTF-8" "elvalaszto: ';'" "tizedesjel: '.'" "fejlec: nincs" \
  "adat.txt mar letezik. Felulirja? (i/n) i" "kesz: 1 versenyzo kiirva ide: adat.txt" \
  "$kerdes" >"$tmp/vart"
valasz=i konzolon 0 igen "$elo" export.csv
if [ "$(cat "$tmp/adat.txt")" != "Anna 7" ]; then echo "FAIL: adat.txt not overwritten"; hiba=1; fi
printf 'Regi 1\n' >"$tmp/adat.txt"
printf '%s\n' "kodolas: UTF-8" "elvalaszto: ';'" "tizedesjel: '.'" "fejlec: nincs" \
  "adat.txt mar letezik. Felulirja? (i/n) n" \
  "mar letezik: adat.txt; nem irom felul (felulirashoz: --felulir)" "$kerdes" >"$tmp/vart"
valasz=n konzolon 1 igen "$elo" export.csv
if [ "$(cat "$tmp/adat.txt")" != "Regi 1" ]; then echo "FAIL: adat.txt overwritten"; hiba=1; fi
# A workbook dropped on it: the sheet's name and the cells' texts as typed, the whole job done.
rm -f "$tmp/adat.txt"
munkafuzet=$(printf 'Verseny eredm\xc3\xa9nyek.xlsx')
cp "$exportok/verseny.lo.xlsx" "$tmp/$munkafuzet"
printf '%s\n' "munkafuzet: Office Open XML (.xlsx)" \
  "$(printf 'lap: "Eredm\xc3\xa9nyek" (1. a 3 lap kozul)')" "fejlec: 1. sor" \
  "szazalekos cellak: a pontszam a cella erteke (85% = 0.85)" "rejtett sorok is beolvasva: 1 sor" \
  "6. sor, B6 cella: datum vagy idopont, nem pontszam" \
  '8. sor, B8 cella ("#DIV/0!"): hibaerteket ad a keplete' \
  "9. sor, B9 cella: logikai ertek (IGAZ vagy HAMIS), nem pontszam" \
  '10. sor, B10 cella ("nem indult"): szoveg, nem szam' \
  "kesz: 6 versenyzo kiirva ide: adat.txt, 4 sor kihagyva" "$kerdes" >"$tmp/vart"
konzolon 1 igen "$elo" "$munkafuzet"
if [ "$(wc -l <"$tmp/adat.txt")" != 6 ]; then echo "FAIL: the workbook's adat.txt"; hiba=1; fi
# Started by a double-click with no file dropped on it, the preparer says how to use it.
printf '%s\n' "nincs megadott fajl: huzza a fajlt a programra, vagy osszesito-elokeszito NYERS" \
  "Segitseg: osszesito-elokeszito --help" "$kerdes" >"$tmp/vart"
konzolon 1 igen "$elo"
# Started from cmd, the console is cmd's too: no wait.
printf 'Kov\xc3\xa1cs : 1\n' >"$tmp/vart"
printf 'Kov\xc3\xa1cs 1\r\n' >"$tmp/adat.txt"
konzolon 0 nem cmd /c "Z:${osz//\//\\}"
# Run from a Unix shell, Wine's standard output is the shell's descriptor: appending the report
# to adat.txt is refused there too, and the file keeps its bytes.
printf 'Kov 1\r\n' >"$tmp/adat.txt"
s=0
(cd "$tmp" && timeout 60 "$wine" "$osz" >>adat.txt 2>"$tmp/hibak") || s=$?
if [ "$s" != 1 ] || [ "$(tr -d '\r' <"$tmp/hibak")" != "A kimenet az adatfajl" ] ||
   [ "$(wc -c <"$tmp/adat.txt")" != 7 ]; then
  echo "FAIL: osszesito.exe >> adat.txt from a Unix shell: status $s, $(wc -c <"$tmp/adat.txt") bytes"
  hiba=1
else
  echo "ok: osszesito.exe >> adat.txt from a Unix shell is refused"
fi
exit $hiba
