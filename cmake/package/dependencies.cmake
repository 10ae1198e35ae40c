# Run by cpack. Its own search for libraries runs `file` on each of the game's resources, which takes a
# minute; the programs are all that need it.
foreach(language IN LISTS CPACK_COMPONENTS_ALL)
  execute_process(COMMAND dpkg-shlibdeps -O ${CPACK_ZIMBLORA_BUILD}/zimblora-${language}
    WORKING_DIRECTORY ${CPACK_ZIMBLORA_BUILD}/package OUTPUT_VARIABLE libraries OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "^shlibs:Depends=" "" libraries "${libraries}")
  string(TOUPPER ${language} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${libraries}")
endforeach()
