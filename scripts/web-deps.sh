#!/usr/bin/env bash
# Builds the libraries the web build links, for WebAssembly, from Debian's source packages:
# SDL2, freetype, SDL2_ttf, SDL2_mixer (WAVE only), the SQLite amalgamation, OpenSSL's libcrypto
# and GoogleTest; the header-only libraries (glm, nlohmann-json, CLI11, stb, fast_float) are
# copied from the installed Debian packages. Everything lands in one prefix:
#
#   scripts/web-deps.sh [DIR]     # DIR defaults to build-web/deps; the prefix is DIR/prefix
#
# Each library is built once (a stamp file marks it done); delete DIR to start again. The
# machine's apt configuration is left alone: the source indexes are read through a private
# list of deb-src entries for the mirrors the machine already uses, kept under DIR/apt.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deps=$(mkdir -p "${1:-$root/build-web/deps}" && cd "${1:-$root/build-web/deps}" && pwd)
prefix=$deps/prefix
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
mkdir -p "$prefix/include" "$prefix/lib" "$deps/src" "$deps/build" "$deps/stamps"

command -v emcc >/dev/null || { echo "web-deps: emcc not found (Debian package emscripten)" >&2; exit 1; }

# --- source packages -------------------------------------------------------------------------

apt_dir=$deps/apt
apt_opts=(-o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o "Dir::Etc::SourceList=$apt_dir/none.list" -o "Dir::Etc::SourceParts=$apt_dir/parts")

# deb-src twins of the machine's deb entries (one-line and deb822 files alike).
write_source_list() {
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache" "$apt_dir/parts"
  : > "$apt_dir/none.list"
  local out=$apt_dir/parts/src.list
  : > "$out"
  [ -f /etc/apt/sources.list ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >> "$out"
  local f
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >> "$out"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/parts/$(basename "$f")"
  done
}

# The indexes are read once per run (fetch runs in subshells, so a file marks it).
rm -f "$apt_dir/updated"
source_indexes() {
  [ -f "$apt_dir/updated" ] && return
  write_source_list
  apt-get "${apt_opts[@]}" -qq update
  touch "$apt_dir/updated"
}

# fetch PACKAGE: unpacks the source package into $deps/src once and prints its folder. Tries the
# versions the index lists, newest first, and takes the first whose files the mirror serves.
fetch() {
  local pkg=$1 dir
  dir=$(find "$deps/src" -maxdepth 1 -type d -name "$pkg-[0-9]*" -print -quit)
  if [ -z "$dir" ]; then
    source_indexes
    local v
    for v in $(apt-cache "${apt_opts[@]}" showsrc "$pkg" | sed -n 's/^Version: //p' | sort -rV | uniq); do
      if (cd "$deps/src" && apt-get "${apt_opts[@]}" -qq source "$pkg=$v" >/dev/null 2>&1); then
        break
      fi
      echo "web-deps: $pkg $v is not served by the mirror, trying an older one" >&2
    done
    dir=$(find "$deps/src" -maxdepth 1 -type d -name "$pkg-[0-9]*" -print -quit)
    [ -n "$dir" ] || { echo "web-deps: no source of $pkg could be fetched" >&2; exit 1; }
  fi
  echo "$dir"
}

done_already() { [ -f "$deps/stamps/$1" ]; }
started=$SECONDS
mark_done() {
  touch "$deps/stamps/$1"
  echo "web-deps: $1 built ($((SECONDS - started)) s)"
  started=$SECONDS
}

# cmake_lib NAME SOURCE-DIR ARGS...: a CMake project configured, built and installed into the prefix.
cmake_lib() {
  local name=$1 src=$2
  shift 2
  emcmake cmake -S "$src" -B "$deps/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
  cmake --build "$deps/build/$name" -j "$jobs" >/dev/null
  cmake --install "$deps/build/$name" >/dev/null
}

# --- the libraries ---------------------------------------------------------------------------

if ! done_already headers; then
  for d in glm nlohmann CLI stb fast_float; do
    [ -d "/usr/include/$d" ] || { echo "web-deps: /usr/include/$d missing (scripts/web-build.sh installs it)" >&2; exit 1; }
    rm -rf "${prefix:?}/include/$d"
    cp -r "/usr/include/$d" "$prefix/include/$d"
  done
  mark_done headers
fi

# SDL2 is compiled file by file with its own configuration for emscripten
# (include/SDL_config_emscripten.h), as its CMake project's hundreds of feature checks would take
# longer than the build. Every file of the common folders is compiled (code for other platforms
# is compiled out by that configuration), with the browser's back-ends and the dummy ones.
if ! done_already sdl2; then
  src=$(fetch libsdl2)
  out=$deps/build/sdl2
  rm -rf "$out" && mkdir -p "$out"
  (
    cd "$src/src"
    ls ./*.c {atomic,audio,cpuinfo,dynapi,events,file,haptic,hidapi,joystick,libm,locale,misc}/*.c \
      {power,render,sensor,stdlib,thread,timer,video}/*.c render/*/*.c \
      audio/{disk,dummy,emscripten}/*.c {filesystem,locale,misc,power}/emscripten/*.c \
      haptic/dummy/*.c joystick/{emscripten,virtual}/*.c loadso/dlopen/*.c sensor/dummy/*.c \
      thread/generic/*.c timer/unix/*.c video/{dummy,emscripten,offscreen,yuv2rgb}/*.c
  ) | sed 's|^\./||' > "$out/sources.txt"
  # One object per source, named after its path so that equal file names do not collide.
  xargs -P "$jobs" -I{} sh -c 'emcc -O2 -w -I"$1/include" -c "$1/src/$2" -o "$3/$(echo "$2" | tr / _).o"' \
    _ "$src" {} "$out" < "$out/sources.txt"
  rm -f "$prefix/lib/libSDL2.a"
  emar rcs "$prefix/lib/libSDL2.a" "$out"/*.o
  mkdir -p "$prefix/include/SDL2" "$prefix/lib/cmake/SDL2"
  cp "$src"/include/*.h "$prefix/include/SDL2/"
  # The CMake package SDL2_ttf and SDL2_mixer look for (else they find emscripten's own port).
  version=$(sed -n 's/^#define SDL_\(MAJOR_VERSION\|MINOR_VERSION\|PATCHLEVEL\) *\([0-9]*\).*/\2/p' \
    "$src/include/SDL_version.h" | paste -sd.)
  cat > "$prefix/lib/cmake/SDL2/SDL2Config.cmake" <<CONFIG
add_library(SDL2::SDL2-static STATIC IMPORTED)
set_target_properties(SDL2::SDL2-static PROPERTIES IMPORTED_LOCATION "$prefix/lib/libSDL2.a"
  INTERFACE_INCLUDE_DIRECTORIES "$prefix/include;$prefix/include/SDL2")
add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
set(SDL2_FOUND TRUE)
CONFIG
  cat > "$prefix/lib/cmake/SDL2/SDL2ConfigVersion.cmake" <<CONFIG
set(PACKAGE_VERSION "$version")
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
CONFIG
  mark_done sdl2
fi

if ! done_already freetype; then
  cmake_lib freetype "$(fetch freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  mark_done freetype
fi

if ! done_already sdl2_ttf; then
  cmake_lib sdl2_ttf "$(fetch libsdl2-ttf)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  mark_done sdl2_ttf
fi

if ! done_already sdl2_mixer; then
  cmake_lib sdl2_mixer "$(fetch libsdl2-mixer)" -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF
  mark_done sdl2_mixer
fi

if ! done_already sqlite; then
  src=$(fetch sqlite3)
  # The amalgamation is generated on the host (it is C source, not a host binary).
  [ -f "$src/sqlite3.c" ] || (cd "$src" && ./configure >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$src/sqlite3.c" -o "$deps/build/sqlite3.o"
  rm -f "$prefix/lib/libsqlite3.a"
  emar rcs "$prefix/lib/libsqlite3.a" "$deps/build/sqlite3.o"
  cp "$src/sqlite3.h" "$src/sqlite3ext.h" "$prefix/include/"
  mark_done sqlite
fi

if ! done_already crypto; then
  src=$(fetch openssl)
  (
    cd "$src"
    # The game uses AES-CBC and Base64 through EVP: the other algorithms and protocols are left
    # out, which saves a third of the build.
    emconfigure ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine \
      no-afalgeng no-ui-console no-sock no-tests no-module no-legacy \
      no-aria no-bf no-blake2 no-camellia no-cast no-chacha no-cmac no-cms no-comp no-ct no-des \
      no-dh no-dsa no-ec no-ec2m no-idea no-md4 no-mdc2 no-ocb no-ocsp no-poly1305 no-rc2 no-rc4 \
      no-rmd160 no-scrypt no-seed no-siphash no-siv no-sm2 no-sm3 no-sm4 no-srp no-srtp no-ts \
      no-whirlpool no-cmp no-rfc3779 no-psk no-ssl no-tls no-dtls --prefix="$prefix" >/dev/null
    emmake make -j "$jobs" CROSS_COMPILE= build_generated libcrypto.a >/dev/null
  )
  cp "$src/libcrypto.a" "$prefix/lib/"
  rm -rf "${prefix:?}/include/openssl"
  cp -r "$src/include/openssl" "$prefix/include/openssl"
  mark_done crypto
fi

if ! done_already gtest; then
  # With exceptions like the test programs, which catch them.
  cmake_lib gtest /usr/src/googletest -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON \
    -DCMAKE_CXX_FLAGS=-fexceptions
  mark_done gtest
fi

echo "web-deps: ready in $prefix"
