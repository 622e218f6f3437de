#!/usr/bin/env bash
# The whole-process benchmark: osszesito against the floor (the report's lines written as the
# report writes them, nothing else), side by side, on 1,000,000 lines of every shape of score,
# to /dev/null and to a regular file, where both gather their lines, and to a pipe, where both
# write each line at once; then the two-decimal file by output target, with awk and the standard
# library's conversions beside it; then 10,000,000 lines and one line of 10,000,000 scores; then
# the data preparer.
#   bench/run.sh BUILD_DIR [DATA_DIR]    (REPS=7 repetitions by default)
# Times are medians; a ratio is the median of the ratios of runs made back to back, the two runs
# of a pair in turns one first and the other. By output target, the floor and osszesito run
# 3 * REPS pairs (awk REPS runs): a pipe's pairs spread several times wider than /dev/null's.
set -euo pipefail
build=$(cd "$1" && pwd)
data=${2:-${TMPDIR:-/tmp}/osszesito-bench}
reps=${REPS:-7}
pairs=$((3 * reps))
osz=$build/osszesito
plain=${PLAIN:+$(realpath "$PLAIN")}  # the runs below change directory
meres=$build/bench/meres
mkdir -p "$data"

make_data() {  # dir mode n
  if [ ! -s "$1/adat.txt" ] || [ ! -s "$1/vart.txt" ]; then
    mkdir -p "$1"
    "$build/bench/adatgen" "$2" "$3" "$1/adat.txt" "$1/vart.txt"
  fi
}
shapes=${SHAPES:-"two_decimals mixed_decimals 7_digits 9_digits 17_digits exponent 40_digits subnormal"}
for s in $shapes; do make_data "$data/$s" "$s" 1000000; done
make_data "$data/m10" two_decimals 10000000
make_data "$data/egysor" egysor 10000000
if [ ! -s "$data/export/export.csv" ] || [ ! -s "$data/export/vart.txt" ]; then
  mkdir -p "$data/export"
  "$build/bench/exportgen" 1000000 "$data/export/export.csv" "$data/export/vart.txt"
fi
if [ ! -s "$data/export/book.xlsx" ] || [ ! -s "$data/export/book-vart.txt" ]; then
  "$build/bench/munkafuzetgen" 1000000 "$data/export/book.xlsx" "$data/export/book.ods" \
    "$data/export/book-vart.txt"
fi

awk_report='{s=0; for(i=2;i<=NF;i++) s+=$i; printf "%s : %g\n", $1, s; fflush()}'

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# The median of the ratios of runs made back to back (A's i-th over B's i-th): a slow spell of
# a shared machine falls on both runs of a pair alike.
paired() {  # A B TARGET: over as many pairs as both have runs
  paste "$tmp/$1.$3.s" "$tmp/$2.$3.s" | awk 'NF == 2 {print $1 / $2}' | median |
    awk '{printf "%.2f", $1}'
}

# run NAME DIR TARGET CMD...: one timed run, appended to $tmp/NAME.TARGET.{s,kb}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
run() {
  local name=$1 dir=$2 target=$3
  shift 3
  local out=null
  [ "$target" = pipe ] && out=pipe
  [ "$target" = file ] && out="file:$tmp/out"
  local r
  r=$(cd "$dir" && "$meres" "$out" "$@" 2>>"$tmp/stderr")  # the preparer's messages
  echo "${r% *}" >>"$tmp/$name.$target.s"
  echo "${r#* }" >>"$tmp/$name.$target.kb"
}
med() { median <"$tmp/$1.$2.s"; }
medkb() { median <"$tmp/$1.$2.kb"; }

check_same() {  # dir: osszesito's output must be byte for byte what the floor writes
  (cd "$1" && "$osz" >"$tmp/osz.out" && "$build/bench/padlo" adat.txt vart.txt >"$tmp/padlo.out")
  if cmp -s "$tmp/osz.out" "$tmp/padlo.out"; then
    echo "output check ($(basename "$1")): identical to the floor's, $(wc -l <"$tmp/osz.out") lines"
  else
    echo "output check ($(basename "$1")): DIFFERENT from the floor's" >&2
    exit 1
  fi
}

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "awk: $(readlink -f "$(command -v awk)")"
for d in $shapes m10 egysor; do check_same "$data/$d"; done
prep=$build/osszesito-elokeszito
prep_check() {  # FILE EXPECTED: the preparer's file of FILE must be EXPECTED byte for byte
  rm -f "$tmp/adat.txt"
  "$prep" "$data/export/$1" "$tmp/adat.txt" 2>/dev/null || true
  if cmp -s "$tmp/adat.txt" "$data/export/$2"; then
    echo "output check ($1): the preparer's file is the one expected, $(wc -l <"$tmp/adat.txt") lines"
  else
    echo "output check ($1): the preparer's file is DIFFERENT from the one expected" >&2
    exit 1
  fi
}
prep_check export.csv vart.txt
prep_check book.xlsx book-vart.txt
prep_check book.ods book-vart.txt
echo

# pair ROUND A B: the commands A and B back to back, A first on even rounds and B first on odd
# ones, so that neither always meets the machine as the other left it.
pair() {
  if (($1 % 2 == 0)); then eval "$2"; eval "$3"; else eval "$3"; eval "$2"; fi
}

# To a file and to /dev/null the report gathers its lines: against the floor that gathers too.
# To a pipe it writes each line at once: against the floor that does.
for ((i = 0; i < reps; i++)); do
  for s in $shapes; do
    for t in null file; do
      pair $i 'run "gyujto_$s" "$data/$s" $t "$build/bench/padlo" adat.txt vart.txt gyujtve' \
        'run "osz_$s" "$data/$s" $t "$osz"'
    done
    pair $i 'run "padlo_$s" "$data/$s" pipe "$build/bench/padlo" adat.txt vart.txt' \
      'run "osz_$s" "$data/$s" pipe "$osz"'
  done
done
echo "1,000,000 lines of a name and 3 to 8 scores, median of $reps runs each; to /dev/null and to a file"
echo "the report gathers its lines, and the floor (the lines it should write, gathered alike) too;"
echo "to a pipe drained by cat it writes each line at once, and the floor too"
printf '%-14s %-22s %8s %8s %7s %8s %8s %7s %8s %8s %7s %8s %9s\n' shape example "floor s" \
  "osz s" "x floor" "floor s" "osz s" "x floor" "floor s" "osz s" "x floor" "MB/s" "peak KiB"
printf '%-37s %-25s %-25s %-25s\n' "" "/dev/null" "file" "pipe"
for s in $shapes; do
  bytes=$(stat -c %s "$data/$s/adat.txt")
  example=$(head -c 200 "$data/$s/adat.txt" | head -1 | cut -d' ' -f2)
  printf '%-14s %-22s %8.3f %8.3f %7s %8.3f %8.3f %7s %8.3f %8.3f %7s %8.0f %9s\n' "$s" \
    "${example:0:22}" \
    "$(med "gyujto_$s" null)" "$(med "osz_$s" null)" "$(paired "osz_$s" "gyujto_$s" null)" \
    "$(med "gyujto_$s" file)" "$(med "osz_$s" file)" "$(paired "osz_$s" "gyujto_$s" file)" \
    "$(med "padlo_$s" pipe)" "$(med "osz_$s" pipe)" "$(paired "osz_$s" "padlo_$s" pipe)" \
    "$(awk -v b="$bytes" -v t="$(med "osz_$s" null)" 'BEGIN {print b / t / 1e6}')" \
    "$(medkb "osz_$s" file)"
done
echo

if [ -n "$plain" ]; then  # the same program built without hardening, side by side
  for ((i = 0; i < reps; i++)); do
    pair $i 'run hardened "$data/two_decimals" null "$osz"' \
      'run plain "$data/two_decimals" null "$plain"'
  done
  echo "hardening: two decimals to /dev/null, hardened $(med hardened null) s, without $(med plain null) s, ratio $(paired hardened plain null)"
  echo
fi

# By output target: to a pipe the report writes each line at once, against the floor that does;
# to /dev/null and a file it gathers them, against the floor that gathers. awk and the standard
# library's conversions (bench/szabvanyos) run beside it.
for t in null pipe file; do
  floor_args='adat.txt vart.txt'
  [ "$t" != pipe ] && floor_args='adat.txt vart.txt gyujtve'
  for ((i = 0; i < pairs; i++)); do
    pair $i 'run padlo "$data/two_decimals" $t "$build/bench/padlo" $floor_args' \
      'run osz "$data/two_decimals" $t "$osz"'
    if ((i < reps)); then
      run awk "$data/two_decimals" $t awk "$awk_report" adat.txt
      run szabv "$data/two_decimals" $t "$build/bench/szabvanyos" adat.txt
    fi
  done
done
echo "two decimals, 1,000,000 lines, by output target, median of $pairs runs each (awk and the standard library's $reps), wall seconds"
echo "floor: one write a line to the pipe, gathered to /dev/null and the file, as the report writes"
printf '%-10s %9s %11s %7s %9s %10s %11s %10s %14s\n' output floor osszesito ratio awk awk/osz \
  "from/to_chars" "std/osz" "osz peak KiB"
for t in null pipe file; do
  printf '%-10s %9.3f %11.3f %7s %9.3f %10s %11.3f %10s %14s\n' "$t" "$(med padlo $t)" \
    "$(med osz $t)" "$(paired osz padlo $t)" "$(med awk $t)" "$(paired awk osz $t)" \
    "$(med szabv $t)" "$(paired szabv osz $t)" "$(medkb osz $t)"
done
echo

r10=$(( reps < 3 ? reps : 3 ))
for ((i = 0; i < r10; i++)); do
  run padlo10 "$data/m10" null "$build/bench/padlo" adat.txt vart.txt gyujtve
  run osz10 "$data/m10" null "$osz"
  run egysor "$data/egysor" null "$osz"
done
bytes=$(stat -c %s "$data/egysor/adat.txt")
limit=$(( bytes / 1024 + 10000000 * 4 / 1024 + 4096 ))
echo "10,000,000 lines, /dev/null, median of $r10: gathered floor $(med padlo10 null) s, osszesito $(med osz10 null) s, peak $(medkb osz10 null) KiB"
echo "one line of 10,000,000 scores ($bytes bytes): osszesito $(med egysor null) s, peak $(medkb egysor null) KiB (limit $limit KiB)"

# The least address space (ulimit -v) that one line of 100,000,000 bytes needs, by what it holds.
least_vm() {  # dir: bisect ulimit -v, in KiB, between a floor and a ceiling that surely works
  local lo=1000 hi=4000000 mid
  while ((hi - lo > 1000)); do
    mid=$(((lo + hi) / 2))
    if (cd "$1" && ulimit -v $mid && "$osz" >/dev/null 2>&1); then hi=$mid; else lo=$mid; fi
  done
  echo $hi
}
mkdir -p "$data/hosszu_nev" "$data/hosszu_szoveg" "$data/hosszu_pontok"
line=100000000
[ -s "$data/hosszu_nev/adat.txt" ] ||
  { head -c $((line - 3)) /dev/zero | tr '\0' x; printf ' 1\n'; } >"$data/hosszu_nev/adat.txt"
[ -s "$data/hosszu_szoveg/adat.txt" ] ||
  { printf 'A x '; head -c $((line - 5)) /dev/zero | tr '\0' y; echo; } >"$data/hosszu_szoveg/adat.txt"
[ -s "$data/hosszu_pontok/adat.txt" ] ||
  # yes ends by SIGPIPE once head has its lines; pipefail must not take that for a failure.
  { printf A; { yes ' 1' || true; } | head -n $(((line - 2) / 2)) | tr -d '\n'; echo; } \
    >"$data/hosszu_pontok/adat.txt"
limit=$((4 * line / 1024 + 16 * 1024))
echo "one line of $line bytes, least address space (ulimit -v) in KiB, limit 4B + 16 MiB = $limit:"
echo "  one name $(least_vm "$data/hosszu_nev"), a name and text $(least_vm "$data/hosszu_szoveg"), scores only $(least_vm "$data/hosszu_pontok")"

# The data preparer on an export of 1,000,000 competitors, beside one pass of the same conversion
# by awk (the README's recipes in one program) and the report on what it prepared.
prep_awk='BEGIN { FS = ";" }
{ sub(/\r$/, ""); if (NR == 1) { sub(/^\xEF\xBB\xBF/, ""); next }
  n = $1; gsub(/"/, "", n); gsub(/ /, "_", n); s = n
  for (i = 2; i <= NF; i++) if ($i != "") { v = $i; sub(/,/, ".", v); s = s " " v }
  if (s != "") print s }'
for ((i = 0; i < reps; i++)); do
  pair $i 'rm -f "$tmp/adat.txt"; run prep "$data/export" file "$prep" export.csv "$tmp/adat.txt"' \
    'run prepawk "$data/export" file awk "$prep_awk" export.csv'
  mkdir -p "$tmp/j" && cp "$tmp/adat.txt" "$tmp/j/adat.txt"
  run prepjel "$tmp/j" null "$osz"
done
bytes=$(stat -c %s "$data/export/export.csv")
echo
echo "the data preparer, an export of 1,000,000 competitors ($bytes bytes, $((bytes / 1024)) KiB), median of $reps runs"
printf '  %-40s %8s s  peak %s KiB\n' "osszesito-elokeszito export.csv adat.txt" "$(med prep file)" "$(medkb prep file)"
printf '  %-40s %8s s  peak %s KiB  (awk / preparer %s)\n' "awk, one pass of the same conversion" "$(med prepawk file)" "$(medkb prepawk file)" "$(paired prepawk prep file)"
printf '  %-40s %8s s  peak %s KiB\n' "osszesito on the prepared file" "$(med prepjel null)" "$(medkb prepjel null)"

# The workbook of the same rows: the preparer on the .xlsx (and the .ods) against the floor of
# that path, the sheet's part inflated by unzip plus the export's path, run in turns.
if command -v unzip >/dev/null; then
  for ((i = 0; i < reps; i++)); do
    pair $i 'rm -f "$tmp/adat.txt"; run wbx "$data/export" file "$prep" book.xlsx "$tmp/adat.txt"' \
      'run unzx "$data/export" null unzip -p book.xlsx xl/worksheets/sheet1.xml
       rm -f "$tmp/adat.txt"; run csvx "$data/export" file "$prep" export.csv "$tmp/adat.txt"'
    pair $i 'rm -f "$tmp/adat.txt"; run wbo "$data/export" file "$prep" book.ods "$tmp/adat.txt"' \
      'run unzo "$data/export" null unzip -p book.ods content.xml'
  done
  # A round's ratio: the workbook's time over the sum of its floor's two.
  wb_ratio() {  # WORKBOOK UNZIP
    paste "$tmp/$1.file.s" "$tmp/$2.null.s" "$tmp/csvx.file.s" |
      awk 'NF == 3 {print $1 / ($2 + $3)}' | median | awk '{printf "%.2f", $1}'
  }
  for b in xlsx ods; do
    echo "  $(printf '%-40s' "osszesito-elokeszito book.$b adat.txt") $(med wb${b:0:1} file) s  peak $(medkb wb${b:0:1} file) KiB" \
      "($(stat -c %s "$data/export/book.$b") bytes; x (unzip $(med unz${b:0:1} null) s + export $(med csvx file) s): $(wb_ratio wb${b:0:1} unz${b:0:1}))"
  done
else
  echo "  the workbook rows need unzip (Debian: unzip)"
fi
