/*
 * Builds a page of level buttons from the scene and opens those the player's progress allows.
 * OnCreate reads a level number from each button's object name and connects the clicks; a press
 * first invokes the matching event, with the level or the world number, and then hides the page.
 * ShowPanel brings the buttons up to date before the slide begins. Derived pages can change the
 * cap, the progress and the title through virtual methods.
 */
#include "ui/menu/panel_world.hpp"

#include <algorithm>

#include "foundations/saved_game.hpp"
#include "localisation/language_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "services/ads_manager.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelWorld);

void PanelWorld::Describe(Fields<PanelWorld>& f) {
  f.Base<MenuSlidePanel>();
  f("m_curr_world", &PanelWorld::m_curr_world);
}

PanelWorld::PanelWorld() {
  m_time_move = 0.5f;
  m_start_position = {8000.0f, 0.0f, 0.0f};
  m_hide_position = {-8000.0f, 0.0f, 0.0f};
}

// "Level_12" gives 1, then 1 * 10 + 2 = 12. Digits from anywhere in the name join, so "W2_L3"
// would give 23. The cap at 1000000 after every digit keeps the next multiplication inside int.
int PanelWorld::LevelOfName(const std::string& name) {
  int level = 0;
  for (char c : name) {
    if (c >= '0' && c <= '9') level = std::min(level * 10 + (c - '0'), 1000000);
  }
  return level;
}

void PanelWorld::OnCreate() {
  // The world's own object is the moving panel.
  m_panel.Reset(GetObject());
  m_rest_position = {};
  if (Object* list = GetObject()->Find("PanelLevelButtons")) {
    for (Object* child : list->Children()) {
      Button* button = child->GetComponent<Button>();
      if (!button) continue;
      const int level = LevelOfName(child->Name());
      if (level == 0) Log::Warning("PanelWorld: level button '" + child->Name() + "' carries no level number");
      m_buttons.push_back({level, Ref<Button>(button)});
      button->OnClick().Add(this, [this, level] {
        OnLoadLevel.Invoke(std::to_string(level));
        HidePanel(nullptr);
      });
    }
  }
  if (Object* exit = GetObject()->Find("ButtonExit")) {
    if (Button* button = exit->GetComponent<Button>()) {
      button->SetFocusBack(true);
      button->OnClick().Add(this, [this] {
        OnHide.Invoke(m_curr_world);
        HidePanel(nullptr);
      });
    }
  }
  if (Object* prev = GetObject()->Find("ButtonPrev")) {
    if (Button* button = prev->GetComponent<Button>())
      button->OnClick().Add(this, [this] {
        OnPrevWorld.Invoke(m_curr_world);
        HidePanel(nullptr);
      });
  }
  if (Object* next = GetObject()->Find("ButtonNext")) {
    if (Button* button = next->GetComponent<Button>())
      button->OnClick().Add(this, [this] {
        OnNextworld.Invoke(m_curr_world);
        HidePanel(nullptr);
      });
    next->SetActive(false);
  }
  m_text_world.Reset(FindText("TextWorld"));
}

int PanelWorld::Progress() const { return SavedGame::ProgressLevel(); }

void PanelWorld::OnEnable() {
  if (!ShowsWorldTitle()) return;
  const std::string title = LanguageManager::Text(LanguageManager::TypeLanguage::MENU, "14", "");
  // An empty title leaves the text as it was.
  if (m_text_world && !title.empty()) m_text_world->SetText(title + " " + std::to_string(m_curr_world));
}

void PanelWorld::ShowPanel(Callback /*callback*/) {
  ADS_manager::Instance();
  ButtonUpdate();
  SlideIn();
}

void PanelWorld::HidePanel(Callback /*callback*/) {
  StopAllRoutines();
  SlideOut();
}

void PanelWorld::ButtonUpdate() {
  // Progress beyond the page is cut to its last level: 14 with a cap of 10 becomes 10, so on a
  // page of ten all buttons open and button 10 takes the focus. Uncut, no button would equal 14
  // and none would be marked primary.
  const int progress = std::min(Progress(), MaxLevel());
  for (const BtnInfo& info : m_buttons) {
    if (!info.button) continue;
    const bool open = info.level <= progress;
    info.button->SetInteractable(open);
    info.button->GetObject()->SetActive(open);
    // Keys and controllers start on the furthest level reached: the campaign goes on there.
    info.button->SetFocusPrimary(info.level == progress);
  }
}

}  // namespace zr
