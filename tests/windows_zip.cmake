# The Windows zip built by cpack, unpacked as a user would, holds the program, README.txt and
# copyright.txt, and its program reports the example with CR LF line ends.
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
foreach(f osszesito.exe README.txt copyright.txt)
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
message(STATUS "ok: ${zip}")
