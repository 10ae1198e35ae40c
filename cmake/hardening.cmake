# The release programs are built as Debian builds its own: with fortified functions, a protected stack and
# relocations read-only from the start. dpkg-buildflags says how; the optimisation stays ours, and no path of
# this checkout goes into the flags, so that other checkouts share what ccache keeps.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  return()
endif()
set(buildflags ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
  "DEB_CXXFLAGS_MAINT_STRIP=-g -O2" ${DPKG_BUILDFLAGS} --get)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${buildflags} ${kind} OUTPUT_VARIABLE ${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(APPEND CMAKE_CXX_FLAGS_RELEASE " ${CPPFLAGS} ${CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS_RELEASE " ${LDFLAGS}")
string(APPEND CMAKE_SHARED_LINKER_FLAGS_RELEASE " ${LDFLAGS}")
