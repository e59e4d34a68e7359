# Every layer is one static library made of all the sources below its folder, so adding a
# file needs no edit here; CONFIGURE_DEPENDS makes a rebuild notice new files. A layer with no
# sources yet makes no target, and dependencies that do not exist yet are left out.
function(cupslide_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  foreach(dep ${L_DEPS})
    if(TARGET ${dep})
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
endfunction()
