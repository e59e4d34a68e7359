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
