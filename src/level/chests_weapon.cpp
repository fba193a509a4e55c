/*
 * Takes a chest from closed, through having a player in reach, to opened. The trigger callbacks
 * set and clear m_is_activate, and OnUpdate heeds the button only while it is set. Opening
 * announces the item, stores the unlock mark and changes the chest's look; OnCreate reads the same
 * mark, which is how the chest starts open on a later visit.
 */
#include "level/chests_weapon.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/weapon_item.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {

ZR_REGISTER_CLASS(ChestsWeapon);

void ChestsWeapon::OnCreate() {
  m_animator.Reset(GetObject()->GetComponent<Animator>());
  m_sprite_renderer.Reset(GetObject()->GetComponent<SpriteRenderer>());
  // Without an item there is nothing to find: the chest stands open.
  m_is_take = !m_weapon_item || SavedGame::IsUnlocked(m_weapon_item->Name());
  ShowOpen(m_is_take);
}

// The sprite and the animation are changed independently, so a chest may have either component,
// both or neither.
void ChestsWeapon::ShowOpen(bool open) {
  if (m_sprite_renderer) m_sprite_renderer->SetSprite(open ? m_sprite_open : m_sprite_close);
  if (m_animator) m_animator->Play(open ? "Open" : "Close");
}

void ChestsWeapon::OnTriggerEnter(Collider2D& other) {
  if (!other.GetObject() || !other.GetObject()->CompareTag("Player")) return;
  // An entry while the chest is already active, or once it is open, sends no further PL_ENTRY.
  if (m_is_activate || m_is_take) return;
  m_is_activate = true;
  Messenger::Broadcast(GameEvents::PL_ENTRY);
}

void ChestsWeapon::OnTriggerExit(Collider2D& other) {
  if (!other.GetObject() || !other.GetObject()->CompareTag("Player")) return;
  m_is_activate = false;
  Messenger::Broadcast(GameEvents::PL_EXIT);
}

void ChestsWeapon::OnUpdate() {
  // An opened chest has given its weapon: a second press must not offer it again.
  if (!m_is_activate || m_is_take || !m_weapon_item || !Input::GetButtonDown("Activate")) return;
  // Both flags change before the broadcast, so a listener that reacts at once and asks IsTake() or
  // IsActivate() already sees an opened chest.
  m_is_take = true;
  m_is_activate = false;
  Messenger::Broadcast(GameEvents::PANEL_WEAPON_TAKE_OK, m_weapon_item);
  SavedGame::SetUnlocked(m_weapon_item->Name());
  SavedState::Flush();
  ShowOpen(true);
  Messenger::Broadcast(GameEvents::PL_EXIT);
  if (!m_sound_chest_open.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySound(m_sound_chest_open, Random::Range(0.8f, 1.0f));
  }
}

void ChestsWeapon::Describe(Fields<ChestsWeapon>& f) {
  f("m_weapon_item", &ChestsWeapon::m_weapon_item);
  f("m_sprite_open", &ChestsWeapon::m_sprite_open);
  f("m_sprite_close", &ChestsWeapon::m_sprite_close);
  // These two flags are run-time state: OnCreate derives m_is_take from the saved mark, and the
  // trigger callbacks drive m_is_activate.
  f("m_is_activate", &ChestsWeapon::m_is_activate, DumpOnly);
  f("m_is_take", &ChestsWeapon::m_is_take, DumpOnly);
  f("m_sound_chest_open", &ChestsWeapon::m_sound_chest_open);
}

}  // namespace zr
