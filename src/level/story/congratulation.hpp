#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Button;
class FadeImage;
class Text;

// The end of the campaign: a title, a thank-you text and a button back to the logo,
// all from the Congratulation table when the menu loaded it.
class Congratulation : public Component {
  ZR_CLASS(Congratulation)
 public:
  void OnCreate() override;
  void OnStart() override;

  static void Describe(Fields<Congratulation>& f);

 private:
  void ToLogo();

  Ref<Button> m_button_to_logo;
  Ref<Text> m_text_title;
  Ref<Text> m_text_button;
  Ref<Text> m_text;
  Ref<Text> m_text_good_luck;
  Ref<FadeImage> m_fade_image;
  std::string m_music;
  bool m_leaving = false;
};

}  // namespace zr
