#pragma once

#include "platform/core/ref.hpp"
#include "platform/core/vector2.hpp"
#include "platform/data/class_info.hpp"
#include "platform/ui/pointer_target.hpp"

namespace zr {

class RectTransform;
class Text;

// A window that scrolls its child "Content" up and down: the content hangs from the
// window's top edge, is as tall as the text on it needs, and moves with a pointer
// dragged over the window or with `ScrollBy` (the scroll buttons). The offset stays
// between the top and the point where the content's end meets the window's bottom.
// Put a RectMask on the same object so the content is cut at the window's edges.
class ScrollRect : public Component, public PointerTarget {
  ZR_CLASS(ScrollRect)
 public:
  static void Describe(Fields<ScrollRect>& f);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override { m_dragging = false; }

  void OnPointerDown() override;
  void OnPointerUp() override { m_dragging = false; }

  // Moves the content up by `units` canvas units (down for a negative amount).
  void ScrollBy(float units);
  // Scrolls by a page: `direction` 1 shows what is further down, -1 what is above.
  void ScrollPage(int direction) { ScrollBy(static_cast<float>(direction) * m_page_step); }
  void ScrollToTop() { SetOffset(0.0f); }
  float Offset() const { return m_offset; }
  // How far the content can move: its height beyond the window's, or 0.
  float MaxOffset() const;

 private:
  void SetOffset(float offset);
  // The pointer that is dragging, in screen pixels (y up); false when none is down.
  bool PointerPosition(Vector2& position) const;
  float CanvasScale() const;

  float m_page_step = 200.0f;
  float m_offset = 0.0f;
  bool m_dragging = false;
  Vector2 m_last_pointer{};
  Ref<RectTransform> m_content;
  Ref<Text> m_content_text;
};

}  // namespace zr
