/*
 * Finds four knives below a pivot, hides them when enabled and, on release, runs one routine that
 * shows them, turns the pivot and asks them to fade near the end. The knives do their own fading,
 * cutting and switching off; this class only sets the timing. Any knife or the pivot may be
 * missing, and the rest still work.
 */
#include "weapons/super/super_knife_manager.hpp"

#include <string>

#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "weapons/super/super_knife_damage.hpp"

namespace zr {

ZR_REGISTER_CLASS(SuperKnifeManager);

void SuperKnifeManager::Describe(Fields<SuperKnifeManager>& f) {
  f.Base<SuperWeapon>();
  f("m_weapons", &SuperKnifeManager::m_weapons);
  f("m_super_knife_damage_1", &SuperKnifeManager::m_super_knife_damage_1);
  f("m_super_knife_damage_2", &SuperKnifeManager::m_super_knife_damage_2);
  f("m_super_knife_damage_3", &SuperKnifeManager::m_super_knife_damage_3);
  f("m_super_knife_damage_4", &SuperKnifeManager::m_super_knife_damage_4);
}

void SuperKnifeManager::OnCreate() {
  SuperWeapon::OnCreate();
  if (!m_weapons) m_weapons.Reset(GetObject()->Find("Weapons"));
  Ref<SuperKnifeDamage>* slots[] = {&m_super_knife_damage_1, &m_super_knife_damage_2, &m_super_knife_damage_3,
                                    &m_super_knife_damage_4};
  for (int i = 0; i < 4; ++i) {
    if (*slots[i]) continue;
    // Slots count from 0 and names from 1, so slot 0 takes "Weapons/Knife_1".
    const Object* knife = GetObject()->Find("Weapons/Knife_" + std::to_string(i + 1));
    slots[i]->Reset(knife ? knife->GetComponent<SuperKnifeDamage>() : nullptr);
  }
}

void SuperKnifeManager::OnEnable() {
  SuperWeapon::OnEnable();
  for (SuperKnifeDamage* knife : Knives()) {
    // A knife left visible in the template, or from an earlier use, must not show before a
    // release.
    if (knife) knife->GetObject()->SetActive(false);
  }
}

std::array<SuperKnifeDamage*, 4> SuperKnifeManager::Knives() const {
  return {m_super_knife_damage_1.Get(), m_super_knife_damage_2.Get(), m_super_knife_damage_3.Get(),
          m_super_knife_damage_4.Get()};
}

void SuperKnifeManager::Activate() {
  // Two loops at once would turn the pivot at double speed, and the older one would fade the
  // knives too early.
  StopRoutine(m_spin);
  m_spin = StartRoutine(Spin());
}

Routine SuperKnifeManager::Spin() {
  for (SuperKnifeDamage* knife : Knives()) {
    if (knife) knife->Show();
  }
  float left = kSpinTime;
  bool fading = false;
  while (left > 0.0f) {
    // At 0.02 s a frame this is -12 degrees.
    if (Object* pivot = m_weapons.Get()) pivot->GetTransform().Rotate(kSpinSpeed * Time::DeltaTime());
    // The flag lets the fade start only once; calling FadeOut every frame would keep restarting it
    // from full alpha.
    if (!fading && left <= kFadeOutLeft) {
      fading = true;
      for (SuperKnifeDamage* knife : Knives()) {
        if (knife) knife->FadeOut();
      }
    }
    co_await NextFrame();
    left -= Time::UnscaledDeltaTime();
  }
}

}  // namespace zr
