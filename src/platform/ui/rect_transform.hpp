#pragma once

#include "platform/core/affine2.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The rectangle of a widget inside its parent's rectangle, in canvas units.
// Anchors (fractions of the parent's rectangle) give a reference box; the widget's
// size is that box's size plus `m_size_delta`. The object's Transform holds the
// rest: its local position is the pivot's offset from the anchors' reference point
// (so panels slide by writing the local position), its local rotation and scale
// turn and scale the widget about its pivot. An object of a canvas without a
// RectTransform fills its parent.
class RectTransform : public Component {
  ZR_CLASS(RectTransform)
 public:
  static void Describe(Fields<RectTransform>& f);

  Vector2 AnchorMin() const { return m_anchor_min; }
  Vector2 AnchorMax() const { return m_anchor_max; }
  void SetAnchors(Vector2 min, Vector2 max) {
    m_anchor_min = min;
    m_anchor_max = max;
  }
  Vector2 Pivot() const { return m_pivot; }
  void SetPivot(Vector2 pivot) { m_pivot = pivot; }
  Vector2 SizeDelta() const { return m_size_delta; }
  void SetSizeDelta(Vector2 size) { m_size_delta = size; }
  // The pivot's offset from the anchors' reference point: the Transform's local x, y.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  // Results of the last layout pass: the rectangle in the widget's own frame
  // (pivot at the origin) and the frame's matrix into canvas units.
  Vector2 RectMin() const { return m_rect_min; }
  Vector2 RectSize() const { return m_rect_size; }
  const Affine2& ToCanvas() const { return m_to_canvas; }

  // Lays this widget out inside its parent's rectangle (given in the parent's frame).
  static void Place(const Object& object, const RectTransform* rect, Vector2 parent_min, Vector2 parent_size,
                    const Affine2& parent_to_canvas, Vector2& min, Vector2& size, Affine2& to_canvas);
  void StoreLayout(Vector2 min, Vector2 size, const Affine2& to_canvas) {
    m_rect_min = min;
    m_rect_size = size;
    m_to_canvas = to_canvas;
  }

 private:
  Vector2 m_anchor_min{0.5f, 0.5f};
  Vector2 m_anchor_max{0.5f, 0.5f};
  Vector2 m_pivot{0.5f, 0.5f};
  Vector2 m_size_delta{100.0f, 100.0f};

  Vector2 m_rect_min{};
  Vector2 m_rect_size{};
  Affine2 m_to_canvas{};
};

}  // namespace zr
