#pragma once

#include <vector>

#include "foundations/constants.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Buff;
class PlayerStat;

// A player's running buffs, in the order they started: ticks them every frame and
// drops the finished ones at the start of the next. Each new buff gets the lowest
// free icon slot; a buff of a name already running restarts in its own slot.
class BuffManager : public Component {
  ZR_CLASS(BuffManager)
 public:
  // Seconds after the start before the manager introduces itself to the icon row.
  static constexpr float kAnnounceDelay = 1.0f;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Ignored while the player is dead.
  void AddBuff(Buff* buff);
  const std::vector<Buff*>& Buffs() const { return m_buffs; }
  // Any revival ends the buffs marked as cleared on death.
  void RestartLife(Constants::TypePlayer type_player);

  static void Describe(Fields<BuffManager>& f);

 private:
  Routine Announce();
  int FreeNumber() const;

  std::vector<Buff*> m_buffs;
  Ref<PlayerStat> m_player_stat;
};

}  // namespace zr
