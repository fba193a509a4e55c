#pragma once

#include <string>
#include <string_view>

#include "platform/core/singleton.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// The run-wide record of the level scene the loadout scene opens when the player goes
// on. The menu, the comics and a won level write it; it outlives every scene.
class NextLoadScene : public Singleton<NextLoadScene> {
  ZR_CLASS(NextLoadScene)
 public:
  static constexpr const char* kFirstLevel = "level_1";

  // The record of the run, made on first use; none while the game quits.
  static NextLoadScene* Get() { return Instance(); }

  const std::string& NextScene() const { return m_next_scene; }
  void SetNextScene(std::string_view scene) { m_next_scene = std::string(scene); }

  static void Describe(Fields<NextLoadScene>& f);

 private:
  std::string m_next_scene = kFirstLevel;
};

}  // namespace zr
