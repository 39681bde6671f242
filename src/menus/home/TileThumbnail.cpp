/*
 * Keeps a tile's images blank until its rectangle comes near the screen, then gives them one
 * shared sprite. Set arms the load by clearing the loaded flag; Update tests the position on each
 * call and does nothing more after the first attempt.
 */
#include "menus/home/TileThumbnail.h"

#include "content/StageResLoader.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void TileThumbnail::Set(std::string pictureName, std::vector<Engine::Image*> images) {
  picture_ = std::move(pictureName);
  images_.clear();
  for (Engine::Image* image : images)
    if (image) {
      image->sprite = nullptr;
      // No thumbnail yet: an empty frame rather than a white block.
      image->SetEnabled(false);
      images_.emplace_back(image);
    }
  loaded_ = false;
}

void TileThumbnail::Update(Engine::GameObject& tile) {
  if (loaded_) return;
  const auto* rect = tile.GetComponent<Engine::RectTransform>();
  const Engine::SizeI screen = Engine::Canvas::ScreenSizeOf(tile.GetWorld());
  if (!rect || screen.w <= 0 || screen.h <= 0) return;
  const Engine::RectF at = rect->ScreenRect();
  const float w = static_cast<float>(screen.w), h = static_cast<float>(screen.h);
  // The screen grown by half its size on each side: at 1000 wide it runs from -500 to 1500.
  const Engine::RectF near = at.Intersect({-w / 2, -h / 2, w * 2, h * 2});
  if (near.w <= 0 || near.h <= 0) return;
  // Marked before the load, so a picture that comes back null is not asked for again until Set.
  loaded_ = true;
  const Engine::SpritePtr picture =
      QuarvFindDifference::Common::StageResLoader::LoadStageThumbnail(picture_);
  for (const Engine::Ref<Engine::Image>& ref : images_)
    if (Engine::Image* image = ref.Get()) {
      image->sprite = picture;
      image->SetEnabled(picture != nullptr);
    }
}
