# The Windows zip built by cpack, unpacked as a user would, holds the report, the data preparer,
# OLVASSEL.txt, a sample adat.txt and copyright.txt, and nothing else; the read-me is text
# Notepad shows, the report reads the sample with CR LF line ends, and the data file the
# preparer makes of the example export.
#   cmake -DBUILD=dir -DFORRAS=dir -DEMULATOR=wine64 -DMUNKA=dir -P windows_zip.cmake
file(REMOVE_RECURSE ${MUNKA})
file(MAKE_DIRECTORY ${MUNKA}/ki)
execute_process(COMMAND cpack -G ZIP --config ${BUILD}/CPackConfig.cmake -B ${MUNKA}/csomag
                WORKING_DIRECTORY ${MUNKA} RESULT_VARIABLE r OUTPUT_QUIET)
file(GLOB zip ${MUNKA}/csomag/osszesito-*-win64.zip)
if(NOT r EQUAL 0 OR NOT zip)
  message(FATAL_ERROR "cpack made no osszesito-VERSION-win64.zip")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${MUNKA}/ki)
file(GLOB tartalom RELATIVE ${MUNKA}/ki ${MUNKA}/ki/*)
list(SORT tartalom)
set(vart_tartalom OLVASSEL.txt adat.txt copyright.txt osszesito-elokeszito.exe osszesito.exe)
if(NOT tartalom STREQUAL vart_tartalom)
  message(FATAL_ERROR "the zip holds ${tartalom}; expected ${vart_tartalom}")
endif()
# The read-me opens in any Notepad with its accents: UTF-8 with a byte-order mark, CR LF only.
file(READ ${MUNKA}/ki/OLVASSEL.txt olvassel HEX)
string(REGEX REPLACE "0d0a" "" csak_lf "${olvassel}")
if(NOT olvassel MATCHES "^efbbbf" OR csak_lf MATCHES "0a" OR csak_lf MATCHES "0d")
  message(FATAL_ERROR "OLVASSEL.txt is not UTF-8 with a byte-order mark and CR LF line ends")
endif()
file(READ ${MUNKA}/ki/copyright.txt jog HEX)
string(REGEX REPLACE "0d0a" "" jog_lf "${jog}")
if(jog_lf MATCHES "0a" OR jog_lf MATCHES "0d")
  message(FATAL_ERROR "copyright.txt does not have CR LF line ends")
endif()
file(STRINGS ${MUNKA}/ki/OLVASSEL.txt sorok ENCODING UTF-8)
# Every message the report can print, from the report's own table of them.
file(STRINGS ${FORRAS}/src/Kilepes.cpp uzenetek REGEX "return \"[^\"]+\\\\n\";")
set(uzenetszoveg "")
foreach(u ${uzenetek})
  string(REGEX REPLACE ".*return \"([^\"]+)\\\\n\";.*" "\\1" u "${u}")
  list(APPEND uzenetszoveg "${u}")
endforeach()
list(REMOVE_DUPLICATES uzenetszoveg)
list(LENGTH uzenetszoveg uzenetdb)
if(uzenetdb LESS 4)
  message(FATAL_ERROR "found ${uzenetdb} messages in Kilepes.cpp: ${uzenetszoveg}")
endif()
foreach(kell ${uzenetszoveg} "osszesito-elokeszito" "PowerShell" "cmd" "MIT")
  string(FIND "${sorok}" "${kell}" hol)
  if(hol EQUAL -1)
    message(FATAL_ERROR "OLVASSEL.txt does not tell of ${kell}")
  endif()
endforeach()
# Runs the zip's report in konyvtar: it must end with status 0 and write the bytes given in hex
# (ARGN, in pieces); elotte is the status of what ran before it there, 0 too.
function(JelentesEgyezik konyvtar mi elotte)
  execute_process(COMMAND ${EMULATOR} ${MUNKA}/ki/osszesito.exe WORKING_DIRECTORY ${konyvtar}
                  OUTPUT_FILE ${konyvtar}.jelentes RESULT_VARIABLE r)
  file(READ ${konyvtar}.jelentes kapott HEX)
  string(REPLACE ";" "" vart "${ARGN}")
  if(NOT elotte EQUAL 0 OR NOT r EQUAL 0 OR NOT kapott STREQUAL vart)
    message(FATAL_ERROR "${mi}: the report is ${kapott}, status ${r} (before it ${elotte}); "
                        "expected ${vart}")
  endif()
endfunction()

# The sample data file, in the zip as a user finds it, reports its accented names with CR LF:
# "Kovács : 18.5", "Éva : 28.25", "Ödön : 20.25", "Szőke : 6".
JelentesEgyezik(${MUNKA}/ki "the zip's sample" 0
  "4b6f76c3a16373203a2031382e350d0ac3897661203a2032382e32350d0ac39664c3b66e203a2032"
  "302e32350d0a537ac5916b65203a20360d0a")
# The read-me's first example is what the zip's report prints of the zip's sample.
file(STRINGS ${MUNKA}/ki.jelentes peldasorok ENCODING UTF-8)
foreach(sor ${peldasorok})
  string(REPLACE "\r" "" sor "${sor}")
  string(FIND "${sorok}" "    ${sor}" hol)
  if(hol EQUAL -1)
    message(FATAL_ERROR "OLVASSEL.txt's example does not show the sample's line: ${sor}")
  endif()
endforeach()
# The zip's preparer makes the data file of a spreadsheet's export, and its report reads it:
# "Kovács Anna : 18.5", "Team 2 : 11", "Érdi Ágnes : 28.25", each name joined by U+00A0, CR LF.
file(MAKE_DIRECTORY ${MUNKA}/export)
file(COPY ${FORRAS}/examples/eredmenyek.csv DESTINATION ${MUNKA}/export)
execute_process(COMMAND ${EMULATOR} ${MUNKA}/ki/osszesito-elokeszito.exe eredmenyek.csv
                WORKING_DIRECTORY ${MUNKA}/export RESULT_VARIABLE r ERROR_QUIET)
JelentesEgyezik(${MUNKA}/export "after the zip's preparer" ${r}
  "4b6f76c3a16373c2a0416e6e61203a2031382e350d0a5465616dc2a032203a2031310d0ac3897264"
  "69c2a0c381676e6573203a2032382e32350d0a")
message(STATUS "ok: ${zip}")
