#pragma once

#include "platform/core/object.hpp"
#include "platform/core/ref.hpp"
#include "weapons/projectiles/bullet.hpp"

namespace zr {

// A mini spark thrown by a BulletSpark: a plain projectile that ignores the object its
// parent spark hit.
class BulletSparkMini : public Bullet {
  ZR_CLASS(BulletSparkMini)
 public:
  void SetNotDamageObject(Object* object) { m_not_domage_obj.Reset(object); }
  Object* NotDamageObject() const { return m_not_domage_obj.Get(); }

  static void Describe(Fields<BulletSparkMini>& f);

 protected:
  bool IsReflection() const override { return false; }
  bool IgnoresContact(const Object& other) const override;

 private:
  Ref<Object> m_not_domage_obj;
};

}  // namespace zr
