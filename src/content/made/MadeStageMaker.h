#pragma once
// Making one stage of the main story past the packaged ones with the content generator, checked
// by the package's own stage checks: a stage that fails them is never handed out, the next seed
// is tried instead. Same order, same seed, same bytes on every machine.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace QuarvFindDifference::Common {

// A made stage's files (name inside its folder -> bytes) and its catalogue values.
struct MadeStageFiles {
  int order = 0;
  int attempt = 0;
  std::uint64_t seed = 0;
  std::string pictureName;
  float timePlaySec = 0;
  int starRequire = 0;
  std::map<std::string, std::string> files;

  std::size_t Bytes() const;
};

class MadeStageMaker {
 public:
  // Seeds tried for one order before it is given up.
  static constexpr int kAttempts = 8;

  // The seed of an order's attempt: the package's seed of that order first (as a longer
  // package would draw it), then seeds mixed from it.
  static std::uint64_t SeedFor(int order, int attempt);
  // "{theme}_m{order}", apart from every packaged picture name.
  static std::string PictureNameFor(int order);

  // The resource paths of a made stage under the store's mount.
  static std::string AtlasName(const std::string& picture) { return picture; }
  static std::string ThumbnailAtlasName() { return "Thumbnail"; }

  // Called with each attempt's files in the scratch package before they are checked.
  using Tamper = std::function<void(const std::filesystem::path& resources,
                                    const std::string& picture, int attempt)>;

  // Makes the stage at `order` of the main story, working in `scratch` (emptied and removed
  // again). Any thread; one call per scratch folder at a time. Nothing when every attempt fails;
  // `problems` then says why, attempt by attempt.
  static std::optional<MadeStageFiles> Make(int order, const std::filesystem::path& scratch,
                                            std::vector<std::string>& problems,
                                            const Tamper& tamper = {});
  // One given attempt only (a stage made again from the seed its store kept).
  static std::optional<MadeStageFiles> MakeAttempt(int order, int attempt,
                                                   const std::filesystem::path& scratch,
                                                   std::vector<std::string>& problems,
                                                   const Tamper& tamper = {});
};

}  // namespace QuarvFindDifference::Common
