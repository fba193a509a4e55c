#pragma once

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A character who asks to rate the game: a player standing at it sees the activate
// button, and pressing "Activate" there opens the rate-us dialog.
class NPS_RateUs : public Component {
  ZR_CLASS(NPS_RateUs)
 public:
  void OnUpdate() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;

  bool IsActivate() const { return m_is_activate; }

  static void Describe(Fields<NPS_RateUs>& f);

 private:
  bool m_is_activate = false;
};

}  // namespace zr
