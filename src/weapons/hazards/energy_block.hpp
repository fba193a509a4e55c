#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A glowing block: the first player to walk into it fills both players' super-weapon
// meters, and it shines and returns to the pool.
class EnergyBlock : public Component {
  ZR_CLASS(EnergyBlock)
 public:
  void OnEnable() override;
  void OnTriggerEnter(Collider2D& other) override;

  // Returns the block to the pool; its animation may call it.
  void destroy_object();

  bool IsActivate() const { return m_is_activate; }

  static void Describe(Fields<EnergyBlock>& f);

 private:
  Ref<Object> m_shine;
  std::string m_sound;
  bool m_is_activate = false;
};

}  // namespace zr
