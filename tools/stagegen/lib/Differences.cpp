#include "Differences.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "Fairness.h"
#include "Rng.h"

namespace StageGen {
namespace {

double Lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

struct Candidate {
  int item;
  DiffKind kind;
  double weight;
};

bool HasDependents(const Scene& s, int index) {
  for (const Item& it : s.items)
    if (it.support == index && it.visible) return true;
  return false;
}

// The edit itself; returns false when the item cannot take it.
bool ApplyEdit(Item& it, DiffKind kind, double d, const Scene& scene, Rng& rng) {
  const KindInfo* info = FindKind(it.kind);
  switch (kind) {
    case DiffKind::Removed:
      it.visible = false;
      return true;
    case DiffKind::Added:
      it.visible = true;
      return true;
    case DiffKind::Colour: {
      const double lo = Lerp(55, 24, d), hi = Lerp(200, 45, d);
      std::vector<Rgb> options;
      for (const Rgb& c : scene.accentPalette) {
        const double de = DeltaE(c, it.c1);
        if (de >= lo && de <= hi) options.push_back(c);
      }
      if (options.empty()) {
        const Rgb shifted = ShiftHue(it.c1, rng.Sign() * Lerp(150, 80, d));
        if (DeltaE(shifted, it.c1) < lo) return false;
        it.c1 = shifted;
      } else {
        it.c1 = rng.Pick(options);
      }
      return true;
    }
    case DiffKind::Size: {
      const bool grow = rng.Chance(0.5);
      const double f = grow ? Lerp(1.45, 1.22, d) : Lerp(0.62, 0.8, d);
      const double oldH = it.h;
      it.w *= f;
      it.h *= f;
      if (it.groundAnchored) it.y += (oldH - it.h) / 2;
      return true;
    }
    case DiffKind::Mirror:
      it.flip = !it.flip;
      return true;
    case DiffKind::Rotate:
      it.rot += rng.Sign() * Lerp(40, 20, d);
      return true;
    case DiffKind::Pattern:
      if (!info || info->variants < 2) return false;
      it.variant = (it.variant + 1 + rng.Int(0, info->variants - 2)) % info->variants;
      return true;
    case DiffKind::Count: {
      if (!info || info->countMax <= info->countMin) return false;
      const int step = d < 0.4 && info->countMax - info->countMin >= 3 ? 2 : 1;
      int next = it.count + (rng.Chance(0.5) ? step : -step);
      if (next > info->countMax) next = it.count - step;
      if (next < info->countMin) next = it.count + step;
      if (next < info->countMin || next > info->countMax || next == it.count) return false;
      it.count = next;
      return true;
    }
  }
  return false;
}

RectI Frame(const Scene& s) {
  return {0, 0, s.width, s.height};
}

RectI TapArea(const RectI& changed, const Visibility& v, const Scene& s) {
  RectI t = changed.Inflate(v.tapPadding);
  const int side = std::max(v.minTapSide, 80);
  if (t.w < side) {
    t.x -= (side - t.w) / 2;
    t.w = side;
  }
  if (t.h < side) {
    t.y -= (side - t.h) / 2;
    t.h = side;
  }
  // Keep it inside the picture without losing its size.
  t.x = std::clamp(t.x, 0, std::max(0, s.width - t.w));
  t.y = std::clamp(t.y, 0, std::max(0, s.height - t.h));
  return t.Intersect(Frame(s));
}

}  // namespace

Visibility VisibilityFor(double d) {
  d = std::clamp(d, 0.0, 1.0);
  return {static_cast<int>(Lerp(1500, 550, d)), Lerp(26, 14, d), static_cast<int>(Lerp(110, 84, d)),
          static_cast<int>(Lerp(16, 8, d))};
}

void MeasureChange(const Image& a, const Image& b, const RectI& area, RectI& changed, int& visible,
                   double& meanDeltaE) {
  const RectI r = area.Intersect({0, 0, a.width, a.height});
  int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
  visible = 0;
  double sum = 0;
  for (int y = r.y; y < r.Bottom(); ++y)
    for (int x = r.x; x < r.Right(); ++x) {
      const uint32_t pa = a.At(x, y), pb = b.At(x, y);
      if (pa == pb) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
      const double de = DeltaE(PixelLab(pa), PixelLab(pb));
      if (de >= kVisibleDeltaE) {
        ++visible;
        sum += de;
      }
    }
  changed = x1 < 0 ? RectI{} : RectI{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  meanDeltaE = visible ? sum / visible : 0;
}

bool MakeDifferences(const Scene& scene, int count, double d, uint64_t seed, StagePictures& out,
                     std::string& error) {
  Rng rng(seed);
  const Visibility vis = VisibilityFor(d);
  const RectI frame = Frame(scene);
  // Preferred object size falls with difficulty: large, obvious objects first.
  const double targetArea = Lerp(150.0 * 150.0, 62.0 * 62.0, d);
  const double minSide = Lerp(44, 30, d);

  std::vector<Candidate> all;
  for (int i = 0; i < static_cast<int>(scene.items.size()); ++i) {
    const Item& it = scene.items[static_cast<size_t>(i)];
    const KindInfo* info = FindKind(it.kind);
    if (!info || !it.diffable) continue;
    if (std::min(it.w, it.h) < minSide) continue;
    const RectI b = ItemBounds(it);
    const RectI inside = b.Intersect(frame);
    if (static_cast<double>(inside.w) * inside.h < 0.85 * static_cast<double>(b.w) * b.h) continue;
    const double area = it.w * it.h;
    double w = std::exp(-1.5 * std::fabs(std::log(area / targetArea)));
    // Sky decoration is where a player looks last; it may hold a difference, just less often.
    if (it.kind == "cloud" || it.kind == "sun" || it.kind == "star") w *= 0.3;
    for (int k = 0; k < kDiffKindCount; ++k) {
      const DiffKind kind = static_cast<DiffKind>(k);
      if (!(info->diffs & Bit(kind))) continue;
      if (kind == DiffKind::Added ? !it.optional : (it.optional || !it.visible)) continue;
      if (kind == DiffKind::Removed && HasDependents(scene, i)) continue;
      all.push_back({i, kind, w});
    }
  }

  // Each edit is tried on its own against the first copy (a clipped redraw of its surroundings):
  // it must change its region visibly, nothing around it, and its tap area must keep clear of
  // the ones already taken. Edits of different items then combine without touching each other.
  const Image p1 = RenderScene(scene);
  // A greedy pass can paint itself into a corner; a few fresh passes in other orders follow.
  for (int restart = 0; restart < 8; ++restart) {
    std::vector<Candidate> pool = all;
    Scene second = scene;
    std::vector<Difference> diffs;
    std::array<int, kDiffKindCount> used{};
    std::set<int> usedItems;
    // Few differences on objects of one kind, so a stage is not all "the pine trees"; the last
    // passes allow one more where the scene's kinds cannot give a fair set otherwise.
    const int perKind = std::max(1, scene.diffsPerKind) + (restart >= 3 ? 1 : 0);
    std::map<std::string, int> objectUse;
    auto open = [&](const Candidate& c) {
      if (c.weight <= 0 || usedItems.count(c.item)) return false;
      auto it = objectUse.find(scene.items[static_cast<size_t>(c.item)].kind);
      return it == objectUse.end() || it->second < perKind;
    };
    int tries = 0;
    while (static_cast<int>(diffs.size()) < count && tries < 400) {
      // The least used kind that still has candidates, then an item of that kind by weight.
      std::vector<int> kindOrder(kDiffKindCount);
      for (int k = 0; k < kDiffKindCount; ++k) kindOrder[static_cast<size_t>(k)] = k;
      rng.Shuffle(kindOrder);
      std::stable_sort(kindOrder.begin(), kindOrder.end(), [&](int a, int b) {
        return used[static_cast<size_t>(a)] < used[static_cast<size_t>(b)];
      });
      const Candidate* chosen = nullptr;
      size_t chosenIndex = 0;
      for (int k : kindOrder) {
        double total = 0;
        for (size_t i = 0; i < pool.size(); ++i)
          if (static_cast<int>(pool[i].kind) == k && open(pool[i])) total += pool[i].weight;
        if (total <= 0) continue;
        double pick = rng.Unit() * total;
        for (size_t i = 0; i < pool.size(); ++i) {
          if (static_cast<int>(pool[i].kind) != k || !open(pool[i])) continue;
          chosen = &pool[i];
          chosenIndex = i;
          pick -= pool[i].weight;
          if (pick <= 0) break;
        }
        break;
      }
      if (!chosen) break;
      ++tries;
      const Candidate c = *chosen;
      pool[chosenIndex].weight = 0;  // never try the same edit twice
      Item edited = scene.items[static_cast<size_t>(c.item)];
      const Item before = edited;
      if (!ApplyEdit(edited, c.kind, d, scene, rng)) continue;
      const RectI region = ItemBounds(before).Union(ItemBounds(edited)).Intersect(frame);
      bool clash = false;
      for (const Difference& o : diffs)
        if (region.Inflate(vis.tapPadding + 12).Intersects(o.region.Inflate(vis.tapPadding + 12)) ||
            region.Intersects(o.tap.Inflate(4)))
          clash = true;
      if (clash) continue;
      Scene trial = scene;
      trial.items[static_cast<size_t>(c.item)] = edited;
      const RectI around = region.Inflate(48).Intersect(frame);
      // Clipped drawing can differ from a full one by a shade at anti-aliased edges, so the
      // trial is compared with the unchanged scene drawn through the same clip.
      Image base = p1, probe = p1;
      RenderSceneInto(scene, base, around);
      RenderSceneInto(trial, probe, around);
      Difference df;
      df.kind = c.kind;
      df.item = c.item;
      df.objectName = before.name;
      df.region = region;
      MeasureChange(base, probe, region, df.changed, df.visiblePixels, df.meanDeltaE);
      if (df.changed.Empty() || df.visiblePixels < vis.minPixels * 1.1 ||
          df.meanDeltaE < vis.minDeltaE * 1.1)
        continue;
      // Enough of it must be a strong, solid change (the palette still has to keep it), and no
      // single difference may be so obvious that the stage leaves the story's curve.
      const DifferenceFigures fig = MeasureDifference(base, probe, region);
      if (fig.solidPixels < MinSolidPixels(d) * 1.15 || fig.ease > TargetEase(d) * 2.4) continue;
      RectI strayBox;
      int stray = 0;
      double strayDe = 0;
      // The probe is not needed after this, so it becomes the copy with the region put back
      // (one picture less in memory while a stage is made on the device).
      Image& outside = probe;
      for (int y = region.y; y < region.Bottom(); ++y)
        for (int x = region.x; x < region.Right(); ++x) outside.At(x, y) = base.At(x, y);
      MeasureChange(base, outside, around, strayBox, stray, strayDe);
      if (!strayBox.Empty()) continue;
      df.tap = TapArea(df.changed, vis, scene);
      bool tapClash = false;
      for (const Difference& o : diffs)
        if (df.tap.Inflate(2).Intersects(o.tap) || df.tap.Intersects(o.region) ||
            o.tap.Intersects(df.region))
          tapClash = true;
      if (tapClash) continue;
      second.items[static_cast<size_t>(c.item)] = edited;
      diffs.push_back(df);
      usedItems.insert(c.item);
      ++objectUse[before.kind];
      ++used[static_cast<size_t>(c.kind)];
    }
    if (static_cast<int>(diffs.size()) == count) {
      Image p2 = RenderScene(second);
      bool ok = true;
      std::vector<uint8_t> inside(p1.px.size(), 0);
      for (Difference& df : diffs) {
        MeasureChange(p1, p2, df.region, df.changed, df.visiblePixels, df.meanDeltaE);
        if (df.changed.Empty() || df.visiblePixels < vis.minPixels || df.meanDeltaE < vis.minDeltaE)
          ok = false;
        if (!UnfairReason(MeasureDifference(p1, p2, df.region), d).empty()) ok = false;
        df.tap = TapArea(df.changed, vis, scene);
        for (int y = df.region.y; y < df.region.Bottom(); ++y)
          for (int x = df.region.x; x < df.region.Right(); ++x)
            inside[static_cast<size_t>(y) * p1.width + x] = 1;
      }
      for (size_t i = 0; ok && i < p1.px.size(); ++i)
        if (!inside[i] && p1.px[i] != p2.px[i]) ok = false;
      for (size_t i = 0; ok && i < diffs.size(); ++i)
        for (size_t j = i + 1; j < diffs.size(); ++j)
          if (diffs[i].tap.Inflate(2).Intersects(diffs[j].tap)) ok = false;
      if (ok) {
        out.first = scene;
        out.second = std::move(second);
        out.p1 = p1;
        out.p2 = std::move(p2);
        out.diffs = std::move(diffs);
        return true;
      }
    }
  }
  error = "no fair set of differences found for a " + scene.theme + " picture";
  return false;
}

}  // namespace StageGen
