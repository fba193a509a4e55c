#pragma once

#include "platform/physics/collider2d.hpp"

namespace zr {

// A rectangle of `m_size` centred on the offset, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
  ZR_CLASS(BoxCollider2D)

 public:
  static void Describe(Fields<BoxCollider2D>& f);

  Vector2 Size() const { return m_size; }
  void SetSize(Vector2 size);

 protected:
  void BuildShapes(const Affine2& to_body, std::vector<ColliderShape>& out) const override;

 private:
  Vector2 m_size{1.0f, 1.0f};
};

}  // namespace zr
