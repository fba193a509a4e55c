#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Buff;
class BuffIcon;
class BuffManager;

// The HUD row of buff icons: every slot below the child "Panel", in child order;
// a buff shows in the slot whose index is its number, and a buff numbered beyond the
// last slot runs without an icon.
class PanelBuffIcon : public Component {
  ZR_CLASS(PanelBuffIcon)
 public:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnBuffManager(BuffManager* manager);
  void OnAddBuff(Buff* buff);
  const std::vector<BuffIcon*>& Icons() const { return m_icons; }

  static void Describe(Fields<PanelBuffIcon>& f);

 private:
  void Show(Buff* buff);

  Ref<BuffManager> m_buff_manager;
  std::vector<BuffIcon*> m_icons;
};

}  // namespace zr
