#pragma once

#include <string>

#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Object;

// A trigger area that makes the first player walking in say its line, once; then it
// returns to the pool. A player bumping into it as a solid body only uses it up.
class MonologTrriger : public Component {
  ZR_CLASS(MonologTrriger)
 public:
  void OnEnable() override;
  void OnStart() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnCollisionEnter(const Collision2D& collision) override;

  void CreateMonolog(Object* player);
  void destroy_object();
  const std::string& BaseText() const { return m_base_text; }

  static void Describe(Fields<MonologTrriger>& f);

 private:
  std::string m_base_text = "*";
  Vector3 m_pos{0.0f, 2.5f, 0.0f};
  Color m_color = Color::White();
  float m_time = 3.0f;
  std::string m_key_language = "1";
  bool m_is_activate = false;
};

}  // namespace zr
