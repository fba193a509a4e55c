#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// A scene's music: starts its looping track before the first frame, or stops the
// current track when music is switched off in the settings. A track already playing
// carries on without a restart.
class MusicInScene : public Component {
  ZR_CLASS(MusicInScene)
 public:
  static void Describe(Fields<MusicInScene>& f);

  void OnCreate() override;
  void OnStart() override;
  void PlayeMusic();

 private:
  std::string m_music;
  bool m_is_music = true;
};

}  // namespace zr
