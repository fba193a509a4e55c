/*
 * Keeps the settings panel's controls, the saved values and the sound volumes in step. OnCreate
 * finds the controls, restores both toggles from SavedState, applies the volumes and then connects
 * the toggle handlers. After that a toggle change is saved and passed to SoundManager at once,
 * while the language and credits buttons only raise events for listeners to act on. Texts and the
 * flag are refreshed by UpdateLanguage, at start and again through the callback that goes out with
 * OnClickLanguage.
 */
#include "ui/menu/panel_settings.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/game_events.hpp"
#include "localisation/language_game.hpp"
#include "localisation/language_manager.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/data/sprite.hpp"
#include "platform/services/platform_services.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "ui/menu/control_scheme_setting.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelSettings);

using T = LanguageManager::TypeLanguage;

void PanelSettings::FalgLanguage::Describe(Fields<FalgLanguage>& f) {
  f("key", &FalgLanguage::key);
  f("flag", &FalgLanguage::flag);
}

void PanelSettings::Describe(Fields<PanelSettings>& f) {
  f.Base<MenuSlidePanel>();
  f("m_list_flag_sprite", &PanelSettings::m_list_flag_sprite);
}

PanelSettings::PanelSettings() {
  m_time_move = 0.5f;
  m_start_position = {0.0f, 2000.0f, 0.0f};
  m_hide_position = {0.0f, -2000.0f, 0.0f};
}

// A saved 0 switches the toggle off and a positive number switches it on, without telling its
// listeners. With no toggle in the scene a missing key is still written, so later readers find a
// value.
void PanelSettings::RestoreToggle(Toggle* toggle, const char* key) {
  if (SavedState::HasKey(key)) {
    if (toggle) toggle->SetIsOnWithoutNotify(SavedState::GetInt(key) > 0);
  } else {
    SavedState::SetInt(key, 1);
    SavedState::Flush();
  }
}

void PanelSettings::OnCreate() {
  MenuSlidePanel::OnCreate();
  m_button_back.Reset(FindButton("Panel/ButtonBack"));
  if (Object* o = GetObject()->Find("Panel/ToggleSound")) m_toggle_sound.Reset(o->GetComponent<Toggle>());
  if (Object* o = GetObject()->Find("Panel/ToggleMusic")) m_toggle_music.Reset(o->GetComponent<Toggle>());
  m_button_language.Reset(FindButton("Panel/ButtonLanguage"));
  m_text_settings.Reset(FindText("Panel/TextSettings"));
  m_text_language.Reset(FindText("Panel/TextLanguage"));
  m_text_programming.Reset(FindText("Panel/Texts/TextProgramming"));
  m_text_credits.Reset(FindText("Panel/ButtonCredits/Text"));
  m_button_GDPR.Reset(FindButton("Panel/ButtonGDPR"));
  m_button_credit.Reset(FindButton("Panel/ButtonCredits"));
  m_text_version.Reset(FindText("Panel/TextVersion"));
  m_button_controls.Reset(FindButton("Panel/ButtonControls"));
  m_text_controls.Reset(FindText("Panel/ButtonControls/Text"));
  SetFocusRoles(nullptr, m_button_back.Get());
  if (m_button_back) m_button_back->OnClick().Add(this, &PanelSettings::Back);
  if (m_button_language) m_button_language->OnClick().Add(this, &PanelSettings::Language);

  RestoreToggle(m_toggle_music.Get(), Constants::MUSIC_ON);
  RestoreToggle(m_toggle_sound.Get(), Constants::SOUND_ON);
  // The volumes follow the toggles and not the saved numbers, so this has to come after both
  // RestoreToggle calls. A toggle the scene lacks counts as off and gives volume 0.
  if (SoundManager* sounds = SoundManager::Get()) {
    sounds->SoundVolume(m_toggle_sound && m_toggle_sound->IsOn() ? 1.0f : 0.0f);
    sounds->MusicVolume(m_toggle_music && m_toggle_music->IsOn() ? 1.0f : 0.0f);
  }
  // Only now, so restoring the toggles saves nothing.
  if (m_toggle_sound) m_toggle_sound->OnValueChanged().Add(this, &PanelSettings::ToggleSound);
  if (m_toggle_music) m_toggle_music->OnValueChanged().Add(this, &PanelSettings::ToggleMusic);

  if (m_button_GDPR) m_button_GDPR->OnClick().Add(this, [] { Messenger::Broadcast(GameEvents::PRIVACY_SHOW); });
  if (m_button_credit) m_button_credit->OnClick().Add(this, [this] { OnClickButtonCredit.Invoke(); });
  if (m_button_controls) m_button_controls->OnClick().Add(this, &PanelSettings::SwitchControls);
}

void PanelSettings::OnStart() {
  UpdateLanguage();
  if (m_text_version) m_text_version->SetText("V " + PlatformServices::Version());
}

// The whole list is walked, so with two entries for one language the last with a flag wins; with
// none the button keeps its picture. The flag is drawn by the Image on the language button's own
// object.
void PanelSettings::UpdateLanguage() {
  const SystemLanguage current = LanguageGame::Current();
  Image* flag_image = m_button_language ? m_button_language->GetObject()->GetComponent<Image>() : nullptr;
  for (const FalgLanguage& entry : m_list_flag_sprite) {
    if (entry.key == current && entry.flag && flag_image) flag_image->SetSprite(entry.flag);
  }
  LanguageManager::FillText(T::MENU, "4", m_text_language.Get());
  LanguageManager::FillText(T::MENU, "5", m_text_settings.Get());
  LanguageManager::FillText(T::MENU, "9", m_text_programming.Get());
  LanguageManager::FillText(T::MENU, "8", m_text_credits.Get());
  UpdateControlsText();
}

// Saving does not depend on SoundManager: without one the choice is still kept and only the volume
// step is skipped.
void PanelSettings::ToggleSound(bool value) {
  SavedState::SetInt(Constants::SOUND_ON, value ? 1 : 0);
  SavedState::Flush();
  if (SoundManager* sounds = SoundManager::Get()) sounds->SoundVolume(value ? 1.0f : 0.0f);
}

void PanelSettings::ToggleMusic(bool value) {
  SavedState::SetInt(Constants::MUSIC_ON, value ? 1 : 0);
  SavedState::Flush();
  if (SoundManager* sounds = SoundManager::Get()) sounds->MusicVolume(value ? 1.0f : 0.0f);
}

void PanelSettings::Back() {
  if (isActivePanel()) SlideOut();
  OnClickBack.Invoke();
}

void PanelSettings::Language() {
  // The callback may run long after this call, so it holds a Ref and tests it in case the panel is
  // gone by then. The texts are reloaded before UpdateLanguage, which fills the labels from them.
  OnClickLanguage.Invoke([self = Ref<PanelSettings>(this)] {
    if (LanguageManager* manager = LanguageManager::Get()) manager->ReloadForNewLanguage();
    if (self) self->UpdateLanguage();
  });
}

void PanelSettings::SwitchControls() {
  const bool desktop = Constants::DEVICE == Constants::Device::DESKTOP;
  // Anything but DESKTOP counts as touch here, so a press from such a state chooses DESKTOP. The
  // label is renewed after Choose because UpdateControlsText reads Constants::DEVICE for itself.
  ControlSchemeSetting::Choose(desktop ? Constants::Device::MOBILE : Constants::Device::DESKTOP);
  UpdateControlsText();
}

void PanelSettings::UpdateControlsText() {
  if (!m_text_controls) return;
  const bool desktop = Constants::DEVICE == Constants::Device::DESKTOP;
  m_text_controls->SetText(desktop ? "KEYBOARD" : "TOUCH");
  LanguageManager::FillText(T::MENU, desktop ? "21" : "22", m_text_controls.Get());
}

}  // namespace zr
