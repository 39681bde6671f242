#include <future>

#include <fmt/core.h>

#include "AssetFiles.h"
#include "AssetGenerators.h"
#include "OggVorbisWriter.h"
#include "SoundBank.h"

namespace StageGen {

std::vector<std::string> SoundEffectNames() {
  return {"OBJ_FIND_2", "DIF_FIND_0", "WRONG_1", "VICTORY_1",
          "Star_1",     "Star_2",     "Star_3",  "sfx_button_tap"};
}

bool GenerateSounds(const std::filesystem::path& resourcesDir) {
  using namespace Assets;
  const auto sfxDir = resourcesDir / "Sounds" / "Sfx";
  const auto bgmDir = resourcesDir / "Sounds" / "Bgm";
  if (!EnsureDirectory(sfxDir) || !EnsureDirectory(bgmDir)) return false;
  // The music takes as long as all effects together: make it on a second thread.
  // Music plays for minutes at a time at a lower level; a lower quality keeps it small.
  auto music = std::async(std::launch::async, [&bgmDir] {
    return WriteOggVorbis(bgmDir / "THEME_MUSIC_1.ogg", RenderThemeMusic(), 0.2f, "THEME_MUSIC_1");
  });
  bool ok = true;
  for (const SoundEffect& effect : RenderSoundEffects()) {
    ok = ok && WriteOggVorbis(sfxDir / (effect.name + ".ogg"), effect.mix, 0.4f, effect.name);
  }
  return music.get() && ok;
}

}  // namespace StageGen
