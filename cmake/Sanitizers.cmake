# The checked build (scripts/sanitize.sh): every layer, test and program built with
# AddressSanitizer and UndefinedBehaviorSanitizer, any finding fatal. With CUPSLIDE_FUZZ the
# layers also carry libFuzzer's coverage hooks and the targets in fuzz/ are built (clang only);
# the test programs link the same objects, the sanitizer runtime answers the hooks.
option(CUPSLIDE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(CUPSLIDE_FUZZ "Build the libFuzzer targets of fuzz/ (clang; implies CUPSLIDE_SANITIZE)" OFF)

if(CUPSLIDE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CUPSLIDE_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  set(CUPSLIDE_SANITIZE ON)
endif()

if(CUPSLIDE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(CUPSLIDE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# The checked build compiles everything a second time in CI: the headers nearly every file
# reads are compiled once per target instead of once per file.
function(cupslide_checked_build_headers)
  if(NOT CUPSLIDE_SANITIZE)
    return()
  endif()
  foreach(t engine lib game tools)
    if(TARGET ${t})
      target_precompile_headers(${t} PRIVATE <nlohmann/json.hpp> <string> <vector> <memory>
                                <functional> <optional> <algorithm>)
    endif()
  endforeach()
  foreach(t test_engine test_lib test_game test_tools test_app)
    if(TARGET ${t})
      target_precompile_headers(${t} PRIVATE <gtest/gtest.h> <nlohmann/json.hpp> <string>
                                <vector> <memory> <functional>)
    endif()
  endforeach()
endfunction()
