/*
 * Decides once, at creation, whether the hint's object stays active; a weapon unlocked afterwards
 * does not make this code hide it.
 */
#include "level/chests_monolog_weapon_is_hide.hpp"

#include "foundations/saved_game.hpp"
#include "foundations/weapon_item.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(ChestsMonologWeaponIsHide);

void ChestsMonologWeaponIsHide::OnCreate() {
  // The null test must come first, as Name() needs an item.
  if (!m_weapon_item || SavedGame::IsUnlocked(m_weapon_item->Name())) GetObject()->SetActive(false);
}

void ChestsMonologWeaponIsHide::Describe(Fields<ChestsMonologWeaponIsHide>& f) {
  f("m_weapon_item", &ChestsMonologWeaponIsHide::m_weapon_item);
}

}  // namespace zr
