# The Windows program as a user runs it: a directory with adat.txt, the report on standard
# output with CR LF line ends, the message on standard error, the exit status, byte for byte.
#   cmake -DPROGRAM=osszesito.exe -DEMULATOR=wine64 -DMUNKA=dir -P windows_e2e.cmake
string(ASCII 26 ctrlz)
set(hibak 0)

# eset(NAME DATA EXPECTED_OUT EXPECTED_ERR EXPECTED_STATUS): DATA "-" means no adat.txt.
function(eset nev adat ki hiba statusz)
  set(d ${MUNKA}/${nev})
  file(REMOVE_RECURSE ${d})
  file(MAKE_DIRECTORY ${d})
  if(NOT adat STREQUAL "-")
    file(WRITE ${d}/adat.txt "${adat}")
  endif()
  # Byte for byte: the outputs go to files and are compared as hexadecimal.
  execute_process(COMMAND ${EMULATOR} ${PROGRAM} WORKING_DIRECTORY ${d}
                  OUTPUT_FILE ${d}/ki ERROR_FILE ${d}/hiba RESULT_VARIABLE kapottStatusz)
  file(WRITE ${d}/vart_ki "${ki}")
  file(WRITE ${d}/vart_hiba "${hiba}")
  foreach(f ki hiba vart_ki vart_hiba)
    file(READ ${d}/${f} ${f}_hex HEX)
  endforeach()
  if(NOT ki_hex STREQUAL vart_ki_hex OR NOT hiba_hex STREQUAL vart_hiba_hex
     OR NOT kapottStatusz EQUAL statusz)
    message(SEND_ERROR "${nev}: output ${ki_hex} (expected ${vart_ki_hex}), error ${hiba_hex} "
                       "(expected ${vart_hiba_hex}), status ${kapottStatusz} (expected ${statusz})")
  else()
    message(STATUS "ok: ${nev}")
  endif()
endfunction()

eset(Example "Alfa 5.5 5.75 6.0\nBeta 4.25 5 5.5 5.5\nGamma 6\n"
     "Alfa : 17.25\r\nBeta : 20.25\r\nGamma : 6\r\n" "" 0)
eset(CtrlZIsData "A 1\n${ctrlz}\nB 2\n" "A : 1\r\n${ctrlz} : 0\r\nB : 2\r\n" "" 0)
eset(CarriageReturns "A 1\r\nB 2.5\r\n" "A : 1\r\nB : 2.5\r\n" "" 0)
eset(Notation "M 1000000\nK 0.00001\n" "M : 1e+006\r\nK : 1e-005\r\n" "" 0)
eset(MissingFile "-" "" "Hibas fajl\r\n" 1)
