/*
 * Passes the super-weapon message to the weapon of the right player and holds the helpers
 * subclasses build on. OnCreate finds the stat block, OnEnable subscribes, and
 * OnSuperWeaponActivate compares player types before it calls Activate. The helpers spawn pooled
 * objects, play shot sounds, time volleys and deal area damage.
 */
#include "weapons/super/super_weapon.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/game_events.hpp"
#include "foundations/get_layer_mask.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics2d.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(SuperWeapon);

void SuperWeapon::Describe(Fields<SuperWeapon>& f) { f("m_player_stat", &SuperWeapon::m_player_stat); }

void SuperWeapon::OnCreate() {
  // A stat block set from the data wins; the lookup is only the fallback and tries the direct
  // parent alone.
  if (m_player_stat) return;
  if (Object* body = GetObject()->Parent()) m_player_stat.Reset(body->GetComponent<PlayerStat>());
  if (!m_player_stat) {
    Log::Warning(ClassName() + " on '" + GetObject()->Path() + "' has no player stat block above it; it never fires");
  }
}

void SuperWeapon::OnEnable() {
  Messenger::AddListener(GameEvents::SUPER_WEAPON_ACTIVATE, this, &SuperWeapon::OnSuperWeaponActivate);
}

void SuperWeapon::OnDisable() {
  // Must name the same event, object and handler as OnEnable, so that the two stay a pair.
  Messenger::RemoveListener(GameEvents::SUPER_WEAPON_ACTIVATE, this, &SuperWeapon::OnSuperWeaponActivate);
}

void SuperWeapon::OnSuperWeaponActivate(TypePlayer type_player, int /*level_number*/) {
  const PlayerStat* owner = m_player_stat.Get();
  if (!owner || owner->GetTypePlayer() != type_player) return;
  Activate();
}

DamageBox SuperWeapon::AllyPacket(Object* from, float damage, float pierce_armor) {
  DamageBox packet;
  packet.SetObjectDamage(Constants::ObjectDamage::ENEMY);
  packet.SetTypeDamage(Constants::TypeDamage::PHYSICAL);
  packet.SetFromObject(from);
  packet.SetDamage(damage);
  packet.SetPierceArmor(pierce_armor);
  return packet;
}

Object* SuperWeapon::LaunchFromAim(const Object* tmpl, const Object* aim, bool is_flip) {
  if (!tmpl || !aim) return nullptr;
  const Transform& t = aim->GetTransform();
  const float scale_x = t.LossyScale().x;
  // A world x scale of exactly 0 counts as not turned in both modes.
  const bool turned = is_flip ? scale_x < 0.0f : scale_x > 0.0f;
  return SimplePool::Spawn(tmpl, t.Position(), t.Rotation() + (turned ? 180.0f : 0.0f));
}

Object* SuperWeapon::BodyChild(const char* path) const {
  const Object* body = GetObject()->Parent();
  return body ? body->Find(path) : nullptr;
}

Object* SuperWeapon::SpawnHere(const Object* tmpl, const char* what) const {
  if (!tmpl) {
    Log::Warning(ClassName() + " on '" + GetObject()->Path() + "' has no " + what + " template");
    return nullptr;
  }
  const Transform& t = GetTransform();
  return SimplePool::Spawn(tmpl, t.Position(), t.Rotation());
}

void SuperWeapon::PlayShotSound(const std::string& sound) {
  if (sound.empty()) return;
  if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySoundOneShoot(sound, Random::Range(0.5f, 1.0f));
}

void SuperWeapon::RestartVolleys(float duration, float interval, std::function<void()> shot) {
  // Ends the running series first, so a second release replaces its remaining shots instead of
  // adding to them.
  StopRoutine(m_volleys);
  m_volleys = StartRoutine(Volleys(duration, interval, std::move(shot)));
}

// The parameters are taken by value because the coroutine outlives the call that starts it; a
// reference to `shot` could dangle after the first wait.
Routine SuperWeapon::Volleys(float duration, float interval, std::function<void()> shot) {
  float elapsed = 0.0f;
  float timer = 0.0f;
  while (elapsed < duration) {
    // The first shot falls in the first frame. With an interval of 0.5 and frames of 0.25 s, the
    // timer then goes 0.5, 0.25, 0, and the next shot comes three frames after the last. A
    // duration of 0 or less gives no shot.
    if (timer <= 0.0f) {
      timer = interval;
      shot();
    } else {
      timer -= Time::DeltaTime();
    }
    co_await NextFrame();
    elapsed += Time::DeltaTime();
  }
}

int SuperWeapon::HurtEnemiesAround(Vector3 centre, float radius, const DamageBox& packet) {
  const int mask = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetEnemy());
  int hits = 0;
  for (Collider2D* collider : Physics2D::OverlapCircleAll({centre.x, centre.y}, radius, mask)) {
    // An earlier hit of this round may have taken this one out of play.
    if (!collider->IsInPlay()) continue;
    TakeDamage* receiver = collider->GetObject()->GetComponent<TakeDamage>();
    // Enemy colliders without a receiver are passed over and not counted as hits.
    if (!receiver) continue;
    receiver->Damage(packet);
    ++hits;
  }
  return hits;
}

}  // namespace zr
