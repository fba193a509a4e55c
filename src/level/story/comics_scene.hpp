#pragma once

#include <string>
#include <vector>

#include "localisation/language_manager.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Button;
class FadeImage;
class FrameComics;
class Text;

// A story comic: two pictures and captions typed letter by letter (whole UTF-8 code
// points). Each caption stays a while after it is typed, then the next one comes;
// "next" skips ahead at once. After the last caption the scene fades out and opens the
// loadout scene for the level the comic leads to; further presses do nothing.
class ComicsScene : public Component {
  ZR_CLASS(ComicsScene)
 public:
  static constexpr float kLetterSeconds = 0.05f;

  // What a step does to the pictures before its caption.
  enum class FrameAction { NONE, SHOW_FIRST, SWAP };
  struct Step {
    FrameAction action;
    float colldown;
  };

  void OnCreate() override;
  void OnStart() override;

  void NextFrame();
  int CurrFrame() const { return m_curr_frame; }
  const std::vector<std::string>& Captions() const { return m_list_text; }

  static void Describe(Fields<ComicsScene>& f);

 protected:
  // Per comic: its language section, its steps (one per caption) and the level the
  // loadout scene opens afterwards.
  virtual LanguageManager::TypeLanguage Section() const = 0;
  virtual const std::vector<Step>& Steps() const = 0;
  virtual const char* NextLevel() const = 0;

 private:
  Routine Updatetext(std::string text);
  Routine UpdateFrame(float time);
  void Leave();

  Ref<FadeImage> m_fade_image;
  std::string m_music;
  Ref<FrameComics> m_frame_1;
  Ref<FrameComics> m_frame_2;
  Ref<Text> m_text;
  Ref<Button> m_button_next;
  int m_curr_frame = 0;
  std::vector<std::string> m_list_text;
  float m_colldown = 0.0f;
};

}  // namespace zr
