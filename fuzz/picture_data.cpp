// A stage's picture-data file: read, written as the stage maker writes it, read again.
#include <cstddef>
#include <cstdint>

#include "RoundTrip.h"
#include "content/PictureDataJson.h"

namespace {

// Zoom, positions and scales are compared by their bits, so a writer that rounds a float shows up
// here. Objects are listed in stored order, which must survive as well.
std::string Describe(const PictureData& d) {
  std::string text = fmt::format("{} {} '{}' zoom {} stars [{}] differences", d.story_id,
                                 d.order_in_story, d.picture_name, FuzzRoundTrip::Bits(d.max_zoom),
                                 fmt::join(d.score_for_stars, ","));
  for (const HiddenObjectData& o : d.hiddenObjects)
    text +=
        fmt::format(" ({} {} {} {} '{}')", FuzzRoundTrip::Bits(o.x), FuzzRoundTrip::Bits(o.y),
                    FuzzRoundTrip::Bits(o.scale_x), FuzzRoundTrip::Bits(o.scale_y), o.sprite_name);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const PictureDataPtr first = PictureDataFromJson(FuzzRoundTrip::Text(data, size), error);
  if (!first) return 0;
  // The text comes from the program's own writer, not from one in this target, so a field that
  // PictureDataToJson drops appears as a difference.
  const std::string written = PictureDataToJson(*first);
  const PictureDataPtr second = PictureDataFromJson(written, error);
  // A null pointer is how the reader refuses a text.
  FuzzRoundTrip::RequireRead(second != nullptr, error, written);
  FuzzRoundTrip::RequireSame(Describe(*first), Describe(*second), written);
  return 0;
}
