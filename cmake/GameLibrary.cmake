# game_library(NAME DIR LINKS...): a static library of every .cpp below DIR (an interface
# library while the folder has none yet), used through DIR only and linking LINKS.
function(game_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${dir}")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
  layer_expose(${name} ${folder})
endfunction()

# game_tests(NAME DIR LINKS...): one GoogleTest binary of every .cpp below DIR, with the
# test support and LINKS (the libraries its tests include).
function(game_tests name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(srcs)
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE test_support ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${dir}")
    layer_paths(${name} ${folder})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "TORMINAZ_TEST=1" LABELS ${name})
  endif()
endfunction()
