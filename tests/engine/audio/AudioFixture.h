/*
 * Sets up a test world with a clock of 1/60 s a frame, and an audio service whose resources come
 * from a folder with a random name. Members initialise in declaration order: the folder path, the
 * resources over it, the world, then the references into that world. Tests add files with
 * WriteResource and pass the resources to Open themselves. TearDown ends the world, so both
 * references are dead afterwards.
 */
#pragma once
// A world with an audio service reading packaged resources from a temporary folder that each
// test fills with the files it needs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/storage/Resources.h"

namespace Engine::Testing {

// A short mono 16-bit PCM wave file: a real clip the mixer can decode.
inline std::string WaveFile(int samples = 2205) {
  auto u32 = [](std::uint32_t v) {
    return std::string{char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
                       char((v >> 24) & 0xff)};
  };
  auto u16 = [](std::uint16_t v) { return std::string{char(v & 0xff), char((v >> 8) & 0xff)}; };
  // Two bytes a sample: the default 2205 samples give 4410 bytes, a RIFF size of 4446, and 0.1 s
  // at 22050 Hz.
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples) * 2;
  std::string out = "RIFF" + u32(36 + bytes) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
                    u32(22050) + u32(44100) + u16(2) + u16(16) + "data" + u32(bytes);
  for (int i = 0; i < samples; ++i) out += u16(static_cast<std::uint16_t>((i % 50) * 400));
  return out;
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest()
      : root_(std::filesystem::temp_directory_path() /
              ("dt-audio-" + std::to_string(std::random_device{}()))),
        resources(root_),
        owned_(std::make_unique<World>(std::make_unique<VirtualClock>(1.0 / 60))),
        world(*owned_),
        audio(Audio::Of(world)) {
    std::filesystem::create_directories(root_);
  }
  void TearDown() override {
    // The world goes first, so its audio is gone before the files are deleted.
    owned_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  void WriteResource(const std::string& relative, const std::string& bytes) {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path root_;

 protected:
  Resources resources;

 private:
  std::unique_ptr<World> owned_;

 protected:
  World& world;
  Audio& audio;
};

}  // namespace Engine::Testing
