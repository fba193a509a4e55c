/*
 * Treats the children that have a PanelWorld as pages numbered from 1 and opens them in answer to
 * their events. A page reports its own number and its neighbour is shown; level and back presses
 * are passed on to outside listeners.
 */
#include "ui/menu/panel_select_level.hpp"

#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "ui/menu/panel_world.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelSelectLevel);

void PanelSelectLevel::OnCreate() {
  for (Object* child : GetObject()->Children()) {
    PanelWorld* world = child->GetComponent<PanelWorld>();
    // Other children take no number, so the order of the worlds among the children decides their
    // numbering.
    if (!world) continue;
    m_worlds.emplace_back(world);
    child->SetActive(false);
    world->OnPrevWorld.Add(this, &PanelSelectLevel::PrevWorld);
    world->OnNextworld.Add(this, &PanelSelectLevel::NextWorld);
    world->OnHide.Add(this, &PanelSelectLevel::ToMenu);
    world->OnLoadLevel.Add(this, &PanelSelectLevel::LoadLevel);
  }
}

PanelWorld* PanelSelectLevel::World(int number) const {
  // With three worlds, 1 to 3 give index 0 to 2, while 0 and 4 give null, which ShowWorld ignores;
  // NextWorld relies on this at the last world.
  if (number < 1 || number > static_cast<int>(m_worlds.size())) return nullptr;
  return m_worlds[number - 1].Get();
}

void PanelSelectLevel::ShowWorld(int number) {
  PanelWorld* world = World(number);
  if (!world) return;
  world->GetObject()->SetActive(true);
  world->ShowPanel(nullptr);
}

void PanelSelectLevel::ShowPanel() { ShowWorld(1); }

void PanelSelectLevel::PrevWorld(int curr_world) {
  if (curr_world != 1) ShowWorld(curr_world - 1);
}

void PanelSelectLevel::NextWorld(int curr_world) { ShowWorld(curr_world + 1); }

void PanelSelectLevel::ToMenu(int /*curr_world*/) { OnClickBack.Invoke(); }

void PanelSelectLevel::LoadLevel(std::string level) { OnLoadLevel.Invoke(ScenePrefix() + level); }

bool PanelSelectLevel::isActivePanel() const {
  for (const Ref<PanelWorld>& world : m_worlds) {
    if (world && world->GetObject()->ActiveSelf()) return true;
  }
  return false;
}

// Hides the first active world and raises OnClickBack once; with none active, neither happens.
void PanelSelectLevel::HidePanel() {
  for (const Ref<PanelWorld>& world : m_worlds) {
    if (world && world->GetObject()->ActiveSelf()) {
      world->HidePanel(nullptr);
      OnClickBack.Invoke();
      return;
    }
  }
}

}  // namespace zr
