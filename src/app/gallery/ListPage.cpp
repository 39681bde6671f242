/*
 * Builds the gallery page that shows scrolling and automatic layout: a long column of rows on the
 * left and a fixed three-column icon grid on the right. Rows and cells are created without useful
 * positions, because the layout groups on their parents arrange them.
 */
#include <fmt/format.h>

#include "app/gallery/GalleryPages.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "menus/UiKit.h"

namespace App::Gallery {

using namespace Engine;
using namespace UiKit;

// The scroll view nests three rectangles: the frame with its background, an inset viewport that
// clips, and the content that moves inside it.
void BuildListPage(GameObject& page) {
  // A vertical list of 30 rows in a masked, elastic scroll view.
  RectTransform& view = Rect(page, "ListScroll", {0, 0}, {0.58f, 1}, {30, 30}, {-10, -30});
  AddImage(view, "Panel_White", Color{0.98f, 0.97f, 0.94f, 1});
  auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
  RectTransform& viewport =
      Rect(view.GetGameObject(), "Viewport", {0, 0}, {1, 1}, {16, 16}, {-16, -16});
  viewport.GetGameObject().AddComponent<RectMask2D>();
  // A nearly invisible graphic, so that a drag starting in the gaps between rows still has
  // something to hit.
  AddImage(viewport, nullptr, {1, 1, 1, 0.001f});
  RectTransform& content = Rect(viewport.GetGameObject(), "Content", {0, 1}, {1, 1});
  // Pivot and anchors sit at the top edge, so the content grows downwards and the first row stays
  // in place as the height changes.
  content.pivot = {0.5f, 1};
  auto& column = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
  column.spacing = 10;
  column.controlChildWidth = true;
  // The content takes its height from its rows: 30 of 84 units and 29 gaps of 10 make 2810 before
  // any padding, far more than the viewport shows.
  column.fitContent = true;
  for (int i = 1; i <= 30; ++i) {
    // The width of 100 is only a starting value, since the column controls its children's width;
    // the height of 84 is kept.
    RectTransform& row =
        Box(content.GetGameObject(), fmt::format("Row{}", i), {0.5f, 1}, {}, {100, 84});
    AddImage(row, i % 2 ? "Panel_Cream" : "Panel_Blue", Color{0.9f, 0.88f, 0.8f, 1});
    RectTransform& caption = Rect(row.GetGameObject(), "Label", {0, 0}, {1, 1}, {24, 0}, {-24, 0});
    AddText(caption, fmt::format("Stage {:02}", i), 36, kInk, TextAnchor::MiddleLeft, false);
  }
  scroll.content = &content;
  scroll.viewport = &viewport;
  scroll.horizontal = false;
  scroll.onValueChanged.Add([](Vec2 p) { Log::Info("List scrolled to {:.2f}", p.y); });

  // A grid of the atlas's icons.
  RectTransform& grid = Rect(page, "IconGrid", {0.6f, 0}, {1, 1}, {10, 30}, {-30, -30});
  AddImage(grid, "Panel_Cream", Color{0.95f, 0.92f, 0.85f, 1});
  auto& layout = grid.GetGameObject().AddComponent<GridLayoutGroup>();
  // Twelve icons in three columns make four rows, so the cells and gaps take 316 by 426 units
  // before padding.
  layout.cellSize = {96, 96};
  layout.constraint = GridConstraint::FixedColumnCount;
  layout.constraintCount = 3;
  layout.spacing = {14, 14};
  layout.padding = {20, 20, 24, 24};
  layout.childAlignment = TextAnchor::UpperCenter;
  for (const char* icon : {"Star_On", "Star_Off", "Padlock", "HintBulb", "Magnifier", "Gear",
                           "Home", "Close", "Play", "AdIcon", "Hand", "BadgeDot"}) {
    // The icon's name serves both as the object's name and as the sprite to look up.
    RectTransform& cell = Box(grid.GetGameObject(), icon, {0, 1}, {}, {96, 96});
    Image& image = AddImage(cell, icon, kInk);
    image.preserveAspect = true;
    image.raycastTarget = false;
  }
}

}  // namespace App::Gallery
