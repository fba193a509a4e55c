/*
 * Keeps one offset, the distance the content is moved up, and writes it to the content's anchored
 * y. Dragging, the scroll calls and the late update all go through SetOffset, which clamps to the
 * heights of the last layout pass. A press records the pointer, each update turns its movement
 * into canvas units, and the late update fits the content to its text and clamps again.
 */
#include "platform/ui/scroll_rect.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/input/input_module.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(ScrollRect);

void ScrollRect::Describe(Fields<ScrollRect>& f) {
  f("m_page_step", &ScrollRect::m_page_step);
  f("m_offset", &ScrollRect::m_offset, DumpOnly);
}

void ScrollRect::OnCreate() {
  // Without this child both references stay empty, MaxOffset gives 0 and the offset stays at 0.
  if (Object* content = GetObject()->Find("Content")) {
    m_content.Reset(content->GetComponent<RectTransform>());
    m_content_text.Reset(content->GetComponent<Text>());
  }
}

void ScrollRect::OnEnable() { SetOffset(m_offset); }

float ScrollRect::MaxOffset() const {
  const RectTransform* view = GetObject()->GetComponent<RectTransform>();
  if (!m_content || !view) return 0.0f;
  // Content 500 units tall in a window of 300 can move 200.
  return std::max(0.0f, m_content->RectSize().y - view->RectSize().y);
}

void ScrollRect::SetOffset(float offset) {
  m_offset = std::clamp(offset, 0.0f, MaxOffset());
  if (m_content) m_content->SetAnchoredPosition({m_content->AnchoredPosition().x, m_offset});
}

void ScrollRect::ScrollBy(float units) { SetOffset(m_offset + units); }

float ScrollRect::CanvasScale() const {
  const Canvas* canvas = GetObject()->GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  // OnUpdate divides by this, so it must never be zero.
  return scale > 0.0f ? scale : 1.0f;
}

bool ScrollRect::PointerPosition(Vector2& position) const {
  const InputModule& input = Engine::Current().Module<InputModule>();
  // A mouse that emulates touch is read from the touches below instead.
  if (!input.MouseEmulatesTouch() && input.GetMouseButton(0)) {
    position = input.MousePosition();
    return true;
  }
  if (input.Touches().empty()) return false;
  position = input.Touches().front().position;
  return true;
}

// Dragging starts only when a position was found, so OnUpdate always has a valid starting point.
void ScrollRect::OnPointerDown() { m_dragging = PointerPosition(m_last_pointer); }

void ScrollRect::OnUpdate() {
  if (!m_dragging) return;
  Vector2 now;
  if (!PointerPosition(now)) {
    m_dragging = false;
    return;
  }
  // Screen y grows upwards: dragging up brings up what is further down.
  ScrollBy((now.y - m_last_pointer.y) / CanvasScale());
  // This advances even when the offset was clamped, so turning back at an end moves the content at
  // once. With a scale of 1.5, 30 pixels scroll 20 units.
  m_last_pointer = now;
}

void ScrollRect::OnLateUpdate() {
  // The content is as tall as its text was at the last layout, and the offset stays
  // within the new height (a language change makes the text longer or shorter).
  if (m_content && m_content_text) {
    const float height = m_content_text->BlockHeight();
    // A height of 0, as before the first text layout, would collapse the content.
    if (height > 0.0f && height != m_content->SizeDelta().y) {
      m_content->SetSizeDelta({m_content->SizeDelta().x, height});
    }
  }
  SetOffset(m_offset);
}

}  // namespace zr
