#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The opening scene: caps the frame rate, starts the logo music and, when the logo
// animation calls go_to_main_menu at its end, counts one more game start and opens
// the menu.
class LogoScript : public Component {
  ZR_CLASS(LogoScript)
 public:
  static constexpr int kFrameRate = 60;
  static constexpr float kMusicFadeSpeed = 3.0f;

  void OnCreate() override;
  void OnStart() override;

  void go_to_main_menu();

  static void Describe(Fields<LogoScript>& f);

 private:
  std::string m_music;
  bool m_leaving = false;
};

}  // namespace zr
