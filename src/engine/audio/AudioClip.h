#pragma once
// Decoded sounds. An effect clip is decoded whole into memory; a music clip streams from its
// open resource file, which it keeps open for as long as it lives. Without an audio device
// (silent mode) a clip holds no samples: it only stands for a resource that exists.
#include <memory>
#include <string>

#include "engine/storage/Resources.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace Engine {

class AudioClip {
 public:
  AudioClip(std::string path, Mix_Chunk* chunk);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Path() const { return path_; }
  Mix_Chunk* Chunk() const { return chunk_; }

 private:
  std::string path_;
  Mix_Chunk* chunk_;
};

// Shared on purpose: a sound that is playing keeps its samples alive after the cache drops them.
using AudioClipPtr = std::shared_ptr<AudioClip>;

class MusicClip {
 public:
  MusicClip(std::string path, Resources::OpenFile stream, _Mix_Music* music);
  ~MusicClip();
  MusicClip(const MusicClip&) = delete;
  MusicClip& operator=(const MusicClip&) = delete;

  const std::string& Path() const { return path_; }
  _Mix_Music* Music() const { return music_; }

 private:
  std::string path_;
  Resources::OpenFile stream_;
  _Mix_Music* music_;
};

}  // namespace Engine
