#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class CameraBounds;

// A trigger area that announces its camera bounds ("SetBoundsToCam") when a player
// walks in; the bounds are set on it or taken from its parent.
class TriggerCameraBoundsActivator : public Component {
  ZR_CLASS(TriggerCameraBoundsActivator)
 public:
  void OnStart() override;
  void OnTriggerEnter(Collider2D& other) override;

  static void Describe(Fields<TriggerCameraBoundsActivator>& f);

 private:
  Ref<CameraBounds> m_camera_bounds;
};

}  // namespace zr
