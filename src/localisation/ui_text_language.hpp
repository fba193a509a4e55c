#pragma once

#include <string>

#include "localisation/language_manager.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Text;

// Fills the text widget on its object from a menu-side language table (Menu,
// SelectPlayer or LevelUI) before its first frame and whenever a panel asks after a
// language change. The text authored in the scene is the default: a missing table or
// key leaves the widget as it is. Other sections never touch the widget.
class UITextLanguage : public Component {
  ZR_CLASS(UITextLanguage)
 public:
  using TypeLanguage = LanguageManager::TypeLanguage;

  void OnCreate() override;
  void OnStart() override;

  void UpdateLanguage();

  static void Describe(Fields<UITextLanguage>& f);

 private:
  TypeLanguage m_type = TypeLanguage::LEVEL_UI;
  std::string m_key;
  Ref<Text> m_text;
};

}  // namespace zr
