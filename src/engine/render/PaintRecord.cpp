#include "engine/render/PaintRecord.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RectI IntersectRect(RectI a, RectI b) {
  const int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  const int r = std::min(a.x + a.w, b.x + b.w), btm = std::min(a.y + a.h, b.y + b.h);
  return {l, t, std::max(0, r - l), std::max(0, btm - t)};
}

bool Overlaps(RectI a, RectI b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
         a.y < b.y + b.h && b.y < a.y + a.h;
}

bool PaintCommand::SameAs(const PaintCommand& o) const {
  return !provisional && !o.provisional && kind == o.kind && textureId == o.textureId &&
         patchesId == o.patchesId && src == o.src && dst == o.dst && color == o.color &&
         degrees == o.degrees && pivot == o.pivot && flipX == o.flipX && flipY == o.flipY &&
         viewport == o.viewport && clip == o.clip && bounds == o.bounds && vertices == o.vertices &&
         indices == o.indices;
}

bool PaintCommand::DrawsWholeOnly() const {
  switch (kind) {
    case Kind::Triangles:
      return true;
    case Kind::Texture:
      if (degrees != 0 || flipX || flipY) return true;
      return !scaledInTiles && !uniformSource &&
             (std::lround(dst.w) != src.w || std::lround(dst.h) != src.h);
    case Kind::Fill:
    case Kind::Clear:
      return false;
  }
  return true;
}

namespace {

RectI Union(RectI a, RectI b) {
  const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
  const int r = std::max(a.x + a.w, b.x + b.w), btm = std::max(a.y + a.h, b.y + b.h);
  return {l, t, r - l, btm - t};
}

RectI Grown(RectI r, int d) {
  return {r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d};
}

// Rectangles that touch or nearly touch become one; past a few dozen they become their bounds
// (a burst of particles, rings left round found differences and the counter in a dozen places
// is far less to draw than the box round them all).
std::vector<RectI> Merged(std::vector<RectI> rects, SizeI screen) {
  const RectI whole{0, 0, screen.w, screen.h};
  for (RectI& r : rects) r = IntersectRect(r, whole);
  std::erase_if(rects, [](const RectI& r) { return r.w <= 0 || r.h <= 0; });
  // Always the first pair in order that nearly touches is merged. After a merge only the grown
  // rectangle can meet one it did not: an earlier one (that pair comes first), else a later one
  // from the start (a scrolled list changes hundreds of commands a frame, and starting over
  // after every merge cost more than drawing).
  std::size_t i = 0, j = 1;
  while (i < rects.size()) {
    if (j >= rects.size()) {
      ++i;
      j = i + 1;
      continue;
    }
    if (!Overlaps(Grown(rects[i], 8), rects[j])) {
      ++j;
      continue;
    }
    rects[i] = Union(rects[i], rects[j]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
    std::size_t k = 0;
    while (k < i && !Overlaps(Grown(rects[k], 8), rects[i])) ++k;
    if (k < i) {
      j = i;
      i = k;
    } else {
      j = i + 1;
    }
  }
  if (rects.size() > 48) {
    RectI all = rects.front();
    for (const RectI& r : rects) all = Union(all, r);
    rects = {all};
  }
  return rects;
}

}  // namespace

std::vector<RectI> DamageBetween(const PaintRecord& before, const PaintRecord& now,
                                 std::size_t drawnFrom) {
  const std::vector<PaintCommand>& a = before.commands;
  const std::vector<PaintCommand>& b = now.commands;
  std::vector<RectI> damage;
  // A walk over both lists that keeps matched commands in their order: a pixel outside every
  // damaged rectangle is then drawn by the same commands in the same order as before.
  constexpr std::size_t kLookAhead = 32;
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i].SameAs(b[j])) {
      ++i;
      ++j;
      continue;
    }
    std::size_t skipA = 0, skipB = 0;
    for (std::size_t k = 1; k <= kLookAhead && !skipA && !skipB; ++k) {
      if (i + k < a.size() && a[i + k].SameAs(b[j]))
        skipA = k;
      else if (j + k < b.size() && a[i].SameAs(b[j + k]))
        skipB = k;
    }
    if (skipA) {
      for (std::size_t k = 0; k < skipA; ++k) damage.push_back(a[i + k].bounds);
      i += skipA;
    } else if (skipB) {
      for (std::size_t k = 0; k < skipB; ++k) damage.push_back(b[j + k].bounds);
      j += skipB;
    } else {
      damage.push_back(a[i++].bounds);
      damage.push_back(b[j++].bounds);
    }
  }
  for (; i < a.size(); ++i) damage.push_back(a[i].bounds);
  for (; j < b.size(); ++j) damage.push_back(b[j].bounds);
  damage = Merged(std::move(damage), now.screen);
  // A resampled picture cut by the damage's edge would be sampled differently on each side of
  // it (a seam): the damage takes in every such command it touches, until none is cut.
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t k = drawnFrom; k < b.size(); ++k) {
      const PaintCommand& c = b[k];
      if (!c.DrawsWholeOnly()) continue;
      for (const RectI& d : damage)
        if (Overlaps(c.bounds, d) && IntersectRect(c.bounds, d) != c.bounds) {
          damage.push_back(c.bounds);
          grew = true;
          break;
        }
    }
    if (grew) damage = Merged(std::move(damage), now.screen);
  }
  return damage;
}

}  // namespace Engine
