/*
 * Offers a fixed set of languages on a sliding panel that has a separate fade image. ShowPanel
 * stores the caller's callback, and Choose runs it once the language has been set, then closes the
 * panel. The back button closes without touching the language or the callback. ShowPanel and
 * HidePanel turn the fade on and off along with the slide.
 */
#include "ui/menu/panel_select_language.hpp"

#include <utility>

#include "localisation/language_game.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "ui/panels/fade_image.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelSelectLanguage);

void PanelSelectLanguage::Describe(Fields<PanelSelectLanguage>& f) { f.Base<MenuSlidePanel>(); }

PanelSelectLanguage::PanelSelectLanguage() {
  m_time_move = 1.0f;
  m_start_position = {0.0f, 4000.0f, 0.0f};
  m_hide_position = {0.0f, -4000.0f, 0.0f};
}

void PanelSelectLanguage::OnCreate() {
  MenuSlidePanel::OnCreate();
  if (Object* fade = GetObject()->Find("Fade")) m_fade_image.Reset(fade->GetComponent<FadeImage>());
  m_button_back.Reset(FindButton("Panel/ButtonBack"));
  SetFocusRoles(nullptr, m_button_back.Get());
  if (m_button_back)
    m_button_back->OnClick().Add(this, [this] {
      if (isActivePanel()) HidePanel(nullptr);
    });
  const std::pair<const char*, SystemLanguage> buttons[] = {
      {"Panel/ButtonRus", SystemLanguage::Russian}, {"Panel/ButtonEn", SystemLanguage::English},
      {"Panel/ButtonSp", SystemLanguage::Spanish},  {"Panel/ButtonPort", SystemLanguage::Portuguese},
      {"Panel/ButtonDe", SystemLanguage::German},   {"Panel/ButtonFr", SystemLanguage::French},
      {"Panel/ButtonTr", SystemLanguage::Turkish},
  };
  for (const auto& [path, language] : buttons) {
    // Each handler copies its language, because the array and the loop's bindings end with
    // OnCreate. A button absent from the scene is passed over and the others still work.
    if (Button* button = FindButton(path))
      button->OnClick().Add(this, [this, language = language] { Choose(language); });
  }
}

void PanelSelectLanguage::OnStart() {
  if (!m_fade_image) return;
  m_fade_image->Black();
  m_fade_image->SetFade(false);
}

void PanelSelectLanguage::ShowPanel(Callback callback) {
  m_callback = std::move(callback);
  if (m_fade_image) m_fade_image->SetFade(true);
  SlideIn();
}

void PanelSelectLanguage::HidePanel(Callback /*callback*/) {
  if (m_fade_image) m_fade_image->SetFade(false);
  StopAllRoutines();
  SlideOut();
}

void PanelSelectLanguage::Choose(SystemLanguage language) {
  if (LanguageGame* game = LanguageGame::Get()) game->SetLanguage(language);
  // The language is set first, so that a callback which rereads texts finds the new one.
  if (m_callback) m_callback();
  if (isActivePanel()) HidePanel(nullptr);
}

}  // namespace zr
