#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Buff;

// A buff pickup lying in a level: the first player to touch it gets its buff, and the
// pickup goes back to the pool. A "Player" without a buff manager uses it up for
// nothing. Enabling it again makes it usable.
class BuffEffect : public Component {
  ZR_CLASS(BuffEffect)
 public:
  void OnEnable() override;
  void OnTriggerEnter(Collider2D& other) override;
  // Returns the pickup to the pool; for the pickup's animation to call.
  void destroy_object();

  bool IsUsed() const { return m_is_activate; }

  static void Describe(Fields<BuffEffect>& f);

 private:
  Buff* m_buff = nullptr;
  // Played by the sound manager on pickup, once it exists; empty plays nothing.
  std::string m_sound;
  bool m_is_activate = false;
  Ref<Object> m_shine;
};

}  // namespace zr
