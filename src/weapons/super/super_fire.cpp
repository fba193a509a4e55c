/*
 * Runs one burning patch as a single routine that starts each time the object is enabled, so a
 * patch reused from the pool burns afresh. The routine plays the smoke, hurts enemies at
 * intervals, stops the smoke and finally gives the object back to the pool.
 */
#include "weapons/super/super_fire.hpp"

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/render/particle_system.hpp"
#include "weapons/super/super_weapon.hpp"

namespace zr {

ZR_REGISTER_CLASS(SuperFire);

void SuperFire::Describe(Fields<SuperFire>& f) {
  f("m_damage_box", &SuperFire::m_damage_box);
  f("m_fire_1", &SuperFire::m_fire_1);
  f("m_fire_2", &SuperFire::m_fire_2);
}

void SuperFire::OnCreate() {
  auto smoke = [this](const char* path) -> ParticleSystem* {
    Object* child = GetObject()->Find(path);
    return child ? child->GetComponent<ParticleSystem>() : nullptr;
  };
  if (!m_fire_1) m_fire_1.Reset(smoke("ParticleSmoke_1"));
  if (!m_fire_2) m_fire_2.Reset(smoke("ParticleSmoke_2"));
}

void SuperFire::OnEnable() { StartRoutine(Burn()); }

void SuperFire::SetSmoke(bool on) {
  for (ParticleSystem* system : {m_fire_1.Get(), m_fire_2.Get()}) {
    // Either system may be missing; the patch still burns without it.
    if (!system) continue;
    if (on) {
      system->Play();
    } else {
      system->Stop();
    }
  }
}

Routine SuperFire::Burn() {
  SetSmoke(true);
  float burnt = 0.0f;
  float attack = 0.0f;
  while (burnt < kBurnTime) {
    co_await NextFrame();
    burnt += Time::DeltaTime();
    attack += Time::DeltaTime();
    if (attack < kAttackInterval) continue;
    // Time beyond the interval is dropped, not carried over: with 0.04 s frames a hit comes every
    // 8 frames, or 0.32 s. The first hit also waits a full interval.
    attack = 0.0f;
    SuperWeapon::HurtEnemiesAround(GetTransform().Position(), kRadius, m_damage_box);
  }
  SetSmoke(false);
  // Smoke already in the air gets this time to thin out before the object goes.
  co_await Wait(kSmokeOutTime);
  SimplePool::Despawn(GetObject());
}

}  // namespace zr
