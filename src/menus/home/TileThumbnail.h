#pragma once
// A map tile's stage thumbnail, loaded once the tile comes within half a screen of the display:
// the map holds a tile for every stage, and most sit far down the list.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class TileThumbnail {
 public:
  // The images show nothing until the thumbnail of `pictureName` is loaded.
  void Set(std::string pictureName, std::vector<Engine::Image*> images);
  // Once a frame: loads the thumbnail when `tile` is near the display.
  void Update(Engine::GameObject& tile);
  bool Loaded() const { return loaded_; }

 private:
  std::string picture_;
  std::vector<Engine::Ref<Engine::Image>> images_;
  bool loaded_ = true;
};
