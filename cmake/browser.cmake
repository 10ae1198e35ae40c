# The browser build: the game as a WebAssembly module, and a site for each language around it. The site's
# resources are those that the desktop build baked, in ZIMBLORA_RESOURCES.

# Only the header-only libraries come from the system's include folder, which is otherwise the desktop's.
set(browser_headers ${PROJECT_BINARY_DIR}/include)
foreach(folder glm nlohmann stb)
  file(MAKE_DIRECTORY ${browser_headers})
  file(CREATE_LINK /usr/include/${folder} ${browser_headers}/${folder} SYMBOLIC)
endforeach()
add_library(glm::glm INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${browser_headers})
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${browser_headers})

set(ZIMBLORA_MEDIA stb CACHE STRING "" FORCE)  # the browser decodes the pictures
add_subdirectory(src)
add_subdirectory(tools/playtest)  # for the browser tests, not the sites
