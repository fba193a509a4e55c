#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Object;
class Text;

// A speaking character's bubble: lines said while it is visible pile up under each
// other; it follows the speaker and vanishes when the newest line's time is up or
// the speaker is gone.
class SimpleMonolog : public Component {
  ZR_CLASS(SimpleMonolog)
 public:
  // One line: who says it, where above them, in which colour, for how long.
  struct Param {
    Ref<Object> m_transform;
    Vector3 m_pos{};
    Color m_color = Color::White();
    std::string m_text;
    float m_time = 3.0f;
    nlohmann::json DumpJson() const;
  };
  // Seconds a bubble stays when switched on before a line sets its own time.
  static constexpr float kCooldownOnEnable = 3.0f;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  void Show(const Param& param);
  void Hide();
  Text* GetText() const { return m_text.Get(); }
  Object* GetTraget() const { return m_target.Get(); }
  bool IsShown() const { return !m_is_hide; }

  static void Describe(Fields<SimpleMonolog>& f);

 private:
  bool m_is_hide = true;
  Ref<Object> m_target;
  Vector3 m_pos{};
  Ref<Text> m_text;
  float m_colldown = kCooldownOnEnable;
};

// Say a line in the speaker's bubble.
inline constexpr EventName<SimpleMonolog::Param> MONOLOG{"Monolog"};

}  // namespace zr
