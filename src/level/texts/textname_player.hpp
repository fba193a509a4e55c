/*
 * Holds the target, offset and hidden flag that SetText and OnUpdate share to place the tag.
 */
#pragma once

#include <string>

#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Object;
class Text;

// A name tag that floats over its target while shown.
class TextnamePlayer : public Component {
  ZR_CLASS(TextnamePlayer)
 public:
  void OnCreate() override;
  void OnUpdate() override;

  void SetText(Object* target, const std::string& name, bool is_hide);

  static void Describe(Fields<TextnamePlayer>& f);

 private:
  Ref<Object> m_target;
  // Added to the target's position as it stands: a target at (3, 1, 0) puts the tag at (3, 3, 0).
  Vector3 m_pos{0.0f, 2.0f, 0.0f};
  Ref<Text> m_text;
  bool m_is_hide = false;
  Color m_color{0.0f, 1.0f, 0.0f, 1.0f};
};

}  // namespace zr
