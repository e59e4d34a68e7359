# The Debian packages the build and the tests need (sourced by setup.sh and sanitize.sh).
packages=(
  g++ cmake ninja-build pkg-config
  libglm-dev nlohmann-json3-dev libssl-dev libsqlite3-dev libcli11-dev libstb-dev libfast-float-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev fonts-dejavu-core
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth libgl1-mesa-dri openssl
)
