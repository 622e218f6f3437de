# The Windows zip built by cpack, unpacked as a user would, holds the report, the data preparer,
# README.txt and copyright.txt; its report reads the example with CR LF line ends, and the data
# file its preparer makes of the example export.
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
foreach(f osszesito.exe osszesito-elokeszito.exe README.txt copyright.txt)
  if(NOT EXISTS ${MUNKA}/ki/${f})
    message(FATAL_ERROR "the zip has no ${f}")
  endif()
endforeach()
file(COPY ${FORRAS}/examples/adat.txt DESTINATION ${MUNKA}/ki)
execute_process(COMMAND ${EMULATOR} ${MUNKA}/ki/osszesito.exe WORKING_DIRECTORY ${MUNKA}/ki
                OUTPUT_FILE ${MUNKA}/jelentes RESULT_VARIABLE r)
file(WRITE ${MUNKA}/vart "Alfa : 17.25\r\nBeta : 20.25\r\nGamma : 6\r\n")
file(READ ${MUNKA}/jelentes kapott HEX)
file(READ ${MUNKA}/vart vart HEX)
if(NOT r EQUAL 0 OR NOT kapott STREQUAL vart)
  message(FATAL_ERROR "the zip's program wrote ${kapott}, status ${r}; expected ${vart}")
endif()
# The zip's preparer makes the data file of a spreadsheet's export, and its report reads it.
file(MAKE_DIRECTORY ${MUNKA}/export)
file(COPY ${FORRAS}/examples/eredmenyek.csv DESTINATION ${MUNKA}/export)
execute_process(COMMAND ${EMULATOR} ${MUNKA}/ki/osszesito-elokeszito.exe eredmenyek.csv
                WORKING_DIRECTORY ${MUNKA}/export RESULT_VARIABLE r ERROR_QUIET)
execute_process(COMMAND ${EMULATOR} ${MUNKA}/ki/osszesito.exe WORKING_DIRECTORY ${MUNKA}/export
                OUTPUT_FILE ${MUNKA}/jelentes2)
file(READ ${MUNKA}/jelentes2 kapott HEX)
# "Kovács Anna : 18.5", "Team 2 : 11", "Érdi Ágnes : 28.25", each name joined by U+00A0, CR LF.
set(vart
    "4b6f76c3a16373c2a0416e6e61203a2031382e350d0a5465616dc2a032203a2031310d0ac3897264"
    "69c2a0c381676e6573203a2032382e32350d0a")
string(REPLACE ";" "" vart "${vart}")
if(NOT r EQUAL 0 OR NOT kapott STREQUAL vart)
  message(FATAL_ERROR "after the zip's preparer the report is ${kapott}, status ${r}; expected ${vart}")
endif()
message(STATUS "ok: ${zip}")
