#!/usr/bin/env bash
# Two builds of the report side by side: this one and another (make bench-osszevet REF=COMMIT
# builds the commit's), on make bench's data of every shape, to /dev/null and to a file. The
# runs alternate, the one build first on even rounds and the other on odd ones, each pinned to
# one CPU by meres; a ratio is the median of the rounds' ratios, this build's time over the
# other's. Then each build's instructions per score, counted by cachegrind on 200,000 lines of
# each shape: a count is the same from run to run, where a time is not.
#   bench/osszevet.sh BUILD REF_BUILD [DATA_DIR]    (REPS=9 rounds)
set -euo pipefail
build=$(cd "$1" && pwd)
ref=$(cd "$2" && pwd)
data=${3:-${TMPDIR:-/tmp}/osszesito-bench}
reps=${REPS:-9}
meres=$build/bench/meres
shapes=${SHAPES:-"two_decimals mixed_decimals 7_digits 9_digits 17_digits exponent 40_digits subnormal"}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for s in $shapes; do
  for d in "$data/$s:1000000" "$data/${s}_200k:200000"; do
    if [ ! -s "${d%:*}/adat.txt" ]; then
      mkdir -p "${d%:*}"
      "$build/bench/adatgen" "$s" "${d#*:}" "${d%:*}/adat.txt" "${d%:*}/vart.txt"
    fi
  done
  for b in "$build" "$ref"; do
    if ! (cd "$data/$s" && "$b/osszesito" | cmp -s - vart.txt); then
      echo "output check ($s): $b/osszesito does not print the report expected" >&2
      exit 1
    fi
  done
done

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
run() {  # NAME DIR TARGET PROGRAM: one timed run, its seconds appended to $tmp/NAME.TARGET
  local out=null
  [ "$3" = file ] && out="file:$tmp/out"
  local r
  r=$(cd "$2" && "$meres" "$out" "$4")
  echo "${r% *}" >>"$tmp/$1.$3"
}
for ((i = 0; i < reps; i++)); do
  for s in $shapes; do
    for t in null file; do
      if ((i % 2 == 0)); then
        run "ez_$s" "$data/$s" $t "$build/osszesito"
        run "ref_$s" "$data/$s" $t "$ref/osszesito"
      else
        run "ref_$s" "$data/$s" $t "$ref/osszesito"
        run "ez_$s" "$data/$s" $t "$build/osszesito"
      fi
    done
  done
done
med() { median <"$tmp/$1.$2"; }
paired() { paste "$tmp/$1.$3" "$tmp/$2.$3" | awk '{print $1 / $2}' | median | awk '{printf "%.3f", $1}'; }
# Instructions per score: cachegrind's count of the whole run over the scores of the file.
utasitas() {  # PROGRAM DIR
  (cd "$2" && valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null "$1" \
    2>&1 >/dev/null) | awk '/I *refs:/ {gsub(",", "", $NF); print $NF}'
}

echo "this build: $build"
echo "the other:  $ref"
echo "1,000,000 lines of each shape, $reps rounds, wall seconds (medians); ratio = this / the other"
echo "instructions per score: cachegrind, 200,000 lines of each shape, the whole run over its scores"
printf '%-15s %9s %9s %7s   %9s %9s %7s   %9s %9s\n' shape "other s" "this s" ratio \
  "other s" "this s" ratio "other" "this"
printf '%-15s %-27s   %-27s   %s\n' "" "/dev/null" "file" "instructions per score"
for s in $shapes; do
  d=$data/${s}_200k
  pontok=$(awk '{n += NF - 1} END {print n}' "$d/adat.txt")
  ir_ref=$(utasitas "$ref/osszesito" "$d")
  ir_ez=$(utasitas "$build/osszesito" "$d")
  printf '%-15s %9.3f %9.3f %7s   %9.3f %9.3f %7s   %9.1f %9.1f\n' "$s" \
    "$(med "ref_$s" null)" "$(med "ez_$s" null)" "$(paired "ez_$s" "ref_$s" null)" \
    "$(med "ref_$s" file)" "$(med "ez_$s" file)" "$(paired "ez_$s" "ref_$s" file)" \
    "$(awk -v i="$ir_ref" -v p="$pontok" 'BEGIN {print i / p}')" \
    "$(awk -v i="$ir_ez" -v p="$pontok" 'BEGIN {print i / p}')"
done
