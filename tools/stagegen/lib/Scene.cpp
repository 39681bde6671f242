/*
 * Turns a scene's items and painter callbacks into pixels. RenderScene allocates the image and
 * hands it to RenderSceneInto, which paints backdrop, items in z order and foreground through one
 * Painter. ItemBounds ties the steps together: it clips each drawn item, lets a partial redraw
 * skip items and feeds the object count. MirrorScene and ZoomScene change the scene itself,
 * editing items and wrapping the callbacks, so they take effect in renders made after them.
 */
#include "Scene.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "Painter.h"

namespace StageGen {

const char* DiffKindName(DiffKind k) {
  switch (k) {
    case DiffKind::Removed:
      return "removed";
    case DiffKind::Added:
      return "added";
    case DiffKind::Colour:
      return "colour";
    case DiffKind::Size:
      return "size";
    case DiffKind::Mirror:
      return "mirrored";
    case DiffKind::Rotate:
      return "rotated";
    case DiffKind::Pattern:
      return "pattern";
    case DiffKind::Count:
      return "count";
  }
  return "?";
}

const KindInfo* FindKind(const std::string& name) {
  // Built once, on the first call. The pointers hold only while the vectors behind the five lists
  // stay alive and unresized; a name found in two lists resolves to the later one.
  static const std::unordered_map<std::string, const KindInfo*> table = [] {
    std::unordered_map<std::string, const KindInfo*> t;
    for (const auto* list :
         {&NatureKinds(), &TownKinds(), &IndoorKinds(), &SeaSkyKinds(), &DeepKinds()})
      for (const KindInfo& k : *list) t[k.name] = &k;
    return t;
  }();
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second;
}

RectI ItemBounds(const Item& item) {
  double hw = item.w / 2, hh = item.h / 2;
  // Half extents of the turned box: 100 by 40 at 90 degrees goes from (50, 20) to (20, 50).
  if (std::fmod(std::fabs(item.rot), 360.0) > 0.01) {
    const double a = item.rot * 3.14159265358979323846 / 180;
    const double c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    const double nw = hw * c + hh * s, nh = hw * s + hh * c;
    hw = nw;
    hh = nh;
  }
  // The margin leaves room for outlines: 100 by 40 gets 5 + 3 = 8 pixels on each side.
  const double m = 5 + 0.03 * std::max(item.w, item.h);
  const int x0 = static_cast<int>(std::floor(item.x - hw - m));
  const int y0 = static_cast<int>(std::floor(item.y - hh - m));
  const int x1 = static_cast<int>(std::ceil(item.x + hw + m));
  const int y1 = static_cast<int>(std::ceil(item.y + hh + m));
  return {x0, y0, x1 - x0, y1 - y0};
}

static double LineWidthFor(const Item& it) {
  // A short side of 60 gives 2.1; haze 0.5 thins that to about 1.73.
  const double base = std::clamp(std::min(it.w, it.h) * 0.035, 1.6, 3.4);
  return base * (1 - it.haze * 0.35);
}

Rgb Mood::Apply(const Rgb& c) const {
  if (amount <= 0 && saturation == 1) return c;
  const Rgb t = Mix(c, tint, amount);
  const double grey = 0.299 * t.r + 0.587 * t.g + 0.114 * t.b;
  auto sat = [&](double v) { return std::clamp(grey + (v - grey) * saturation, 0.0, 1.0); };
  return {sat(t.r), sat(t.g), sat(t.b)};
}

void MirrorScene(Scene& scene) {
  const double w = scene.width;
  // In a 1080 wide scene x = 100 becomes 980. A reflection reverses the sense of turning, so rot
  // changes sign along with flip.
  for (Item& it : scene.items) {
    it.x = w - it.x;
    it.flip = !it.flip;
    it.rot = -it.rot;
  }
  auto mirrored = [w](std::function<void(Painter&)> paint) -> std::function<void(Painter&)> {
    // An empty callback stays empty, so the renderer's test still skips it.
    if (!paint) return paint;
    return [w, paint](Painter& p) {
      cairo_translate(p.Cr(), w, 0);
      cairo_scale(p.Cr(), -1, 1);
      paint(p);
    };
  };
  scene.background = mirrored(scene.background);
  scene.foreground = mirrored(scene.foreground);
  scene.mirrored = !scene.mirrored;
}

void ZoomScene(Scene& scene, double zoom, double left, double top) {
  for (Item& it : scene.items) {
    it.x = (it.x - left) * zoom;
    it.y = (it.y - top) * zoom;
    it.w *= zoom;
    it.h *= zoom;
  }
  auto zoomed = [=](std::function<void(Painter&)> paint) -> std::function<void(Painter&)> {
    if (!paint) return paint;
    return [=](Painter& p) {
      // Cairo applies the later call to coordinates first, giving (x - left) * zoom, the same
      // mapping the items got.
      cairo_scale(p.Cr(), zoom, zoom);
      cairo_translate(p.Cr(), -left, -top);
      paint(p);
    };
  };
  scene.background = zoomed(scene.background);
  scene.foreground = zoomed(scene.foreground);
}

void RenderSceneInto(const Scene& scene, Image& target, const RectI& area) {
  const RectI clip = area.Intersect({0, 0, scene.width, scene.height});
  if (clip.Empty()) return;
  // The surface borrows target.px, so the vector must not be resized until the surface is
  // destroyed.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(target.px.data()), CAIRO_FORMAT_RGB24, target.width,
      target.height, target.width * 4);
  cairo_t* cr = cairo_create(surface);
  cairo_rectangle(cr, clip.x, clip.y, clip.w, clip.h);
  cairo_clip(cr);
  Painter p(cr);
  p.SetMood(&scene.mood);
  // Covers the old pixels inside the clip before anything is redrawn.
  const Rgb ground = scene.mood.Apply(scene.haze);
  cairo_set_source_rgb(cr, ground.r, ground.g, ground.b);
  cairo_paint(cr);
  if (scene.background) {
    cairo_save(cr);
    scene.background(p);
    cairo_restore(cr);
  }
  std::vector<size_t> order(scene.items.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Sorting indices leaves the const scene alone; stability keeps list order for equal z, so
  // repeated renders overlap alike.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return scene.items[a].z < scene.items[b].z; });
  for (size_t i : order) {
    const Item& it = scene.items[i];
    if (!it.visible) continue;
    const KindInfo* kind = FindKind(it.kind);
    const RectI bounds = ItemBounds(it);
    if (!kind || !bounds.Intersects(clip)) continue;
    cairo_save(cr);
    // Nothing an item draws may land outside its bounds: the differences' regions rely on it.
    cairo_rectangle(cr, bounds.x, bounds.y, bounds.w, bounds.h);
    cairo_clip(cr);
    cairo_translate(cr, it.x, it.y);
    if (it.rot != 0) cairo_rotate(cr, it.rot * 3.14159265358979323846 / 180);
    // Comes after the rotation call, so the item is flipped about its own axis and then turned.
    if (it.flip) cairo_scale(cr, -1, 1);
    p.SetHaze(scene.haze, it.haze);
    p.SetLineWidth(LineWidthFor(it));
    kind->draw(p, it);
    cairo_restore(cr);
  }
  // cairo_restore does not reset the Painter, which still carries the last item's haze.
  p.SetHaze(scene.haze, 0);
  if (scene.foreground) {
    cairo_save(cr);
    scene.foreground(p);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  // RGB24 leaves the top byte undefined; forcing it to 255 lets renders be compared pixel by
  // pixel.
  for (int y = clip.y; y < clip.Bottom(); ++y)
    for (int x = clip.x; x < clip.Right(); ++x) target.At(x, y) |= 0xff000000u;
}

Image RenderScene(const Scene& scene) {
  Image out(scene.width, scene.height);
  RenderSceneInto(scene, out, {0, 0, scene.width, scene.height});
  return out;
}

int CountVisibleObjects(const Scene& scene) {
  int n = 0;
  const RectI frame{0, 0, scene.width, scene.height};
  for (const Item& it : scene.items) {
    if (!it.visible) continue;
    const RectI b = ItemBounds(it).Intersect(frame);
    // Measures bounds inside the frame, not painted pixels: 20 by 10 counts, 19 by 10 does not,
    // and covered items still count.
    if (b.w * b.h >= 200) ++n;
  }
  return n;
}

}  // namespace StageGen
