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

# The layer targets from the bottom up to and including `top` (all of them when `top` is no
# layer), for programs that must link a layer with everything below it and nothing above.
function(cupslide_layers_up_to top out)
  set(deps)
  foreach(l engine lib game tools)
    if(TARGET ${l})
      list(APPEND deps ${l})
    endif()
    if(l STREQUAL top)
      break()
    endif()
  endforeach()
  set(${out} ${deps} PARENT_SCOPE)
endfunction()

# The layers a single-file program (a benchmark, a fuzz target) needs: the highest layer its
# source includes from, with everything below it.
function(cupslide_layers_included_by src out)
  file(STRINGS ${src} includes REGEX "^#include \"(lib|game|tools)/")
  set(top engine)
  foreach(l lib game tools)
    if(includes MATCHES "\"${l}/")
      set(top ${l})
    endif()
  endforeach()
  cupslide_layers_up_to(${top} deps)
  set(${out} ${deps} PARENT_SCOPE)
endfunction()
