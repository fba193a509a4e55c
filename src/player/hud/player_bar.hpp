#pragma once

#include "foundations/constants.hpp"
#include "foundations/stat_type.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Image;
class PlayerStat;

// A HUD gauge of one stat of a player: waits for the player's stat block (the body may
// be created after the HUD) and then shows current / full value as the fill.
class PlayerBar : public Component {
 public:
  using TypePlayer = Constants::TypePlayer;
  static constexpr float kLookupRetrySeconds = 0.1f;

  void OnStart() override;
  void OnUpdate() override;

  PlayerStat* GetPlayerStat() const { return m_player_stat.Get(); }

 protected:
  PlayerBar(StatType stat, const char* fill_path) : m_stat_type(stat), m_fill_path(fill_path) {}
  // Called once, when the stat block is found.
  virtual void OnPlayerFound(PlayerStat& /*stat*/) {}
  Image* Fill() const { return m_fill.Get(); }

  TypePlayer m_type_player = TypePlayer::PLAYERONE;
  Ref<PlayerStat> m_player_stat;

 private:
  Routine FindPlayer();

  StatType m_stat_type;
  const char* m_fill_path;
  Ref<Image> m_fill;
};

}  // namespace zr
