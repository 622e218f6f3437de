# expat for the Windows build: Debian's source package built static with the cross compiler
# (packaging/windows/expat.sh), once per build tree, at configure time; then its own CMake
# package, as EXPAT::EXPAT.
set(OSSZESITO_EXPAT ${CMAKE_BINARY_DIR}/expat-mingw)
if(NOT EXISTS ${OSSZESITO_EXPAT}/prefix/lib/libexpat.a)
  message(STATUS "Building expat for Windows from Debian's source package")
  execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/packaging/windows/expat.sh ${OSSZESITO_EXPAT}
                          ${CMAKE_TOOLCHAIN_FILE} RESULT_VARIABLE eredmeny)
  if(NOT eredmeny EQUAL 0)
    message(FATAL_ERROR "expat for Windows could not be built (packaging/windows/expat.sh)")
  endif()
endif()
find_package(expat CONFIG REQUIRED PATHS ${OSSZESITO_EXPAT}/prefix NO_DEFAULT_PATH
             NO_CMAKE_FIND_ROOT_PATH)
add_library(EXPAT::EXPAT ALIAS expat::expat)
