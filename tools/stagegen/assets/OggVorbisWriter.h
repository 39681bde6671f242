#pragma once
// Encodes float PCM as an Ogg Vorbis file with a fixed stream serial, so the same samples always
// give the same bytes.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "Synth.h"

namespace StageGen::Assets {

// `quality` is libvorbis' VBR quality (-0.1 .. 1.0). Samples outside [-1, 1] are clamped.
bool WriteOggVorbis(const std::filesystem::path& file, const Mix& mix, float quality,
                    std::string_view title);

}  // namespace StageGen::Assets
