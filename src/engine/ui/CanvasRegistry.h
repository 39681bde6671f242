#pragma once
// The live canvases of a world, for the event system, the introspection and layout updates.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {

class Canvas;

class CanvasRegistry final : public WorldService {
 public:
  explicit CanvasRegistry(World&) {}
  static CanvasRegistry& Of(World& world) { return world.Service<CanvasRegistry>(); }

  void Add(Canvas* canvas);
  void Remove(Canvas* canvas);
  // By sorting order, ties in the order they went live (as the graphics service draws them).
  std::vector<Canvas*> InDrawingOrder() const;
  // Runs every live canvas's layout groups.
  void UpdateLayouts();

 private:
  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace Engine
