/*
 * Turns anchors, pivot, size delta and the object's Transform into a widget's rectangle and
 * matrix. Canvas::Layout calls Place from parents down to children, each call building on the
 * parent's rectangle and matrix, and keeps the result with StoreLayout.
 */
#include "platform/ui/rect_transform.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(RectTransform);

void RectTransform::Describe(Fields<RectTransform>& f) {
  f("m_anchor_min", &RectTransform::m_anchor_min);
  f("m_anchor_max", &RectTransform::m_anchor_max);
  f("m_pivot", &RectTransform::m_pivot);
  f("m_size_delta", &RectTransform::m_size_delta);
}

Vector2 RectTransform::AnchoredPosition() const {
  const Vector3 p = GetTransform().LocalPosition();
  return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector3 p = GetTransform().LocalPosition();
  // Keeps z, which Place does not read.
  GetTransform().SetLocalPosition({position.x, position.y, p.z});
}

void RectTransform::Place(const Object& object, const RectTransform* rect, Vector2 parent_min, Vector2 parent_size,
                          const Affine2& parent_to_canvas, Vector2& min, Vector2& size, Affine2& to_canvas) {
  const Vector2 amin = rect ? rect->m_anchor_min : Vector2{0, 0};
  const Vector2 amax = rect ? rect->m_anchor_max : Vector2{1, 1};
  const Vector2 pivot = rect ? rect->m_pivot : Vector2{0.5f, 0.5f};
  const Vector2 delta = rect ? rect->m_size_delta : Vector2{0, 0};
  const Vector2 box_min{parent_min.x + amin.x * parent_size.x, parent_min.y + amin.y * parent_size.y};
  const Vector2 box_size{(amax.x - amin.x) * parent_size.x, (amax.y - amin.y) * parent_size.y};
  // In a parent 200 wide starting at x = -100, anchors 0 to 1, a delta of -20 and pivot 0.5 give
  // width 180, reference point 0 and min -90: a margin of 10 on both sides.
  size = box_size + delta;
  const Vector2 reference{box_min.x + box_size.x * pivot.x, box_min.y + box_size.y * pivot.y};
  const Transform& t = object.GetTransform();
  const Vector3 p = t.LocalPosition();
  const Vector3 s = t.LocalScale();
  to_canvas = parent_to_canvas * Affine2::TRS(reference + Vector2{p.x, p.y}, t.LocalRotation(), {s.x, s.y});
  min = {-pivot.x * size.x, -pivot.y * size.y};
}

}  // namespace zr
