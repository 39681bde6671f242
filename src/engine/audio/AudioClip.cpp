#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace Engine {

AudioClip::AudioClip(std::string path, Mix_Chunk* chunk) : path_(std::move(path)), chunk_(chunk) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

MusicClip::MusicClip(std::string path, Resources::OpenFile stream, _Mix_Music* music)
    : path_(std::move(path)), stream_(std::move(stream)), music_(music) {}

MusicClip::~MusicClip() {
  // The music reads its stream until it is freed, so the stream closes after it.
  if (music_) Mix_FreeMusic(music_);
}

}  // namespace Engine
