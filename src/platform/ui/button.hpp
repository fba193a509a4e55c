#pragma once

#include "platform/core/multicast_event.hpp"
#include "platform/ui/selectable.hpp"

namespace zr {

// A clickable widget: a click (press and release over it, by mouse or touch) runs
// the click listeners at once, while it is interactable.
class Button : public Selectable {
  ZR_CLASS(Button)
 public:
  static void Describe(Fields<Button>& f);

  MulticastEvent<>& OnClick() { return m_on_click; }
  // What a click does; nothing while not interactable.
  void Click();
  void OnPointerClick() override { Click(); }

 private:
  MulticastEvent<> m_on_click;
};

}  // namespace zr
