# What a desktop needs to list each language's game in its menu, and a Debian package for each: `cpack` in
# the build folder writes zimblora-en_VERSION_amd64.deb and zimblora-ru_VERSION_amd64.deb.

set(desktop ${PROJECT_SOURCE_DIR}/assets/desktop)
set(package ${CMAKE_CURRENT_LIST_DIR}/package)
set(icon_sizes 16 22 24 32 48 64 128 256)  # those that desktops ask for

set(icons)
foreach(size IN LISTS icon_sizes)
  set(icon ${PROJECT_BINARY_DIR}/icons/${size}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons
    COMMAND bake icon ${desktop}/zimblora.svg ${size} ${icon}
    DEPENDS bake ${desktop}/zimblora.svg VERBATIM)
  list(APPEND icons ${icon})
endforeach()
# The same drawing for the browser build's home screen, whose manifest asks for these two.
foreach(size 192 512)
  set(icon ${PROJECT_BINARY_DIR}/web-icons/icon-${size}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/web-icons
    COMMAND bake icon ${desktop}/zimblora.svg ${size} ${icon}
    DEPENDS bake ${desktop}/zimblora.svg VERBATIM)
  list(APPEND icons ${icon})
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})

# Debian wants the changelog packed as tightly as it goes, with no time in it.
add_custom_command(OUTPUT changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${package}/changelog changelog
  COMMAND gzip -9nf changelog
  DEPENDS ${package}/changelog VERBATIM)
add_custom_target(changelog ALL DEPENDS changelog.gz)
file(STRINGS ${package}/changelog latest LIMIT_COUNT 1)
if(NOT latest MATCHES "^zimblora \\(${PROJECT_VERSION}\\)")
  message(FATAL_ERROR "The changelog's latest entry is not for version ${PROJECT_VERSION}")
endif()

# Ours, then the fonts' own terms as Debian gives them.
file(READ ${package}/copyright copyright)
foreach(font fonts-sil-andika fonts-comfortaa)
  set(terms /usr/share/doc/${font}/copyright)
  if(EXISTS ${terms})
    file(READ ${terms} terms)
  endif()
  string(APPEND copyright "\n${font}:\n\n${terms}")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/copyright "${copyright}")

set(name_en English)
set(letters_en 26)
set(name_ru Russian)
set(letters_ru 33)

# A manual page for each program, packed as the changelog is.
foreach(language IN LISTS languages)
  set(TITLE ZIMBLORA-${language})
  string(TOUPPER ${TITLE} TITLE)
  set(Language ${name_${language}})
  set(letters ${letters_${language}})
  set(other ${languages})
  list(REMOVE_ITEM other ${language})
  set(version ${PROJECT_VERSION})
  configure_file(${package}/zimblora.6.in man/zimblora-${language}.6 @ONLY)
  add_custom_command(OUTPUT man/zimblora-${language}.6.gz
    COMMAND gzip -9nkf man/zimblora-${language}.6
    DEPENDS ${PROJECT_BINARY_DIR}/man/zimblora-${language}.6 VERBATIM)
  list(APPEND manuals man/zimblora-${language}.6.gz)
endforeach()
add_custom_target(manuals ALL DEPENDS ${manuals})

foreach(language IN LISTS languages)
  set(name zimblora-${language})
  install(FILES ${desktop}/${name}.desktop DESTINATION share/applications COMPONENT ${language})
  install(FILES ${desktop}/zimblora.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${name}.svg
    COMPONENT ${language})
  foreach(size IN LISTS icon_sizes)
    install(FILES ${PROJECT_BINARY_DIR}/icons/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
      RENAME ${name}.png COMPONENT ${language})
  endforeach()
  install(FILES ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION share/doc/${name}
    COMPONENT ${language})
  install(FILES ${PROJECT_BINARY_DIR}/man/${name}.6.gz DESTINATION share/man/man6 COMPONENT ${language})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zimblora)
set(CPACK_PACKAGE_VENDOR "Zimblora developers")
set(CPACK_PACKAGE_CONTACT "Zimblora developers <zimblora@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${languages})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# SDL opens these as it starts, and Mesa draws where there is no GPU. The libraries that the programs link
# are added as cpack runs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri")
set(CPACK_PROJECT_CONFIG_FILE ${package}/dependencies.cmake)
set(CPACK_ZIMBLORA_BUILD ${PROJECT_BINARY_DIR})
file(WRITE ${PROJECT_BINARY_DIR}/package/debian/control "")  # dpkg-shlibdeps asks for one
# Links open in the browser or the mail program, and a banner comes over HTTPS.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, ca-certificates")
foreach(language IN LISTS languages)
  string(TOUPPER ${language} upper)
  set(CPACK_DEBIAN_${upper}_DESCRIPTION "letters and digits game for children, in ${name_${language}}
A touch game that teaches three- to six-year-olds the ${letters_${language}} letters of
the ${name_${language}} alphabet and the ten digits. In each scene an animal greets
the child, names its letter and asks for help, and the child drags it
through a small game that paints the big letter. Nothing has to be read:
the game speaks.")
endforeach()
include(CPack)
