#pragma once

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class PanelWorld;

// The level selection: its children are the worlds (pages of level buttons); it turns
// their presses into menu events.
class PanelSelectLevel : public Component {
  ZR_CLASS(PanelSelectLevel)
 public:
  MulticastEvent<> OnClickBack;
  // The level's scene name ("level_7").
  MulticastEvent<std::string> OnLoadLevel;

  void OnCreate() override;

  void ShowPanel();
  void HidePanel();
  bool isActivePanel() const;
  void PrevWorld(int curr_world);
  void NextWorld(int curr_world);
  void ToMenu(int curr_world);
  void LoadLevel(std::string level);
  PanelWorld* World(int number) const;

  static void Describe(Fields<PanelSelectLevel>&) {}

 protected:
  // What a level number becomes as a scene name.
  virtual const char* ScenePrefix() const { return "level_"; }

 private:
  void ShowWorld(int number);

  std::vector<Ref<PanelWorld>> m_worlds;
};

}  // namespace zr
