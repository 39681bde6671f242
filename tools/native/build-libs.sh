#!/usr/bin/env bash
# Builds the image, sound, text and catalogue libraries of the desktop game from Debian's
# source packages:
#   tools/native/build-libs.sh PREFIX
# SDL2_image with PNG and JPEG only, SDL2_mixer with the formats the game plays (Ogg Vorbis,
# WAV) and SDL2_ttf without text shaping, as static libraries installed under PREFIX, over the
# system's SDL2, libpng, vorbisfile and freetype. Debian's builds load every codec and shaper
# they support at start (MIDI synthesis alone brings two dozen libraries; TIFF, WebP and what
# they need six more), which took a third of the game's time before its first frame and, for
# images, 0.6 MB resident. SQLite, static too, without the SQL and extensions the game never
# runs: Debian's shared one (with full-text search, R-trees, sessions...) was 1.2 MB resident in
# the game, almost the whole library. A stamp records what was built; a second run with the
# same script and compiler does nothing.
set -euo pipefail

prefix=$(realpath -m "$1")
here=$(cd "$(dirname "$0")" && pwd)
work="$prefix.work"
jobs=$(nproc 2>/dev/null || echo 2)

stamp_text() {
  cat "$here/build-libs.sh" "$here/../deps/debian-sources.sh" | sha256sum | cut -d' ' -f1
  c++ --version | head -1
  dpkg-query -W -f='${Version}\n' libsdl2-dev
}

if [ -f "$prefix/.built" ] && [ "$(cat "$prefix/.built")" = "$(stamp_text)" ]; then
  exit 0
fi

rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work/src"
source "$here/../deps/debian-sources.sh"

cmake_wrapper=
cmake_args=(-DCMAKE_POSITION_INDEPENDENT_CODE=ON)

# Left out of SQLite: what the game, its content generator and their tests never use, from the
# parser too (its single-file source is generated with the same options). Kept among others:
# sqlite3_deserialize and PRAGMA quick_check, integrity_check, table_info and journal_mode.
# Compiled for size, one section per function, so that the link keeps only what is called
# (cmake/Dependencies.cmake).
sqlite_opts=(-DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0 -DSQLITE_LIKE_DOESNT_MATCH_BLOBS
  -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_OMIT_PROGRESS_CALLBACK
  -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_UTF16 -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_GET_TABLE
  -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_INTROSPECTION_PRAGMAS
  -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_WINDOWFUNC -DSQLITE_OMIT_TRIGGER -DSQLITE_OMIT_VIEW
  -DSQLITE_OMIT_FOREIGN_KEY -DSQLITE_OMIT_CTE -DSQLITE_OMIT_ALTERTABLE -DSQLITE_OMIT_ANALYZE
  -DSQLITE_OMIT_REINDEX -DSQLITE_OMIT_EXPLAIN -DSQLITE_OMIT_VIRTUALTABLE -DSQLITE_OMIT_UPSERT
  -DSQLITE_OMIT_GENERATED_COLUMNS -DSQLITE_OMIT_INCRBLOB -DSQLITE_OMIT_DATETIME_FUNCS)
build_sqlite() {
  local src build=$work/build/sqlite3
  src=$(srcdir sqlite3)
  mkdir -p "$build" "$prefix/include" "$prefix/lib"
  # Its own configure and make (tclsh generates the single-file source); only the library.
  (cd "$build" && CFLAGS="-Os -ffunction-sections -fdata-sections" "$src/configure" \
    --disable-shared --with-pic --disable-tcl --disable-readline --disable-load-extension \
    --disable-math --disable-json >"$work/sqlite3.log" 2>&1 &&
    make -j "$jobs" OPTS="${sqlite_opts[*]}" libsqlite3.la >>"$work/sqlite3.log" 2>&1) ||
    { tail -30 "$work/sqlite3.log"; return 1; }
  cp "$build/sqlite3.h" "$prefix/include/"
  cp "$build/.libs/libsqlite3.a" "$prefix/lib/"
}

# SDL2_image reads PNG through the system's libpng (the game links it anyway) and JPEG, which
# only a designer's pictures in the stage maker may be, through libjpeg loaded when the first
# one is read; it names the library to load after the file it is given, so that file is a copy
# named by the soname (found itself, it would name libjpeg.so.62.3.0, which a minor update
# renames).
build_sdl_image() {
  local jpeg soname
  jpeg=$(realpath "$(c++ -print-file-name=libjpeg.so)")
  soname=$(objdump -p "$jpeg" | sed -n 's/^ *SONAME *//p')
  mkdir -p "$work/jpeg"
  cp "$jpeg" "$work/jpeg/$soname"
  cmake_lib libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_JPG_SHARED=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_BMP=OFF \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF -DJPEG_LIBRARY_RELEASE="$work/jpeg/$soname"
}

time_start=$SECONDS
echo "Building the image, sound, text and catalogue libraries from Debian sources into $prefix"
fetch libsdl2-image
fetch libsdl2-ttf
fetch libsdl2-mixer
fetch sqlite3
build_sdl_image
cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF
build_sqlite

rm -rf "$work"
stamp_text >"$prefix/.built"
echo "Image, sound, text and catalogue libraries built in $((SECONDS - time_start)) s"
