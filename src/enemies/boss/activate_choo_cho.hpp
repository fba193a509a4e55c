#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class BossDaviZezo;

// A zone across the boss's arena: the first player to step in wakes the boss into its
// full cycle of attacks, and the zone is gone.
class ActivateChooCho : public Component {
  ZR_CLASS(ActivateChooCho)
 public:
  void OnTriggerEnter(Collider2D& other) override;
  void OnCollisionEnter(const Collision2D& collision) override;

  static void Describe(Fields<ActivateChooCho>& f);

 private:
  void Touch(const Object* other);

  Ref<BossDaviZezo> m_boss;
};

}  // namespace zr
