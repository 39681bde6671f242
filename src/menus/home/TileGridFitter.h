#pragma once
// Keeps a grid of stage tiles filling its width on any screen: as many columns as fit at about
// the preferred tile width (never fewer than the minimum), tiles stretched to share the width,
// their height following the tile's shape.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"

class TileGridFitter : public Engine::Component {
 public:
  Engine::Ref<Engine::GridLayoutGroup> grid;
  float preferredWidth = 310;
  int minColumns = 3;
  int maxColumns = 8;
  // Height over width of one tile.
  float aspect = 1.25f;

  // Columns for a grid `room` units wide.
  static int ColumnsFor(float room, float preferredWidth, float spacing, int minColumns,
                        int maxColumns);
  void Fit();

 protected:
  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }
};
