/*
 * Turns an outline into convex polygons through static functions that keep no state. ConvexPieces
 * cleans the outline and winds it counter-clockwise, returns it whole if it is convex and small
 * enough, and otherwise has Triangulate cut it into ears that TryMerge joins again pair by pair.
 * The winding matters because a positive Cross then means a convex corner. An outline that cleans
 * down to fewer than three points, or that ear clipping cannot finish, gives an empty list.
 */
#include "platform/physics/polygon_partition.hpp"

#include <algorithm>
#include <cmath>

namespace zr {
namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool PointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  // Counter-clockwise triangle; points on an edge count as inside, so an ear touching
  // another vertex is not clipped.
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

PolygonPartition::Polygon CounterClockwise(PolygonPartition::Polygon p) {
  // Reversing the order negates the area but keeps the same outline.
  if (PolygonPartition::SignedArea2(p) < 0.0f) std::reverse(p.begin(), p.end());
  return p;
}

// Merges two counter-clockwise convex polygons sharing the edge a->b of `first`.
bool TryMerge(const PolygonPartition::Polygon& first, const PolygonPartition::Polygon& second, int max_vertices,
              PolygonPartition::Polygon& out) {
  const std::size_t n = first.size();
  const std::size_t m = second.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 a = first[i];
    const Vector2 b = first[(i + 1) % n];
    for (std::size_t j = 0; j < m; ++j) {
      // Both polygons run counter-clockwise, so a shared edge appears in opposite directions.
      // Exact equality works because pieces copy their corners unchanged from one ring.
      if (!(second[j] == b && second[(j + 1) % m] == a)) continue;
      out.clear();
      // first from b around to a, then second from a around to b (exclusive).
      for (std::size_t k = 0; k < n; ++k) out.push_back(first[(i + 1 + k) % n]);
      // Skips b and a, already taken from first: two triangles give 3 + 1 = 4 points.
      for (std::size_t k = 2; k < m; ++k) out.push_back(second[(j + k) % m]);
      // Only the first shared edge found is tried. On failure out may already be overwritten, so
      // it counts only with a true result.
      return static_cast<int>(out.size()) <= max_vertices && PolygonPartition::IsConvex(out);
    }
  }
  return false;
}

}  // namespace

float PolygonPartition::SignedArea2(const Polygon& polygon) {
  float area = 0.0f;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 a = polygon[i];
    const Vector2 b = polygon[(i + 1) % n];
    // Shoelace sum: the unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, twice its
    // area.
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

bool PolygonPartition::IsConvex(const Polygon& polygon) {
  const std::size_t n = polygon.size();
  if (n < 3) return false;
  float sign = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const float c = Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]);
    // A nearly straight corner has no reliable turn direction and must not decide the sign.
    if (std::fabs(c) < 1e-9f) continue;
    if (sign == 0.0f) {
      sign = c;
    } else if ((c > 0.0f) != (sign > 0.0f)) {
      return false;
    }
  }
  return sign != 0.0f;
}

PolygonPartition::Polygon PolygonPartition::Clean(const Polygon& polygon, float weld_distance) {
  Polygon out;
  for (const Vector2& p : polygon) {
    if (out.empty() || Vector2::Distance(out.back(), p) > weld_distance) out.push_back(p);
  }
  while (out.size() > 1 && Vector2::Distance(out.front(), out.back()) <= weld_distance) out.pop_back();
  bool removed = true;
  while (removed && out.size() >= 3) {
    removed = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const Vector2 prev = out[(i + out.size() - 1) % out.size()];
      const Vector2 next = out[(i + 1) % out.size()];
      const float len = Vector2::Distance(prev, next);
      // Cross divided by the chord length is the point's distance from the chord: with a chord of
      // 2 and the default weld, a point within 0.0001 of it goes. Each removal gives the
      // neighbours new chords, so the scan starts over.
      if (std::fabs(Cross(prev, out[i], next)) <= weld_distance * std::max(len, 1.0f)) {
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        break;
      }
    }
  }
  return out;
}

std::vector<PolygonPartition::Polygon> PolygonPartition::Triangulate(const Polygon& polygon) {
  std::vector<Polygon> triangles;
  Polygon ring = CounterClockwise(Clean(polygon));
  if (ring.size() < 3) return triangles;
  // A pass clips one corner or returns, so n - 3 passes are enough and the guard is just a
  // backstop.
  std::size_t guard = ring.size() * ring.size() + 8;
  while (ring.size() > 3 && guard-- > 0) {
    bool clipped = false;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Vector2 a = ring[(i + n - 1) % n];
      const Vector2 b = ring[i];
      const Vector2 c = ring[(i + 1) % n];
      if (Cross(a, b, c) <= 0.0f) continue;  // reflex corner
      bool blocked = false;
      for (std::size_t k = 0; k < n && !blocked; ++k) {
        const Vector2 p = ring[k];
        if (p == a || p == b || p == c) continue;
        blocked = PointInTriangle(p, a, b, c);
      }
      if (blocked) continue;
      triangles.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) return {};  // self-intersecting outline
  }
  if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > 0.0f) triangles.push_back(ring);
  return triangles;
}

std::vector<PolygonPartition::Polygon> PolygonPartition::ConvexPieces(const Polygon& polygon, int max_vertices) {
  const Polygon clean = CounterClockwise(Clean(polygon));
  if (clean.size() < 3) return {};
  if (IsConvex(clean) && static_cast<int>(clean.size()) <= max_vertices) return {clean};
  std::vector<Polygon> pieces = Triangulate(clean);
  Polygon merged;
  bool changed = true;
  // Each merge removes one piece, so this ends. The search restarts because indices shift and the
  // grown piece may now fit others.
  while (changed) {
    changed = false;
    for (std::size_t i = 0; i < pieces.size() && !changed; ++i) {
      for (std::size_t j = i + 1; j < pieces.size() && !changed; ++j) {
        if (TryMerge(pieces[i], pieces[j], max_vertices, merged)) {
          pieces[i] = merged;
          pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
          changed = true;
        }
      }
    }
  }
  return pieces;
}

}  // namespace zr
