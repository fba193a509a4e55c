#pragma once

#include <functional>
#include <string>

#include "foundations/constants.hpp"
#include "foundations/damage_box.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class PlayerStat;

// What every super weapon on a character's body shares: it listens to the release of
// the super-weapon meter while enabled and acts only when the release carries the slot
// of the stat block on its parent (the body), so player two's meter never fires player
// one's weapon.
class SuperWeapon : public Component {
  ZR_CLASS(SuperWeapon)
 public:
  using TypePlayer = Constants::TypePlayer;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  PlayerStat* GetPlayerStat() const { return m_player_stat.Get(); }
  // The bus handler: acts on its own slot's release, ignores the other.
  void OnSuperWeaponActivate(TypePlayer type_player, int level_number);

  // The packet of the allies a super weapon releases: physical, for enemies only,
  // credited to `from`.
  static DamageBox AllyPacket(Object* from, float damage, float pierce_armor);

  // Hands `packet` to the damage receiver of every "Enemy" collider within `radius`
  // of `centre` (once per collider); the number of hits.
  static int HurtEnemiesAround(Vector3 centre, float radius, const DamageBox& packet);

  static void Describe(Fields<SuperWeapon>& f);

 protected:
  // What a release of its own player's meter does.
  virtual void Activate() = 0;
  // A pooled copy of `tmpl` at the aim pivot's pose, turned half round when the pivot
  // faces the other way: with `is_flip` a negative world x scale means facing left,
  // without it a positive one. None without a template or a pivot.
  static Object* LaunchFromAim(const Object* tmpl, const Object* aim, bool is_flip);
  // The body's child at `path` ("AIM"), or none.
  Object* BodyChild(const char* path) const;
  // A pooled copy of `tmpl` at the manager's pose; without a template a warning names
  // the missing `what` and nothing is spawned.
  Object* SpawnHere(const Object* tmpl, const char* what) const;

  // A shot's one-shot sound, pitch 0.5-1; nothing for an empty name.
  static void PlayShotSound(const std::string& sound);
  // Restarts a series of shots: for `duration` seconds of game time, frame by frame,
  // `shot` runs whenever the shot timer is at or below 0 and sets it to `interval`;
  // in frames without a shot the timer counts down by the frame time.
  void RestartVolleys(float duration, float interval, std::function<void()> shot);

  Ref<PlayerStat> m_player_stat;

 private:
  Routine Volleys(float duration, float interval, std::function<void()> shot);

  RoutineHandle m_volleys;
};

}  // namespace zr
