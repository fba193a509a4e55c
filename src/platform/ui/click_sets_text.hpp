#pragma once

#include <string>

#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"
#include "platform/ui/text.hpp"

namespace zr {

// Wires the Button on its object to show a fixed text in a Text widget when
// clicked: labels that answer a tap without a script of their own.
class ClickSetsText : public Component {
  ZR_CLASS(ClickSetsText)
 public:
  static void Describe(Fields<ClickSetsText>& f);

  void OnEnable() override;
  void OnDisable() override;
  void Apply();

 private:
  Ref<Text> m_target;
  std::string m_text;
};

}  // namespace zr
