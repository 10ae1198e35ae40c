# The target "resources": all that the game reads at run time. Each atlas, background and letter is a job
# of its own, which runs again only when one of its sources changes.
set(resources ${PROJECT_BINARY_DIR}/resources)
set(resource_files)

# Sets `source_list` to a file that names a job's sources, so that deleting one runs the job again too.
function(list_sources output)
  set(source_list ${CMAKE_CURRENT_BINARY_DIR}/sources/${output}.txt)
  file(GENERATE OUTPUT ${source_list} CONTENT "${ARGN}")
  set(source_list ${source_list} PARENT_SCOPE)
endfunction()

# bake_resource(<the last file that it writes> ARGUMENTS <for bake>... DEPENDS <source>...)
function(bake_resource output)
  cmake_parse_arguments(PARSE_ARGV 1 job "" "" "ARGUMENTS;DEPENDS")
  list_sources(${output} ${job_DEPENDS})
  add_custom_command(
    OUTPUT ${resources}/${output}
    COMMAND bake ${job_ARGUMENTS} ${resources}
    DEPENDS bake ${art}/kit.svg ${job_DEPENDS} ${source_list}
    COMMENT "Baking ${output}"
    VERBATIM)
  set(resource_files ${resource_files} ${resources}/${output} PARENT_SCOPE)
endfunction()

function(copy_resource source output)
  add_custom_command(
    OUTPUT ${resources}/${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${resources}/${output}
    DEPENDS ${source}
    COMMENT "Copying ${output}"
    VERBATIM)
  set(resource_files ${resource_files} ${resources}/${output} PARENT_SCOPE)
endfunction()

# One job for the whole folder: there are hundreds of sounds.
function(copy_resource_folder source output)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
  if(names)
    list(TRANSFORM names PREPEND ${source}/ OUTPUT_VARIABLE originals)
    list(TRANSFORM names PREPEND ${resources}/${output}/ OUTPUT_VARIABLE copies)
    list_sources(${output} ${names})
    add_custom_command(
      OUTPUT ${copies}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${resources}/${output}
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${resources}/${output}
      DEPENDS ${originals} ${source_list}
      COMMENT "Copying ${output}"
      VERBATIM)
    set(resource_files ${resource_files} ${copies} PARENT_SCOPE)
  endif()
endfunction()

# Sets `result` to the drawings that `file` names by their path under assets/art, and to their clips.
function(find_named_drawings file result)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines ENCODING UTF-8 REGEX "^use |data-figure")
  string(REGEX MATCHALL "[A-Za-z0-9_-]+/[A-Za-z0-9_/-]+\\.svg" names "${lines}")
  set(found)
  foreach(name ${names})
    string(REGEX REPLACE "svg$" "*" pattern ${art}/${name})
    file(GLOB files CONFIGURE_DEPENDS ${pattern})
    list(APPEND found ${files})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

file(GLOB plans CONFIGURE_DEPENDS ${art}/plans/*)
file(GLOB level_drawings CONFIGURE_DEPENDS ${art}/level/*)
file(GLOB scene_files CONFIGURE_DEPENDS ${art}/scenes/*/scene.txt)

foreach(scene_file ${scene_files})
  cmake_path(GET scene_file PARENT_PATH scene)
  string(REGEX REPLACE ".*/level0*([0-9]+)[^/]*$" "\\1" number ${scene})
  if(number LESS 10)
    set(number 0${number})
  endif()

  file(GLOB drawings CONFIGURE_DEPENDS ${scene}/*)
  set(backgrounds ${drawings})
  list(FILTER drawings EXCLUDE REGEX "/Bg_[^/]*$")
  list(FILTER backgrounds INCLUDE REGEX "/Bg_[^/]*\\.svg$")
  find_named_drawings(${scene_file} used)
  bake_resource(Images/Atlas/Level_${number}_Atlas.json
    ARGUMENTS scene ${scene}
    DEPENDS ${drawings} ${used} ${level_drawings} ${plans})

  foreach(background ${backgrounds})
    cmake_path(GET background STEM name)
    bake_resource(Images/Bg/${name}@2x.webp ARGUMENTS screen ${background} Bg/${name} DEPENDS ${background})
  endforeach()

  foreach(language en ru)
    file(STRINGS ${scene_file} letter ENCODING UTF-8 REGEX "^${language}[ \t]")
    if(letter)
      bake_resource(Images/Letters/Level_${number}-${language}.json
        ARGUMENTS letter ${scene} ${language}
        DEPENDS ${scene_file} ${art}/letters/${language}.txt ${art}/letters/digits.txt)
    endif()
  endforeach()
endforeach()

set(loading ${art}/loading/Loading.svg)
find_named_drawings(${loading} figures)
foreach(name Loading-en Loading-ru)
  bake_resource(Images/${name}@2x.webp ARGUMENTS screen ${loading} ${name} DEPENDS ${loading} ${figures} ${plans})
endforeach()
set(backdrop ${art}/loading/LoadingBack.svg)
bake_resource(Images/LoadingBack@2x.webp ARGUMENTS screen ${backdrop} LoadingBack DEPENDS ${backdrop})

file(GLOB_RECURSE menu_drawings CONFIGURE_DEPENDS ${art}/menu/*)
find_named_drawings(${art}/menu/pictures/lock_panel.svg lock_figures)
find_named_drawings(${art}/menu/pictures/rate_panel.svg rate_figures)
bake_resource(Images/Atlas/MainMenu_General.json
  ARGUMENTS menu ${art}/menu
  DEPENDS ${menu_drawings} ${lock_figures} ${rate_figures} ${plans})
bake_resource(Images/Atlas/MainMenu_Line.json ARGUMENTS atlas ${art}/menu/line MainMenu_Line DEPENDS ${menu_drawings})
file(GLOB_RECURSE tile_sources CONFIGURE_DEPENDS ${art}/scenes/* ${art}/letters/*)
foreach(language en ru)
  foreach(page 1 2)
    bake_resource(Images/Atlas/MainMenu_GameButtons0${page}-${language}.json
      ARGUMENTS tiles ${art}/scenes ${language} ${page}
      DEPENDS ${tile_sources} ${plans})
  endforeach()
endforeach()

copy_resource_folder(${PROJECT_SOURCE_DIR}/assets/sound/recorded Sounds)
copy_resource_folder(${PROJECT_SOURCE_DIR}/assets/texts Localization)
foreach(font Andika Comfortaa)
  string(TOLOWER ${font} folder)
  find_file(${font}_FONT ${font}-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/${folder} TTF REQUIRED)
  copy_resource(${${font}_FONT} Fonts/${font}.ttf)
endforeach()

# The window's icon, the desktop entry's drawing at the size that window lists show.
set(icon ${PROJECT_SOURCE_DIR}/assets/desktop/zimblora.svg)
add_custom_command(OUTPUT ${resources}/Images/Icon.png
  COMMAND bake icon ${icon} 64 ${resources}/Images/Icon.png
  DEPENDS bake ${icon}
  COMMENT "Baking Images/Icon.png"
  VERBATIM)
list(APPEND resource_files ${resources}/Images/Icon.png)

add_custom_target(resources ALL DEPENDS ${resource_files})
