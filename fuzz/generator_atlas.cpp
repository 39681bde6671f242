// An atlas index as the content generator reads it (a designer stage's part of the story atlas,
// and the atlases it writes): read, written by the generator, read again.
#include <cstddef>
#include <cstdint>

#include "Atlas.h"
#include "RoundTrip.h"

namespace {

std::string Describe(const StageGen::RectI& r) {
  return fmt::format("[{} {} {} {}]", r.x, r.y, r.w, r.h);
}

std::string Describe(const StageGen::AtlasIndex& atlas) {
  std::string text = "pages";
  for (const std::string& page : atlas.pages) text += fmt::format(" [{}] {};", page.size(), page);
  for (const auto& [name, s] : atlas.sprites) {
    text += fmt::format(" sprite [{}] {}: page {} {} pivot {} {} ppu {} patches", name.size(), name,
                        s.page, Describe(s.rect), FuzzRoundTrip::Bits(s.pivotX),
                        FuzzRoundTrip::Bits(s.pivotY), s.ppu);
    for (const StageGen::AtlasPatch& p : s.patches)
      text += fmt::format(" (page {} {} at {} {})", p.page, Describe(p.rect), p.atX, p.atY);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  StageGen::AtlasIndex first, second;
  if (!StageGen::ParseAtlas(FuzzRoundTrip::Text(data, size), "index", first, error)) return 0;
  const std::string written = StageGen::AtlasToJson(first).dump(1);
  FuzzRoundTrip::RequireRead(StageGen::ParseAtlas(written, "index", second, error), error, written);
  FuzzRoundTrip::RequireSame(Describe(first), Describe(second), written);
  return 0;
}
