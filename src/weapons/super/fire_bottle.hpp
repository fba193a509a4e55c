#pragma once

#include "weapons/super/super_projectile.hpp"

namespace zr {

struct Collision2D;

// The thrown fire bottle: launched once, it breaks on the first thing it touches or
// when its time runs out, and leaves a burning patch behind. The bottle itself hurts
// nobody.
class FireBottle : public SuperProjectile {
  ZR_CLASS(FireBottle)
 public:
  static constexpr float kSpin = 600.0f;

  FireBottle();

  void OnCollisionEnter(const Collision2D& collision) override;
  void OnTriggerEnter(Collider2D& other) override;

  static void Describe(Fields<FireBottle>& f);

 protected:
  void Expire() override { Break(); }
  bool KeepsSteering() const override { return false; }
  float SpinSpeed() const override { return kSpin; }

 private:
  void Break();

  Ref<Object> m_fire;
};

}  // namespace zr
