#!/usr/bin/env bash
# Builds the game's libraries for the browser from Debian's own source
# packages, once, into a cache folder outside the checkout:
#   web/deps.sh PREFIX_PARENT     -> prints the install prefix on its last line
# The folder's name is a hash of the pinned versions and of this file, so a
# change to either builds a fresh set and an unchanged one is reused as is.
# Jobs: WEB_JOBS (default 4: the build machines are shared).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache_root="$1"
jobs="${WEB_JOBS:-4}"

# Debian 12's versions. zlib and libpng are pinned to the main pool's: the
# security pool carries their binaries but not their sources.
sources=(
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u5
  freetype=2.12.1+dfsg-5+deb12u4
  libsdl2=2.26.5+dfsg-1
  libsdl2-image=2.6.3+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-mixer=2.6.2+dfsg-2
  box2d=2.4.1-3
  sqlite3=3.40.1-2+deb12u2
  fmtlib=9.1.0+ds1-2
)
key="$( (printf '%s\n' "${sources[@]}"; cat "$0"; emcc --version | head -1) | sha256sum | cut -c1-16)"
prefix="$cache_root/deps-$key"
if [ -f "$prefix/.complete" ]; then
  echo "web deps: cached in $prefix"
  echo "$prefix"
  exit 0
fi

# A run that stopped half-way goes on from the last library it finished.
work="$cache_root/work-$key"
mkdir -p "$work/src" "$prefix"
started=$SECONDS
if [ ! -f "$work/src/.fetched" ]; then
  echo "web deps: fetching ${#sources[@]} Debian source packages"
  (cd "$work/src" && apt-get source -qq "${sources[@]}" >/dev/null 2>"$work/fetch.log") ||
    { cat "$work/fetch.log"; echo "web deps: apt-get source failed (are deb-src lines set up?)" >&2; exit 1; }
  touch "$work/src/.fetched"
fi
src() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# Everything static and without threads: the page runs on one thread. C++
# exceptions are on, as in the game, so that they pass through fmt and Box2D.
export CFLAGS="-O2" CXXFLAGS="-O2 -fexceptions"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"  # emcc's JS tools find acorn there
cm() {  # cm NAME SOURCE_DIR [cmake args...]
  local name="$1" dir="$2"
  shift 2
  [ -f "$work/$name.done" ] && return
  echo "web deps: $name"
  emcmake cmake -S "$dir" -B "$work/build-$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.configure.log" 2>&1 ||
    { tail -30 "$work/$name.configure.log"; exit 1; }
  cmake --build "$work/build-$name" -j "$jobs" >"$work/$name.build.log" 2>&1 ||
    { tail -30 "$work/$name.build.log"; exit 1; }
  cmake --install "$work/build-$name" >/dev/null
  touch "$work/$name.done"
}

# zlib's CMake needs a file the Debian tarball drops; its configure works.
[ -f "$work/zlib.done" ] || { echo "web deps: zlib"; (cd "$(src zlib)" && emconfigure ./configure --static --prefix="$prefix" >"$work/zlib.log" 2>&1 &&
  emmake make -j "$jobs" libz.a >>"$work/zlib.log" 2>&1 && make install >>"$work/zlib.log" 2>&1) ||
  { tail -30 "$work/zlib.log"; exit 1; }; touch "$work/zlib.done"; }

cm libpng "$(src libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
  -DZLIB_ROOT="$prefix"
# PNG and zlib on: the colour emoji font keeps its glyphs as PNG.
cm freetype "$(src freetype)" -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$prefix" \
  -DHAVE_UNISTD_H=1 -DHAVE_FCNTL_H=1
cm sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
cm sdl2_image "$(src libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DZLIB_ROOT="$prefix"
cm sdl2_ttf "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
  -DZLIB_ROOT="$prefix"
# No decoders: the game plays the sounds it makes itself.
cm sdl2_mixer "$(src libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
cm box2d "$(src box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
cm fmt "$(src fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF

# SQLite as its amalgamation (made with the host's tclsh), without threads.
echo "web deps: sqlite3"
(cd "$(src sqlite3)" && ./configure >"$work/sqlite.log" 2>&1 && make -j "$jobs" sqlite3.c >>"$work/sqlite.log" 2>&1 &&
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o "$work/sqlite3.o" &&
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o" && cp sqlite3.h sqlite3ext.h "$prefix/include/") ||
  { tail -30 "$work/sqlite.log"; exit 1; }

# nlohmann-json and glm are headers only: Debian's own, with their CMake files.
echo "web deps: nlohmann-json, glm (headers)"
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann /usr/include/glm "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/glm "$prefix/share/cmake/"

rm -rf "$work"
echo "web deps: built in $((SECONDS - started)) s with -j $jobs" | tee "$prefix/.complete"
echo "$prefix"
