/*
 * Listens to the damage receiver on its own object while enabled and turns each accepted hit into
 * counters, two broadcasts and a short flash. The sprite's rest colour is read once at creation
 * and put back by the flash and by disabling.
 */
#include "player/training_dummy.hpp"

#include <cmath>
#include <string>

#include "foundations/game_events.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {

ZR_REGISTER_CLASS(TrainingDummy);

void TrainingDummy::OnCreate() {
  m_take_damage.Reset(GetObject()->GetComponent<TakeDamage>());
  m_sprite.Reset(GetObject()->GetComponentInChildren<SpriteRenderer>(true));
  if (m_sprite) m_rest_color = m_sprite->GetColor();
}

void TrainingDummy::OnEnable() {
  if (m_take_damage) m_take_damage->DelegateOnDamage.Add(this, &TrainingDummy::OnDamage);
}

void TrainingDummy::OnDisable() {
  if (m_take_damage) m_take_damage->DelegateOnDamage.Remove(this, &TrainingDummy::OnDamage);
  // Restored here too, so a dummy disabled in mid-flash does not keep the flash colour.
  if (m_sprite) m_sprite->SetColor(m_rest_color);
}

void TrainingDummy::OnDamage(const DamageBox& damage) {
  if (!damage.HurtsEnemies()) return;
  ++m_hits;
  m_damage_taken += damage.Damage();
  const Vector3 p = GetTransform().Position();
  // The text is rounded, so 12.5 reads as 13, while the total keeps the fraction.
  Messenger::Broadcast(GameEvents::TX_R, Vector3{p.x, p.y + 2.0f, p.z}, std::to_string(std::lround(damage.Damage())));
  // Hits on a dummy charge the super-weapon meter as hits on an enemy do.
  Messenger::Broadcast(GameEvents::DMG, damage.Damage());
  // Without this stop, the routine of an earlier hit would restore the colour too soon and cut the
  // new flash short.
  if (m_flash) StopRoutine(m_flash);
  m_flash = StartRoutine(Flash());
}

Routine TrainingDummy::Flash() {
  if (!m_sprite) co_return;
  m_sprite->SetColor(m_flash_color);
  co_await Wait(kFlashSeconds);
  m_sprite->SetColor(m_rest_color);
  m_flash = {};
}

void TrainingDummy::Describe(Fields<TrainingDummy>& f) {
  f("m_hits", &TrainingDummy::m_hits);
  f("m_damage_taken", &TrainingDummy::m_damage_taken, DumpOnly);
  f("m_flash_color", &TrainingDummy::m_flash_color);
}

}  // namespace zr
