/*
 * Unlocks a character on first contact and keeps the figure out of the level once it is owned. The
 * item's name is the key for both the check in OnCreate and the mark saved on touch, so the two
 * must agree.
 */
#include "enemies/npc/mercenary_activator.hpp"

#include "foundations/body_item.hpp"
#include "foundations/saved_game.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/physics/collider2d.hpp"

namespace zr {

ZR_REGISTER_CLASS(MercenaryActivator);

void MercenaryActivator::Describe(Fields<MercenaryActivator>& f) {
  f("m_body_item", &MercenaryActivator::m_body_item);
  f("m_is_take", &MercenaryActivator::m_is_take, DumpOnly);
  f("m_disable_obj", &MercenaryActivator::m_disable_obj);
}

void MercenaryActivator::OnCreate() {
  // Only an item that is set and still locked leaves the figure standing; a missing item hides it
  // like an owned one.
  if (m_body_item && !SavedGame::IsUnlocked(m_body_item->Name())) return;
  if (!m_body_item) Log::Warning("MercenaryActivator on '" + GetObject()->Path() + "' has no character item");
  m_is_take = true;
  for (const Ref<Object>& object : m_disable_obj) {
    if (Object* o = object.Get()) o->SetActive(false);
  }
  GetObject()->SetActive(false);
}

void MercenaryActivator::OnTriggerEnter(Collider2D& other) {
  if (m_is_take || !m_body_item || !other.GetObject() || !other.GetObject()->CompareTag("Player")) return;
  // Set before saving, so another touch does not save again.
  m_is_take = true;
  SavedGame::SetUnlocked(m_body_item->Name());
  SavedState::Flush();
  Log::Info("Mercenary " + m_body_item->Name() + " found: the character is owned from now on");
}

}  // namespace zr
