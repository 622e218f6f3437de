# libxml2 for the Windows build: Debian's source package built static with the cross compiler
# (packaging/windows/libxml2.sh), once per build tree, at configure time; then its own CMake
# package, LibXml2::LibXml2.
set(OSSZESITO_LIBXML2 ${CMAKE_BINARY_DIR}/libxml2-mingw)
if(NOT EXISTS ${OSSZESITO_LIBXML2}/prefix/lib/libxml2.a)
  message(STATUS "Building libxml2 for Windows from Debian's source package")
  execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/packaging/windows/libxml2.sh
                          ${OSSZESITO_LIBXML2} ${CMAKE_TOOLCHAIN_FILE} RESULT_VARIABLE eredmeny)
  if(NOT eredmeny EQUAL 0)
    message(FATAL_ERROR "libxml2 for Windows could not be built (packaging/windows/libxml2.sh)")
  endif()
endif()
set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)
find_package(libxml2 CONFIG REQUIRED PATHS ${OSSZESITO_LIBXML2}/prefix NO_DEFAULT_PATH
             NO_CMAKE_FIND_ROOT_PATH)
