#pragma once

#include <string>

#include "localisation/language_manager.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Text;

// Fills the text widget on its object from a menu-side language table (Menu,
// SelectPlayer or LevelUI) before its first frame and at every "LanguageChanged",
// which it hears from its creation to its destruction, so a label on a hidden panel
// is in the new language too when the panel comes back. The text authored in the
// scene is the default: a missing table or key leaves the widget as it is; a widget
// without a key is left to the code that writes it. Other sections never touch the
// widget.
class UITextLanguage : public Component {
  ZR_CLASS(UITextLanguage)
 public:
  using TypeLanguage = LanguageManager::TypeLanguage;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void UpdateLanguage();

  TypeLanguage Section() const { return m_type; }
  const std::string& Key() const { return m_key; }

  static void Describe(Fields<UITextLanguage>& f);

 private:
  TypeLanguage m_type = TypeLanguage::LEVEL_UI;
  std::string m_key;
  Ref<Text> m_text;
};

}  // namespace zr
