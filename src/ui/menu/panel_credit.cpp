/*
 * Slides the credits in and out together with a fading image behind them. OnCreate collects the
 * texts that exist under "Panel", and each ShowPanel updates their language, so a change made
 * since the last opening shows up.
 */
#include "ui/menu/panel_credit.hpp"

#include "localisation/ui_text_language.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "ui/panels/fade_image.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelCredit);

void PanelCredit::Describe(Fields<PanelCredit>& f) { f.Base<MenuSlidePanel>(); }

PanelCredit::PanelCredit() {
  // The start and hide positions lie on opposite sides, so the panel crosses the screen in one
  // direction: in from y = 4000, out to y = -4000.
  m_time_move = 1.0f;
  m_start_position = {0.0f, 4000.0f, 0.0f};
  m_hide_position = {0.0f, -4000.0f, 0.0f};
}

void PanelCredit::OnCreate() {
  MenuSlidePanel::OnCreate();
  if (Object* fade = GetObject()->Find("Fade")) m_fade_image.Reset(fade->GetComponent<FadeImage>());
  m_button_back.Reset(FindButton("Panel/ButtonBack"));
  SetFocusRoles(m_button_back.Get(), m_button_back.Get());
  if (m_button_back)
    m_button_back->OnClick().Add(this, [this] {
      if (isActivePanel()) HidePanel(nullptr);
    });
  for (const char* path : {"Panel/Texts/TextCredit", "Panel/Texts/TextSoundsName", "Panel/Texts/TextMusicName",
                           "Panel/Texts/TextArtName"}) {
    Object* o = GetObject()->Find(path);
    // A missing object or component is skipped, so the list can be shorter than the paths.
    if (UITextLanguage* text = o ? o->GetComponent<UITextLanguage>() : nullptr) m_texts.emplace_back(text);
  }
}

void PanelCredit::OnStart() {
  if (!m_fade_image) return;
  m_fade_image->Black();
  // HidePanel makes the same call, so the image starts as it is when the panel is closed.
  m_fade_image->SetFade(false);
}

// The callback is not run, here or in HidePanel, so a caller cannot wait on it.
void PanelCredit::ShowPanel(Callback /*callback*/) {
  if (m_fade_image) m_fade_image->SetFade(true);
  SlideIn();
  for (const Ref<UITextLanguage>& text : m_texts) {
    if (text) text->UpdateLanguage();
  }
}

void PanelCredit::HidePanel(Callback /*callback*/) {
  if (m_fade_image) m_fade_image->SetFade(false);
  SlideOut();
}

}  // namespace zr
