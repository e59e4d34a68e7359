# The web build: the same layers compiled by Debian's emscripten to WebAssembly, linking the
# libraries that scripts/web-deps.sh built into one prefix. Configure with
#   emcmake cmake -S . -B build-web/game -DCUPSLIDE_WEB_DEPS=build-web/deps/prefix
# (scripts/web-build.sh does all of it). The imported targets carry the desktop's names, so the
# layers' CMake files are the same for both builds.
set(CUPSLIDE_WEB_DEPS "${PROJECT_SOURCE_DIR}/build-web/deps/prefix"
    CACHE PATH "Prefix of the libraries built by scripts/web-deps.sh")
if(NOT EXISTS "${CUPSLIDE_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "No web libraries in ${CUPSLIDE_WEB_DEPS}: run scripts/web-deps.sh first")
endif()
set(web_include "${CUPSLIDE_WEB_DEPS}/include")

function(cupslide_web_headers name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_include}")
endfunction()

# cupslide_web_archive(target archive [dependency...])
function(cupslide_web_archive name archive)
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    IMPORTED_LOCATION "${CUPSLIDE_WEB_DEPS}/lib/${archive}"
    INTERFACE_INCLUDE_DIRECTORIES "${web_include}"
    INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

cupslide_web_headers(glm::glm)
cupslide_web_headers(nlohmann_json::nlohmann_json)
cupslide_web_headers(CLI11::CLI11)
cupslide_web_archive(SQLite::SQLite3 libsqlite3.a)
cupslide_web_archive(OpenSSL::Crypto libcrypto.a)
cupslide_web_archive(GTest::gtest libgtest.a)
cupslide_web_archive(GTest::gmock libgmock.a GTest::gtest)
cupslide_web_archive(GTest::gtest_main libgtest_main.a GTest::gtest)

# The game's media libraries, linked by path: naming them (-lSDL2_mixer) would switch on
# emscripten's own ports, which download their sources.
cupslide_web_archive(web_sdl2 libSDL2.a)
cupslide_web_archive(web_freetype libfreetype.a)
cupslide_web_archive(web_sdl2_ttf libSDL2_ttf.a web_freetype web_sdl2)
cupslide_web_archive(web_sdl2_mixer libSDL2_mixer.a web_sdl2)
target_include_directories(web_sdl2 INTERFACE "${web_include}/SDL2")
add_library(cupslide_media INTERFACE)
target_link_libraries(cupslide_media INTERFACE web_sdl2_ttf web_sdl2_mixer web_sdl2)
# WebGL 2 is OpenGL ES 3.0.
target_link_options(cupslide_media INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# The engine catches a component's exception at each callback boundary: catching stays on.
add_compile_options(-fexceptions)
# The coroutine library comes from <experimental/coroutine> here (engine/core/coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# Test programs run under node on the real file system, the exit code being the tests' verdict.
# Node's fetch cannot read the .wasm from a path, so the loader is told to read the file.
find_program(CUPSLIDE_NODE NAMES nodejs node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CUPSLIDE_NODE};--no-experimental-fetch")
set(CUPSLIDE_WEB_TEST_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=node)
