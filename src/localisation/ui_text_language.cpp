/*
 * Keeps one label in the current language: the widget is looked up at creation, filled at start
 * and refilled at each language change until destruction.
 */
#include "localisation/ui_text_language.hpp"

#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(UITextLanguage);

void UITextLanguage::Describe(Fields<UITextLanguage>& f) {
  f("m_type", &UITextLanguage::m_type);
  f("m_key", &UITextLanguage::m_key);
  f.Method("UpdateLanguage", &UITextLanguage::UpdateLanguage);
}

void UITextLanguage::OnCreate() {
  m_text.Reset(GetObject()->GetComponent<Text>());
  Messenger::AddListener(GameEvents::LANGUAGE_CHANGED, this, &UITextLanguage::UpdateLanguage);
}

void UITextLanguage::OnStart() { UpdateLanguage(); }

void UITextLanguage::OnDestroy() {
  Messenger::RemoveListener(GameEvents::LANGUAGE_CHANGED, this, &UITextLanguage::UpdateLanguage);
}

void UITextLanguage::UpdateLanguage() {
  LanguageManager* manager = LanguageManager::Get();
  if (!manager || !m_text || m_key.empty()) return;
  // Load skips LEVEL, so without this check its table could still be null at the lookup below.
  if (m_type != TypeLanguage::MENU && m_type != TypeLanguage::SELECTPLAYER && m_type != TypeLanguage::LEVEL_UI) return;
  LanguageManager::TablePtr table = manager->Table(m_type);
  // The first label to need a section loads it; even a failed load leaves a table to ask.
  if (!table) {
    manager->Load(m_type);
    table = manager->Table(m_type);
  }
  // The default is the text now shown, so a missing key changes nothing.
  m_text->SetText(table->Get(m_key, m_text->GetText()));
}

}  // namespace zr
