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
  // Whole rows the grid's viewport should show at once: where the tiles at their usual width
  // are too tall for that (a screen held sideways), more and narrower columns, down to
  // `minWidth`. 0: no such rule.
  int wholeRows = 0;
  float minWidth = 220;

  // Columns for a grid `room` units wide.
  static int ColumnsFor(float room, float preferredWidth, float spacing, int minColumns,
                        int maxColumns);
  // `columns`, or more while `rows` whole rows of tiles do not fit `height` and the tiles stay
  // at least `minWidth` wide.
  static int ColumnsShowingRows(int columns, Engine::Vec2 room, Engine::Vec2 spacing, float aspect,
                                int rows, float minWidth, int maxColumns);
  void Fit();

 protected:
  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }
};
