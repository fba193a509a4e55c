#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A zone that changes the music when a player walks into it (a boss arena), once:
// the zone then goes back to the pool.
class ActivateMusicInCollider : public Component {
  ZR_CLASS(ActivateMusicInCollider)
 public:
  static void Describe(Fields<ActivateMusicInCollider>& f);

  void OnEnable() override;
  void OnTriggerEnter(Collider2D& other) override;
  void destroy_object();

 private:
  std::string m_music;
  bool m_is_activate = false;
};

}  // namespace zr
