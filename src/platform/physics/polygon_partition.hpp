#pragma once

#include <vector>

#include "platform/core/vector2.hpp"

namespace zr {

// Splits simple polygons into convex pieces that Box2D and Recast accept.
class PolygonPartition {
 public:
  using Polygon = std::vector<Vector2>;

  // Twice the signed area: positive for counter-clockwise outlines.
  static float SignedArea2(const Polygon& polygon);
  static bool IsConvex(const Polygon& polygon);
  // Drops repeated and collinear points.
  static Polygon Clean(const Polygon& polygon, float weld_distance = 1e-4f);
  // Triangles of a simple polygon (either winding) by ear clipping; empty when the
  // outline is degenerate.
  static std::vector<Polygon> Triangulate(const Polygon& polygon);
  // Convex pieces of at most `max_vertices` points: the polygon itself when it is
  // convex and small enough, else its triangles merged greedily while they stay convex.
  static std::vector<Polygon> ConvexPieces(const Polygon& polygon, int max_vertices);
};

}  // namespace zr
