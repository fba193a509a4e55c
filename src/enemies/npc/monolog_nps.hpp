#pragma once

#include <string>

#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A character that speaks when a player comes near: a player entering its trigger
// makes its line float over it, and it keeps quiet for `m_colldown` seconds after.
class MonologNps : public Component {
  ZR_CLASS(MonologNps)
 public:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(Collider2D& other) override;

  bool IsActivate() const { return m_is_activate; }
  const std::string& BaseText() const { return m_base_text; }

  static void Describe(Fields<MonologNps>& f);

 protected:
  void Say(Object* speaker) const;

  std::string m_base_text = "*";
  Vector3 m_pos{0.0f, 3.0f, 0.0f};
  Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
  float m_time = 3.0f;
  std::string m_key_language = "1";
  bool m_is_activate = false;
  float m_colldown = 5.0f;

 private:
  float m_block_left = 0.0f;
};

}  // namespace zr
