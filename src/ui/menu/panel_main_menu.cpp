/*
 * Binds the title screen's three buttons to public events and fades the panel through its
 * CanvasGroup. OnCreate looks the parts up and connects the clicks; each click handler starts the
 * hide and then invokes its event, leaving the next screen to the listeners. Showing and hiding
 * both stop the running routines first, so one fade owns the group's alpha at a time. That alpha
 * also decides whether a press on settings or the Vornel button counts.
 */
#include "ui/menu/panel_main_menu.hpp"

#include "localisation/language_game.hpp"
#include "localisation/ui_text_language.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/sprite.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "services/custom_analytics.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelMainMenu);

void PanelMainMenu::LogoLanguage::Describe(Fields<LogoLanguage>& f) {
  f("key", &LogoLanguage::key);
  f("logo", &LogoLanguage::logo);
}

void PanelMainMenu::Describe(Fields<PanelMainMenu>& f) {
  f.Base<AbstractPanel>();
  f("m_list_flag_sprite", &PanelMainMenu::m_list_flag_sprite);
  f("m_image_logo", &PanelMainMenu::m_image_logo);
}

PanelMainMenu::PanelMainMenu() { m_time_move = 0.5f; }

void PanelMainMenu::OnCreate() {
  m_panel.Reset(GetObject()->Find("Panel"));
  m_canvas_group.Reset(GetObject()->GetComponent<CanvasGroup>());
  m_button_select_level.Reset(FindButton("Panel/ButtonSelectLevel"));
  m_button_vornel.Reset(FindButton("Panel/ButtonVornel"));
  m_button_settings.Reset(FindButton("Panel/ButtonSettings"));
  if (Object* start = GetObject()->Find("Panel/ButtonSelectLevel/TextStart")) {
    m_text_start_language.Reset(start->GetComponent<UITextLanguage>());
  }
  if (m_panel) m_panel->SetActive(false);
  SetFocusRoles(m_button_select_level.Get(), nullptr);
  if (m_button_select_level) m_button_select_level->OnClick().Add(this, &PanelMainMenu::SelectLevel);
  if (m_button_vornel) m_button_vornel->OnClick().Add(this, &PanelMainMenu::Vornel);
  if (m_button_settings) m_button_settings->OnClick().Add(this, &PanelMainMenu::Settings);
}

// Without a CanvasGroup the answer is 1, so the checks in Settings and Vornel let presses through.
float PanelMainMenu::GroupAlpha() const { return m_canvas_group ? m_canvas_group->Alpha() : 1.0f; }

void PanelMainMenu::ShowPanel(Callback /*callback*/) {
  if (m_panel) m_panel->SetActive(true);
  if (m_canvas_group) m_canvas_group->SetAlpha(0.0f);
  StopAllRoutines();
  StartRoutine(FadeGroup(m_canvas_group, 0.0f, 1.0f, nullptr));
  StartRoutine(UpdateLanguage());
}

void PanelMainMenu::HidePanel(Callback /*callback*/) {
  StopAllRoutines();
  // The fade starts from the present alpha, so hiding at 0.4 runs from 0.4 to 0 without a jump to
  // full brightness. The lambda holds its own Ref to the panel and switches it off only after the
  // last step.
  StartRoutine(FadeGroup(m_canvas_group, GroupAlpha(), 0.0f, [panel = m_panel] {
    if (panel) panel->SetActive(false);
  }));
}

Routine PanelMainMenu::UpdateLanguage() {
  co_await WaitReal(0.1f);
  if (m_text_start_language) m_text_start_language->UpdateLanguage();
  const SystemLanguage current = LanguageGame::Current();
  for (const LogoLanguage& entry : m_list_flag_sprite) {
    if (entry.key == current && entry.logo && m_image_logo) m_image_logo->SetSprite(entry.logo);
  }
}

void PanelMainMenu::SelectLevel() {
  HidePanel(nullptr);
  OnClickSelectLevel.Invoke();
}

void PanelMainMenu::Settings() {
  // The fade-in ends at exactly 1, so presses during it are dropped, as are those after a fade-out
  // has begun to lower the alpha.
  if (GroupAlpha() < 1.0f) return;
  HidePanel(nullptr);
  OnClickSettings.Invoke();
  if (CustomAnalytics* analytics = CustomAnalytics::Instance()) analytics->CustomEvent("Settings");
}

void PanelMainMenu::Vornel() {
  if (GroupAlpha() < 1.0f) return;
  HidePanel(nullptr);
  OnClickShowVornelPanel.Invoke();
  if (CustomAnalytics* analytics = CustomAnalytics::Instance()) analytics->CustomEvent("Vornel");
}

}  // namespace zr
