/*
 * Draws one PNG grid from a written package so its stages can be looked over together. Stage rows
 * come from the catalogue and may be cut down to one theme; each stage's second copy is then
 * composed from its story's atlas, shrunk to a cell and painted with its tap areas outlined. Cells
 * are drawn in row order on a cairo surface, and the output is written only after the last one
 * succeeds, so a failure sets the error text and leaves no new sheet. The per-theme function
 * repeats this once for each theme.
 */
#include "ContactSheet.h"

#include <cairo.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "Atlas.h"
#include "Catalogue.h"
#include "Png.h"
#include "StagePlan.h"
#include "Themes.h"

namespace StageGen {
namespace fs = std::filesystem;

bool WriteContactSheet(const fs::path& res, const fs::path& dbFile, const fs::path& output,
                       std::string& error, int columns, double scale, bool labels,
                       const std::string& theme) {
  std::vector<StoryRow> stories;
  std::vector<StageRow> rows;
  if (!ReadCatalogue(dbFile, stories, rows, error)) return false;
  if (!theme.empty())
    std::erase_if(rows, [&](const StageRow& r) {
      // The theme is the name up to its last underscore, so "market_002" belongs to "market"; a
      // name without an underscore is compared whole.
      return r.pictureName.substr(0, r.pictureName.rfind('_')) != theme;
    });
  if (rows.empty()) {
    error = "no stages" + (theme.empty() ? std::string() : " of theme " + theme);
    return false;
  }
  std::map<int, AtlasIndex> atlases;
  const int cellW = static_cast<int>(kPictureWidth * scale),
            cellH = static_cast<int>(kPictureHeight * scale);
  const int gap = 8, label = 18;
  const int count = static_cast<int>(rows.size());
  // Rounds up so a part-filled last row still gets its height: 9 stages in 8 columns give (9 + 7)
  // / 8 = 2 rows.
  const int rowsN = (count + columns - 1) / columns;
  const int sheetW = columns * (cellW + gap) + gap, sheetH = rowsN * (cellH + gap + label) + gap;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sheetW, sheetH);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.16, 0.15, 0.2);
  cairo_paint(cr);
  bool ok = true;
  for (int i = 0; i < count && ok; ++i) {
    const StageRow& r = rows[static_cast<size_t>(i)];
    // An atlas index is read once per story and kept for that story's later stages.
    if (!atlases.count(r.storyId) &&
        !ReadAtlas(res / "StageImages" / ("AtlasStory_" + std::to_string(r.storyId) + ".atlas"),
                   atlases[r.storyId], error))
      ok = false;
    if (!ok) break;
    const AtlasIndex& atlas = atlases[r.storyId];
    auto sp = atlas.sprites.find(r.pictureName + "_P2");
    if (sp == atlas.sprites.end()) {
      error = "no second copy for " + r.pictureName;
      ok = false;
      break;
    }
    // One slot per atlas page keeps the page numbers usable as indexes, but only pages this sprite
    // or its patches use are decoded. The empty-pixels test stops a page named twice from being
    // read twice.
    std::vector<Image> pages(atlas.pages.size());
    std::vector<int> need{sp->second.page};
    for (const AtlasPatch& p : sp->second.patches) need.push_back(p.page);
    for (int pg : need)
      if (pages[static_cast<size_t>(pg)].px.empty() &&
          !ReadPng(res / "StageImages" / atlas.pages[static_cast<size_t>(pg)],
                   pages[static_cast<size_t>(pg)], error))
        ok = false;
    if (!ok) break;
    Image pic = ComposeSprite(sp->second, pages).Downscale(cellW, cellH);
    const int x = gap + (i % columns) * (cellW + gap),
              y = gap + (i / columns) * (cellH + gap + label);
    // The cell surface borrows the pixels of pic without copying them, so pic must stay alive and
    // unmoved until the paint is done.
    cairo_surface_t* cell = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pic.px.data()), CAIRO_FORMAT_RGB24, pic.width, pic.height,
        pic.width * 4);
    cairo_set_source_surface(cr, cell, x, y);
    cairo_paint(cr);
    cairo_surface_destroy(cell);
    std::ifstream in(res / "StageData" / (r.pictureName + "_Data.json"), std::ios::binary);
    try {
      const auto pd = nlohmann::json::parse(in);
      cairo_set_source_rgb(cr, 1, 0.1, 0.3);
      cairo_set_line_width(cr, 2);
      for (const auto& h : pd.at("hiddenObjects")) {
        const double w = h.at("scale_x").get<double>() * kPixelsPerUnit,
                     hh = h.at("scale_y").get<double>() * kPixelsPerUnit;
        // Tap areas are stored by centre, with the origin mid-picture and y pointing up; pixels
        // count from the top left, so y is flipped. An area at x 0, y 0 lands on the picture's
        // centre.
        const double cx = h.at("x").get<double>() * kPixelsPerUnit + kPictureWidth / 2.0;
        const double cy = kPictureHeight / 2.0 - h.at("y").get<double>() * kPixelsPerUnit;
        cairo_rectangle(cr, x + (cx - w / 2) * scale, y + (cy - hh / 2) * scale, w * scale,
                        hh * scale);
        cairo_stroke(cr);
      }
    } catch (const std::exception& e) {
      error = "picture data of " + r.pictureName + ": " + e.what();
      ok = false;
      break;
    }
    if (!labels) continue;
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    cairo_move_to(cr, x, y + cellH + 13);
    const std::string text =
        std::to_string(r.storyId) + "_" + std::to_string(r.order) + "  " + r.pictureName;
    cairo_show_text(cr, text.c_str());
  }
  cairo_destroy(cr);
  // Cairo may hold back drawing, so it is flushed before the pixels are read directly.
  cairo_surface_flush(sheet);
  if (ok) {
    Image out(sheetW, sheetH);
    const unsigned char* data = cairo_image_surface_get_data(sheet);
    const int stride = cairo_image_surface_get_stride(sheet);
    // Rows are stepped by cairo's stride in bytes, which may exceed the row's width. The top byte
    // of an RGB24 pixel is undefined, so it is forced to opaque.
    for (int y = 0; y < sheetH; ++y)
      for (int x = 0; x < sheetW; ++x)
        out.At(x, y) =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x] |
            0xff000000u;
    ok = WriteRgbPng(output, out, error);
  }
  cairo_surface_destroy(sheet);
  return ok;
}

bool WriteThemeContactSheets(const fs::path& res, const fs::path& dbFile, const fs::path& folder,
                             std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot make " + folder.string() + ": " + ec.message();
    return false;
  }
  // Stops at the first theme that fails, including one with no stages; sheets already written stay
  // in the folder.
  for (const ThemeInfo& t : Themes())
    if (!WriteContactSheet(res, dbFile, folder / (std::string(t.name) + ".png"), error, 4, 0.4,
                           true, t.name))
      return false;
  return true;
}

}  // namespace StageGen
