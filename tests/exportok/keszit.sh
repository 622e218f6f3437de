#!/usr/bin/env bash
# Makes the exports beside it anew from the two sheets (eredmenyek.fods, csapatok.fods), with the
# real programs as a user's machine has them: LibreOffice Calc (Debian's libreoffice-calc-nogui)
# in a Hungarian and an English locale, and Gnumeric's ssconvert (gnumeric). `make exportok`
# runs it; the exports are checked in, so the tests need neither program. Each line below is one
# export: LibreOffice's CSV filter options are separator, text delimiter, character set (76
# UTF-8, 65535 UTF-16, 33 Windows-1250, as the filter numbers them), first line, cell formats,
# language, quote all text cells, detect special numbers, save cell contents as shown. Gnumeric
# takes its locale from the C library: hu_HU.UTF-8 must be generated (Debian: locales, then
# hu_HU.UTF-8 in /etc/locale.gen and locale-gen).
set -euo pipefail
cd "$(dirname "$0")"
profil=$(mktemp -d)
trap 'rm -rf "$profil"' EXIT
lo() {  # lo LOCALE OPTIONS SHEET NAME
  local ki="$profil/ki"
  rm -rf "$ki"
  LANG=$1 LC_ALL=$1 soffice -env:UserInstallation="file://$profil/felhasznalo" --headless \
    --convert-to "csv:Text - txt - csv (StarCalc):$2" --outdir "$ki" "$3.fods" >/dev/null 2>&1
  mv "$ki/$3.csv" "$4"
}
xlsx() {  # the sheet as an .xlsx, for Gnumeric to read as a user's workbook
  LANG=C.UTF-8 soffice -env:UserInstallation="file://$profil/felhasznalo" --headless \
    --convert-to xlsx --outdir "$profil" "$1.fods" >/dev/null 2>&1
}
munkafuzetek() {  # the sheet saved as workbooks, as each program saves one: .xlsx and .ods
  for t in xlsx ods ${2:-}; do
    LANG=hu_HU.UTF-8 LC_ALL=hu_HU.UTF-8 soffice -env:UserInstallation="file://$profil/felhasznalo" \
      --headless --convert-to $t --outdir "$profil/lo" "$1.fods" >/dev/null 2>&1
    mv "$profil/lo/$1.$t" "$1.lo.$t"
  done
  for t in xlsx ods; do
    LANG=hu_HU.UTF-8 LC_ALL=hu_HU.UTF-8 ssconvert "$1.lo.ods" "$1.gnumeric.$t" 2>/dev/null
  done
}
gn() {  # gn SHEET NAME OPTIONS
  ssconvert --export-type=Gnumeric_stf:stf_assistant -O "$3" "$profil/$1.xlsx" "$2" 2>/dev/null
}
for lap in eredmenyek csapatok; do
  lo hu_HU.UTF-8 '59,34,76,1,,1038,false,true,true' $lap $lap.lo-hu-pontosvesszo.csv
    lo hu_HU.UTF-8 '59,34,76,1,,1038,true,true,true' $lap $lap.lo-hu-idezett.csv
  lo hu_HU.UTF-8 '9,34,65535,1,,1038,false,true,true' $lap $lap.lo-hu-tab-unicode.txt
  lo hu_HU.UTF-8 '59,34,33,1,,1038,false,true,true' $lap $lap.lo-hu-windows1250.csv
  lo hu_HU.UTF-8 '44,34,76,1,,1038,false,true,true' $lap $lap.lo-hu-vesszo.csv
  lo en_US.UTF-8 '44,34,76,1,,1033,false,true,true' $lap $lap.lo-en-vesszo.csv
  lo en_US.UTF-8 '9,34,76,1,,1033,false,true,true' $lap $lap.lo-en-tab.txt
  xlsx $lap
  ssconvert "$profil/$lap.xlsx" $lap.gnumeric-alap.csv 2>/dev/null
  gn $lap $lap.gnumeric-hu.csv 'separator=; locale=hu_HU.UTF-8 format=preserve'
  gn $lap $lap.gnumeric-tab-windows.txt "separator=\"$(printf '\t')\" eol=windows quoting-mode=always"
  gn $lap $lap.gnumeric-utf16.csv 'separator=; charset=UTF-16 locale=hu_HU.UTF-8 format=preserve'
done
munkafuzetek eredmenyek
munkafuzetek csapatok
munkafuzetek verseny xls  # and as the old binary .xls, which is refused
