# The layers, as the build holds them. A library is reached only through the source folders
# it exposes: its include path is a folder under the build tree holding one symbolic link
# per exposed folder, so that an include of a library it does not link is not even found.
# Libraries and programs also note the paths they are built from; the layer check
# (tools/layercheck) compares what each one includes with what it links.

set(TORMINAZ_INCLUDE_ROOT "${CMAKE_BINARY_DIR}/include")
set(TORMINAZ_LAYER_TABLE "${CMAKE_BINARY_DIR}/layercheck/libraries.txt")

# layer_paths(TARGET PATH...): the folders or files (relative to the source root) the target
# is built from; a file belongs to the target with the longest path that holds it.
function(layer_paths target)
  set_property(TARGET ${target} APPEND PROPERTY LAYER_PATHS ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TORMINAZ_LAYER_TARGETS ${target})
endfunction()

# layer_expose(TARGET [BASE DIR] FOLDER...): the target is used through these folders only,
# included as "FOLDER/..."; each lies under DIR (relative to the source root, the root
# itself by default).
function(layer_expose target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BASE" "")
  set(base "${CMAKE_SOURCE_DIR}")
  set(prefix "")
  if(arg_BASE)
    set(base "${CMAKE_SOURCE_DIR}/${arg_BASE}")
    set(prefix "${arg_BASE}/")
  endif()
  set(root "${TORMINAZ_INCLUDE_ROOT}/${target}")
  # Links only, never followed: a folder no longer exposed disappears with them.
  file(REMOVE_RECURSE "${root}")
  set(paths "")
  foreach(folder ${arg_UNPARSED_ARGUMENTS})
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${base}/${folder}" "${root}/${folder}" SYMBOLIC)
    list(APPEND paths "${prefix}${folder}")
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
  layer_paths(${target} ${paths})
endfunction()

# Writes the table the layer check reads: "name|type|paths|linked libraries" per target.
function(layer_write_table)
  get_property(targets GLOBAL PROPERTY TORMINAZ_LAYER_TARGETS)
  list(REMOVE_DUPLICATES targets)
  set(lines "")
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      set(links INTERFACE_LINK_LIBRARIES)
    else()
      set(links LINK_LIBRARIES)
    endif()
    string(APPEND lines "${t}|${type}|$<JOIN:$<TARGET_PROPERTY:${t},LAYER_PATHS>,;>|$<JOIN:$<TARGET_PROPERTY:${t},${links}>,;>\n")
  endforeach()
  file(GENERATE OUTPUT "${TORMINAZ_LAYER_TABLE}" CONTENT "${lines}")
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL layer_write_table)
