#pragma once

#include <vector>

#include "foundations/constants.hpp"
#include "foundations/damage_box.hpp"
#include "foundations/stat_modifier.hpp"
#include "foundations/stat_value.hpp"
#include "platform/core/component.hpp"
#include "platform/core/per_run.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class SpriteRenderer;
class TakeDamage;

// The stat block of a playable character (and of friendly characters that reuse it
// with the slot NPS): takes hits from its damage receiver, shows the numbers, spills
// blood, dies once and says so on the bus, and is briefly immune after it is enabled
// or revived. The blocks of the two player slots are reachable class-wide.
class PlayerStat : public Component {
  ZR_CLASS(PlayerStat)
 public:
  using TypePlayer = Constants::TypePlayer;

  // Seconds of immunity after the component is enabled and after a revival.
  static constexpr float kImmortalOnEnable = 0.5f;
  static constexpr float kImmortalOnRestart = 4.0f;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The live stat blocks of player one and player two; none when absent.
  static PlayerStat* GetPlayerStat_ONE() { return m_player_stat_one->Get(); }
  static PlayerStat* GetPlayerStat_TWO() { return m_player_stat_two->Get(); }

  TypePlayer GetTypePlayer() const { return m_type_player; }
  bool IsDead() const { return m_is_dead; }
  bool IsImmortal() const { return m_is_immortal; }
  Object* GetCentreShoot() const { return m_centre_shoot.Get(); }
  SpriteRenderer* GetBodySprite() const { return m_body_sprite.Get(); }

  // The subscriber of the damage receiver: sides, immunity, armour, texts, blood, death.
  void SlotOnDamage(const DamageBox& damage);
  // The stat of a type; none for a type this block does not hold.
  StatValue* GetStat(StatType type);
  // Each modifier goes to (leaves) the stat of its type; unknown types are skipped.
  void AddModifier(const std::vector<StatModifier>& modifiers);
  void RemoveModifier(const std::vector<StatModifier>& modifiers);
  // Immune for `time` seconds of game time; overlapping windows each end on their own,
  // and the first to end lifts the immunity.
  Routine ImmortalEnable(float time);
  // Fills the current health (only health).
  void CurrAllValueToMax();
  void RestartLife(TypePlayer type_player);

  static void Describe(Fields<PlayerStat>& f);

 private:
  static inline PerRun<Ref<PlayerStat>, struct PlayerStatOneTag> m_player_stat_one;
  static inline PerRun<Ref<PlayerStat>, struct PlayerStatTwoTag> m_player_stat_two;

  void Register();
  void Die();
  Object* SpawnDecal(const Object* decal) const;

  TypePlayer m_type_player = TypePlayer::PLAYERONE;
  StatValue m_health{StatType::HEALTH};
  StatValue m_charge{StatType::CHARGE};
  StatValue m_armor{StatType::ARMOR};
  StatValue m_speed{StatType::SPEED};
  StatValue m_damage{StatType::DAMAGE};
  StatValue m_damage_plasma{StatType::DAMAGE_PLASMA};
  StatValue m_damage_acid{StatType::DAMAGE_ACID};
  StatValue m_pierce_armor{StatType::PIERCE_ARMOR};
  StatValue m_damage_arm{StatType::DAMAGE_ARM};
  bool m_is_immortal = false;
  bool m_is_dead = false;
  bool m_is_sound = true;
  Ref<Object> m_blood;
  Ref<Object> m_decals_blood;
  Ref<Object> m_decals_body;

  Ref<TakeDamage> m_take_damage;
  Ref<Object> m_centre_shoot;
  Ref<SpriteRenderer> m_body_sprite;
};

}  // namespace zr
