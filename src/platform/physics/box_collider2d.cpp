/*
 * Feeds the four corners of a box to Collider2D as one polygon and reshapes it when the size
 * changes.
 */
#include "platform/physics/box_collider2d.hpp"

#include "platform/data/fields.hpp"

namespace zr {

void BoxCollider2D::Describe(Fields<BoxCollider2D>& f) {
  f.Base<Collider2D>();
  f("m_size", &BoxCollider2D::m_size);
}

void BoxCollider2D::SetSize(Vector2 size) {
  m_size = size;
  GeometryChanged();
}

void BoxCollider2D::BuildShapes(const Affine2& to_body, std::vector<ColliderShape>& out) const {
  const Vector2 h = m_size * 0.5f;
  // A size of (2, 1) at offset (0, 0) spans (-1, -0.5) to (1, 0.5).
  AddPolygon(to_body,
             {m_offset + Vector2{-h.x, -h.y}, m_offset + Vector2{h.x, -h.y}, m_offset + Vector2{h.x, h.y},
              m_offset + Vector2{-h.x, h.y}},
             out);
}

ZR_REGISTER_CLASS(BoxCollider2D);

}  // namespace zr
