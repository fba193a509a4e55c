/*
 * Plays a captioned comic as a chain of routines. The fade-in callback waits a second and calls
 * NextFrame, which applies the step's picture change and starts typing its caption; the finished
 * caption waits its step's time and calls NextFrame again. The button enters the same chain at
 * NextFrame, which stops the routines already running before it goes on. m_curr_frame is the index
 * of the next step to show, so the caption on screen belongs to the one before it.
 */
#include "level/story/comics_scene.hpp"

#include "audio/sound_manager.hpp"
#include "level/story/frame_comics.hpp"
#include "localisation/utf8_text.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "shared/progress/next_load_scene.hpp"
#include "ui/menu/scene_part.hpp"
#include "ui/panels/fade_image.hpp"
#include "ui/panels/scene_fade.hpp"

namespace zr {

ZR_DEFINE_CLASS(ComicsScene);

void ComicsScene::Describe(Fields<ComicsScene>& f) {
  f("m_music", &ComicsScene::m_music);
  f("m_curr_frame", &ComicsScene::m_curr_frame, DumpOnly);
  f.Method("NextFrame", &ComicsScene::NextFrame);
}

void ComicsScene::OnCreate() {
  Object& root = *GetObject();
  m_fade_image.Reset(ScenePart<FadeImage>(root, "Canvas/Fade", Class().name));
  m_frame_1.Reset(ScenePart<FrameComics>(root, "Canvas/PanelComics/Frame_1", Class().name));
  m_frame_2.Reset(ScenePart<FrameComics>(root, "Canvas/PanelComics/Frame_2", Class().name));
  m_text.Reset(ScenePart<Text>(root, "Canvas/TextMessage", Class().name));
  m_button_next.Reset(ScenePart<Button>(root, "Canvas/ButtonNext", Class().name));
  if (m_button_next) m_button_next->SetFocusPrimary(true);

  if (LanguageManager* manager = LanguageManager::Get()) manager->Load(Section());
  m_list_text.clear();
  // Table keys count from 1 and the list from 0: eleven steps read keys "1" to "11" into indexes 0
  // to 10. A missing key still adds an empty caption, so one index fits both Steps() and
  // m_list_text.
  for (std::size_t i = 1; i <= Steps().size(); ++i) {
    m_list_text.push_back(LanguageManager::Text(Section(), std::to_string(i), ""));
  }
}

void ComicsScene::OnStart() {
  SceneFade::In(m_fade_image.Get(), [self = Ref<ComicsScene>(this)] {
    if (self) self->StartRoutine(self->UpdateFrame(1.0f));
  });
  if (!m_music.empty()) {
    if (SoundManager* sounds = SoundManager::Get()) sounds->PlayMusic(m_music, true);
  }
  m_curr_frame = 0;
  if (m_button_next) m_button_next->OnClick().Add(this, &ComicsScene::NextFrame);
}

void ComicsScene::NextFrame() {
  const int steps = static_cast<int>(Steps().size());
  // With seven steps, values 0 to 6 show captions, 7 leaves and becomes 8, and 8 returns here, so
  // Leave runs once.
  if (m_curr_frame > steps) return;
  if (m_text) m_text->SetText("");
  StopAllRoutines();
  if (m_curr_frame == steps) {
    ++m_curr_frame;
    Leave();
    return;
  }
  const Step& step = Steps()[m_curr_frame];
  switch (step.action) {
    case FrameAction::NONE: break;
    case FrameAction::SHOW_FIRST:
      if (m_frame_1) m_frame_1->Show();
      break;
    case FrameAction::SWAP:
      if (m_frame_1) m_frame_1->Hide();
      if (m_frame_2) m_frame_2->Show();
      break;
  }
  m_colldown = step.colldown;
  const std::string caption = m_list_text[m_curr_frame];
  ++m_curr_frame;
  StartRoutine(Updatetext(caption));
}

// The text is taken by value because the routine goes on after NextFrame's local caption is gone.
// An empty caption skips the loop and goes straight to the wait.
Routine ComicsScene::Updatetext(std::string text) {
  if (m_text) m_text->SetText("");
  for (std::size_t end = 0; end < text.size();) {
    end = Utf8Text::NextBoundary(text, end);
    if (m_text) m_text->SetText(text.substr(0, end));
    co_await Wait(kLetterSeconds);
  }
  StartRoutine(UpdateFrame(m_colldown));
}

Routine ComicsScene::UpdateFrame(float time) {
  co_await Wait(time);
  NextFrame();
}

void ComicsScene::Leave() {
  // The level name is copied into the callback, which therefore needs nothing from this component
  // when it runs.
  auto go = [level = std::string(NextLevel())] {
    if (NextLoadScene* next = NextLoadScene::Get()) next->SetNextScene(level);
    Engine::Current().RequestSceneLoad("SelectCharacter");
  };
  SceneFade::Out(m_fade_image.Get(), go);
}

}  // namespace zr
