#pragma once

#include <string>

#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class AINPSMoveToPlayer;

// A trigger zone at an ally's post: the first player to walk in wakes the ally, who
// says his line and follows the players from then on; when the level is won he says
// his closing line.
class ActivateBroNps : public Component {
  ZR_CLASS(ActivateBroNps)
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnTriggerEnter(Collider2D& other) override;

  // Returns the activator to the pool (for content to call).
  void destroy_object();

  bool IsActivate() const { return m_is_activate; }
  const std::string& BaseText() const { return m_base_text; }
  const std::string& BaseTextEndMission() const { return m_base_text_end_mission; }

  static void Describe(Fields<ActivateBroNps>& f);

 private:
  void OnNextLevel();
  // The ally's body while it stands in the level, else none.
  Object* Speaker() const;

  Ref<AINPSMoveToPlayer> m_bro;
  std::string m_base_text = "*";
  Vector3 m_pos{0.0f, 2.5f, 0.0f};
  Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
  float m_time = 3.0f;
  std::string m_key_language = "1";
  std::string m_key_language_end_mission = "22";
  std::string m_base_text_end_mission = "*";
  bool m_is_activate = false;
};

}  // namespace zr
