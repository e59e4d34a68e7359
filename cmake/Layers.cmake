# Every layer is one object library made of all the sources below its folder, so adding a
# file needs no edit here; CONFIGURE_DEPENDS makes a rebuild notice new files. A layer with no
# sources yet makes no target, and dependencies that do not exist yet are left out. Object
# libraries rather than archives: components register their type names from static objects,
# and an archive would drop the objects nobody names. Programs link every layer directly.
function(cupslide_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_library(${name} OBJECT ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  foreach(dep ${L_DEPS})
    if(TARGET ${dep})
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
endfunction()
