#!/usr/bin/env bash
# Builds the sound and text libraries of the desktop game from Debian's source packages:
#   tools/native/build-libs.sh PREFIX
# SDL2_mixer with the formats the game plays (Ogg Vorbis, WAV) and SDL2_ttf without text
# shaping, as static libraries installed under PREFIX, over the system's SDL2, vorbisfile and
# freetype. Debian's builds load every codec and shaper they support at start (MIDI synthesis
# alone brings two dozen libraries), which took a third of the game's time before its first
# frame. A stamp records what was built; a second run with the same script and compiler does
# nothing.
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

time_start=$SECONDS
echo "Building the sound and text libraries from Debian sources into $prefix"
fetch libsdl2-ttf
fetch libsdl2-mixer
cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF

rm -rf "$work"
stamp_text >"$prefix/.built"
echo "Sound and text libraries built in $((SECONDS - time_start)) s"
