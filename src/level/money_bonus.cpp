/*
 * Moves a coin from the floor to the player who touched it and pays it out. A trigger contact
 * stores the target and arms the coin, OnUpdate then chases that target, and Collect pays and
 * hands the object back to the pool. The target and the active flag are set and cleared together,
 * so an idle coin has no target.
 */
#include "level/money_bonus.hpp"

#include <string>

#include "audio/sound_manager.hpp"
#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/physics/collider2d.hpp"
#include "shared/loot/manager_money.hpp"

namespace zr {

ZR_REGISTER_CLASS(MoneyBonus);

// Pooled coins are reused, so a new spawn must drop the target and flag left from the last flight.
void MoneyBonus::OnEnable() {
  m_target.Reset(nullptr);
  m_is_activate = false;
}

void MoneyBonus::OnTriggerEnter(Collider2D& other) {
  Object* toucher = other.GetObject();
  // While the coin is in flight further touches are ignored, so a second player cannot pull it
  // away.
  if (m_is_activate || !toucher || !toucher->CompareTag("Player")) return;
  m_target.Reset(toucher);
  m_is_activate = true;
}

void MoneyBonus::OnUpdate() {
  if (!m_is_activate) return;
  Object* target = m_target.Get();
  // The player left play (destroyed or switched off): lie still for the next one.
  if (!target || !target->ActiveInHierarchy()) {
    m_target.Reset(nullptr);
    m_is_activate = false;
    return;
  }
  const Vector3 here = GetTransform().Position();
  const Vector3 there = target->GetTransform().Position();
  if (Vector3::Distance(here, there) <= m_distance_to_take) {
    Collect();
    return;
  }
  // The step scales with frame time and does not overshoot the player: at speed 2 and a 0.02 s
  // frame the coin moves 0.04 units. Movement is in x and y, and z is written as 0.
  const Vector2 step = Vector2::MoveTowards({here.x, here.y}, {there.x, there.y}, m_speed_move * Time::DeltaTime());
  GetTransform().SetPosition({step.x, step.y, 0.0f});
}

void MoneyBonus::Collect() {
  const Vector3 here = GetTransform().Position();
  // The raw value goes out here, because multiplying it as well would apply the multipliers twice.
  // With m_money 5, MONEY_2X 2 and MONEY_5X 1, the event carries 5 and the text reads 10.
  Messenger::Broadcast(GameEvents::CHMONEY, m_money);
  // The counter multiplies what it adds; the text shows what it will add.
  const int credited = m_money * ManagerMoney::MONEY_2X * ManagerMoney::MONEY_5X;
  Messenger::Broadcast(GameEvents::TX_GL, here, std::to_string(credited));
  if (!m_sound_money.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySound(m_sound_money, Random::Range(0.5f, 1.0f));
  }
  if (m_shine) SimplePool::Spawn(m_shine.Get(), here);
  // Returning to the pool comes last, after everything that still uses this coin's fields and
  // position.
  SimplePool::Despawn(GetObject());
}

void MoneyBonus::Describe(Fields<MoneyBonus>& f) {
  f("m_is_activate", &MoneyBonus::m_is_activate, DumpOnly);
  f("m_money", &MoneyBonus::m_money);
  f("m_shine", &MoneyBonus::m_shine);
  f("m_sound_money", &MoneyBonus::m_sound_money);
  f("m_speed_move", &MoneyBonus::m_speed_move);
  f("m_distance_to_take", &MoneyBonus::m_distance_to_take);
}

}  // namespace zr
