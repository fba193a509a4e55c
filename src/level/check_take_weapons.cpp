/*
 * Tints the image on the same object once, at start, from the weapon's saved unlock mark; a weapon
 * found afterwards does not recolour it.
 */
#include "level/check_take_weapons.hpp"

#include "foundations/saved_game.hpp"
#include "foundations/weapon_item.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/image.hpp"

namespace zr {

ZR_REGISTER_CLASS(CheckTakeWeapons);

void CheckTakeWeapons::OnStart() {
  m_image.Reset(GetObject()->GetComponent<Image>());
  if (!m_image) {
    Log::Warning("CheckTakeWeapons on '" + GetObject()->Path() + "' has no Image beside it");
    return;
  }
  // A missing weapon item counts as not found and gives m_red. It is tested first because Name()
  // is read through the pointer.
  const bool found = m_weapon_item && SavedGame::IsUnlocked(m_weapon_item->Name());
  m_image->SetColor(found ? m_green : m_red);
}

void CheckTakeWeapons::Describe(Fields<CheckTakeWeapons>& f) {
  f("m_weapon_item", &CheckTakeWeapons::m_weapon_item);
  f("m_red", &CheckTakeWeapons::m_red);
  f("m_green", &CheckTakeWeapons::m_green);
}

}  // namespace zr
