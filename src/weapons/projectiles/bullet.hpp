#pragma once

#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/projectiles/abstract_bullet.hpp"

namespace zr {

class Rigidbody2D;

// A plain projectile: damages the first receiver it touches and returns to the pool;
// explodes on scenery (and, reflecting, bounces on under physics alone). The kinds
// that share its flight (bolts, sparks) derive from it and change what a hit does.
class Bullet : public AbstractBullet {
  ZR_CLASS(Bullet)
 public:
  void OnCreate() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void OnCollisionEnter(const Collision2D& collision) override;
  void OnTriggerEnter(Collider2D& other) override;

  static void Describe(Fields<Bullet>& f);

 protected:
  // What a contact does; `solid` tells a collision from a trigger overlap.
  virtual void OnHitReceiver(TakeDamage& receiver, Object& other, bool solid);
  virtual void OnHitScenery(bool solid);
  virtual bool IsReflection() const { return m_is_reflection; }
  // A contact the projectile ignores entirely (after it has returned to the pool).
  virtual bool IgnoresContact(const Object& /*other*/) const { return false; }

  // The blood effect the target's blood number picks, else the body-hit effect.
  void SpawnBodyEffect(const TakeDamage& receiver);
  void SpawnSceneryEffect();

  // The fields every kind of this family authors; only Bullet adds reflection.
  template <class T>
  static void DescribeFlight(Fields<T>& f) {
    f.template Base<AbstractBullet>();
    f("m_speed", &Bullet::m_speed);
    f("m_anim_explosion", &Bullet::m_anim_explosion);
    f("m_anim_body_explosion", &Bullet::m_anim_body_explosion);
    f("m_list_blood_body", &Bullet::m_list_blood_body);
    f("m_sound_explosion", &Bullet::m_sound_explosion);
    f("m_sound_body_shoot", &Bullet::m_sound_body_shoot);
  }

  float m_speed = 12.0f;
  Ref<Object> m_anim_explosion;
  Ref<Object> m_anim_body_explosion;
  std::vector<Ref<Object>> m_list_blood_body;
  std::string m_sound_explosion;
  std::string m_sound_body_shoot;
  Ref<Rigidbody2D> m_rb2d;
  bool m_is_reflection = false;

 private:
  void HandleContact(Object& other, const Collider2D* other_collider, bool solid);
  void PlayHitSound(const std::string& sound, float share);
};

}  // namespace zr
