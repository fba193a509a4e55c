#pragma once

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class BossDaviZezo;
class Image;

// The boss's health across the top of the level's screen: the bar (its first child)
// shows from the moment the boss's fight begins, empties with its health, and goes
// when the boss is dead. It stays out of the way of the scripted scene before the
// fight, where the boss only plays its part.
class BossBar : public Component {
  ZR_CLASS(BossBar)
 public:
  void OnCreate() override;
  void OnUpdate() override;

  bool IsShown() const;
  static void Describe(Fields<BossBar>& f);

 private:
  // Fighting: awake in its cycle, not asleep, not scripted, not dead.
  bool InFight() const;
  void Show(bool shown);

  Ref<BossDaviZezo> m_boss;
  Ref<Image> m_fill;
  Ref<Object> m_bar;
};

}  // namespace zr
