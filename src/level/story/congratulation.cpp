/*
 * Shows the closing screen and leads back to the Logo scene. OnCreate finds the widgets and hooks
 * up the button, then OnStart fades in, starts the music and replaces the texts for which the
 * table has an entry. The button runs ToLogo, which hands the music stop and the scene request to
 * the fade-out as one callback.
 */
#include "level/story/congratulation.hpp"

#include "audio/sound_manager.hpp"
#include "localisation/language_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/menu/scene_part.hpp"
#include "ui/panels/fade_image.hpp"
#include "ui/panels/scene_fade.hpp"

namespace zr {

ZR_REGISTER_CLASS(Congratulation);

void Congratulation::Describe(Fields<Congratulation>& f) { f("m_music", &Congratulation::m_music); }

void Congratulation::OnCreate() {
  Object& root = *GetObject();
  m_button_to_logo.Reset(ScenePart<Button>(root, "Canvas/ButtonToLogo", kClassName));
  m_text_title.Reset(ScenePart<Text>(root, "Canvas/Title", kClassName));
  m_text_button.Reset(ScenePart<Text>(root, "Canvas/ButtonToLogo/Text", kClassName));
  m_text.Reset(ScenePart<Text>(root, "Canvas/PanelText/Text", kClassName));
  m_text_good_luck.Reset(ScenePart<Text>(root, "Canvas/PanelText/TextGoodLuck", kClassName));
  m_fade_image.Reset(ScenePart<FadeImage>(root, "Canvas/Fade", kClassName));
  if (m_button_to_logo) {
    m_button_to_logo->OnClick().Add(this, &Congratulation::ToLogo);
    m_button_to_logo->SetFocusPrimary(true);
  }
}

void Congratulation::OnStart() {
  SceneFade::In(m_fade_image.Get());
  if (!m_music.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlayMusic(m_music, true);
  }
  // The menu loaded the table; without it the scene's own texts stay.
  LanguageManager* manager = LanguageManager::Get();
  if (!manager || !manager->Congratulation()) return;
  using T = LanguageManager::TypeLanguage;
  // A key missing from the table leaves its widget's text as it was, since FillText skips empty
  // values.
  LanguageManager::FillText(T::CONGRATULATION, "1", m_text.Get());
  LanguageManager::FillText(T::CONGRATULATION, "2", m_text_good_luck.Get());
  LanguageManager::FillText(T::CONGRATULATION, "3", m_text_title.Get());
  LanguageManager::FillText(T::CONGRATULATION, "4", m_text_button.Get());
}

void Congratulation::ToLogo() {
  // Further presses during the fade-out stop here; without the flag each would start another fade
  // and another scene request.
  if (m_leaving) return;
  m_leaving = true;
  // The music name is copied so that the callback does not depend on this component. An empty name
  // means OnStart played nothing, so there is nothing to stop.
  auto go = [music = m_music] {
    if (!music.empty()) {
      if (SoundManager* sounds = SoundManager::Get()) sounds->StopMusic(music);
    }
    Engine::Current().RequestSceneLoad("Logo");
  };
  SceneFade::Out(m_fade_image.Get(), go);
}

}  // namespace zr
