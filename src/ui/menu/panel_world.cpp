#include "ui/menu/panel_world.hpp"

#include <algorithm>

#include "foundations/saved_game.hpp"
#include "localisation/language_manager.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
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
      const Image* image = child->GetComponent<Image>();
      m_buttons.push_back({level, Ref<Button>(button), image ? image->GetColor() : Color{1.0f, 1.0f, 1.0f, 1.0f}});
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
  // Every level of the game shows, so a player sees how much is ahead; the ones not
  // reached yet are dimmed, carry their lock and do nothing when pressed.
  const int progress = std::min(Progress(), MaxLevel());
  for (const BtnInfo& info : m_buttons) {
    Button* button = info.button.Get();
    if (!button) continue;
    const bool exists = info.level <= MaxLevel();
    const bool open = info.level <= progress;
    button->SetInteractable(open);
    button->GetObject()->SetActive(exists);
    if (Image* image = button->GetObject()->GetComponent<Image>()) {
      const float shade = open ? 1.0f : kLockedShade;
      image->SetColor({info.color.r * shade, info.color.g * shade, info.color.b * shade, info.color.a});
    }
    if (Object* lock = button->GetObject()->Find("Lock")) lock->SetActive(exists && !open);
    // Keys and controllers start on the furthest level reached: the campaign goes on there.
    button->SetFocusPrimary(info.level == progress);
  }
}

}  // namespace zr
