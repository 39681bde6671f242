// Kept apart from FrameClip.cpp so that parsing and building clips need no graphics service.
#include "engine/animation/FrameClip.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/storage/Resources.h"

namespace Engine {

FrameClipPtr LoadFrameClip(Graphics& graphics, const std::string& indexPath) {
  const Resources* resources = graphics.GetResources();
  if (!resources) {
    Log::Error("Frame clip '{}' cannot be loaded: no packaged resources are open", indexPath);
    return nullptr;
  }
  auto text = resources->LoadText(indexPath);
  if (!text) return nullptr;  // the resource layer has logged the absence
  auto index = ParseFrameClipIndex(*text, indexPath);
  if (!index) return nullptr;
  SpriteAtlas* atlas = graphics.LoadAtlas(index->atlas);
  if (!atlas) {
    Log::Error("Frame clip '{}': its atlas '{}' could not be loaded", indexPath, index->atlas);
    return nullptr;
  }
  return BuildFrameClip(indexPath, *index, [atlas](const std::string& name) -> SpritePtr {
    return atlas->HasSprite(name) ? atlas->GetSprite(name) : nullptr;
  });
}

}  // namespace Engine
