/*
 * Builds a settings panel in code: a row for each player's action, three comfort switches, a
 * status line, and reset and back buttons. A click on a row starts a wait held in m_waiting,
 * OnUpdate looks for the next key, and Bind stores it, or Escape cancels. While m_waiting is set
 * the interface focus is paused, so every way out goes through EndRebind. Changes are saved at
 * once, and Refresh then rewrites the rows and switches from the live bindings and saved settings.
 */
#include "ui/menu/panel_key_bindings.hpp"

#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "localisation/language_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/input/input_module.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_module.hpp"
#include "ui/panels/panel_control_info.hpp"

namespace zr {
namespace {

using Action = KeyBindings::Action;
using T = LanguageManager::TypeLanguage;

// Text key and fallback for each action, indexed by the Action value, so the order has to follow
// that enum. Index 4, for example, gives "208" and "SHOOT".
constexpr const char* kActionTexts[][2] = {
    {"204", "WALK UP"}, {"205", "WALK DOWN"},   {"206", "WALK LEFT"},    {"207", "WALK RIGHT"},
    {"208", "SHOOT"},   {"209", "NEXT WEAPON"}, {"210", "SUPER WEAPON"}, {"211", "USE"},
};
// A height of 46 with a step of 50 leaves a gap of 4 between rows.
constexpr float kRowHeight = 46.0f;
constexpr float kRowStep = 50.0f;
constexpr float kFirstRowY = 222.0f;
constexpr float kColumnX = 290.0f;

std::string MenuText(const char* key, const char* def) { return LanguageManager::Text(T::MENU, key, def); }

std::string ActionText(Action action) {
  const auto* t = kActionTexts[static_cast<int>(action)];
  return MenuText(t[0], t[1]);
}

// "{0}", "{1}" … in a table text replaced by the arguments.
std::string Fill(std::string text, std::initializer_list<std::string> args) {
  // The counter gives each argument its mark, and only the first occurrence is replaced; a
  // translation that lacks a mark simply goes without that argument. "{0} now does {1}" with "F"
  // and "USE" becomes "F now does USE".
  int i = 0;
  for (const std::string& a : args) {
    const std::string mark = "{" + std::to_string(i++) + "}";
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), a);
  }
  return text;
}

InputModule& Input() { return Engine::Current().Module<InputModule>(); }

}  // namespace

ZR_REGISTER_CLASS(PanelKeyBindings);

void PanelKeyBindings::Describe(Fields<PanelKeyBindings>& f) { f.Base<MenuSlidePanel>(); }

PanelKeyBindings::PanelKeyBindings() {
  m_time_move = 0.5f;
  m_start_position = {0.0f, 2000.0f, 0.0f};
  m_hide_position = {0.0f, -2000.0f, 0.0f};
}

Text* PanelKeyBindings::AddText(const std::string& name, Object* parent, Vector2 at, Vector2 size, int font_size) {
  Object* o = Engine::Current().CreateObject(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  o->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
  auto* text = o->AddComponent<Text>();
  text->SetFontSize(font_size);
  // Best fit shrinks a long translation from font_size down to 10 at the least, and never enlarges
  // it.
  text->SetMaxSize(font_size);
  text->SetMinSize(10);
  text->SetBestFit(true);
  text->SetAlignment(Text::Alignment::MiddleCenter);
  // The text lies over its button, so it must not catch the clicks meant for it.
  text->SetRaycastTarget(false);
  text->SetColor(Color::White());
  return text;
}

Button* PanelKeyBindings::AddButton(const std::string& name, Vector2 at, Vector2 size, const std::string& label) {
  Object* o = Engine::Current().CreateObject(name, m_panel.Get());
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  o->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
  o->AddComponent<Image>()->SetColor({0.17f, 0.2f, 0.26f, 1.0f});
  auto* button = o->AddComponent<Button>();
  // The label is inset by 8 at each side and 4 above and below: a 540 by 46 row gets a 524 by 38
  // text. OnCreate finds it again by the name "Text".
  AddText("Text", o, {0.0f, 0.0f}, size - Vector2{16.0f, 8.0f}, 26)->SetText(label);
  return button;
}

void PanelKeyBindings::OnCreate() {
  MenuSlidePanel::OnCreate();
  // With no "Panel" nothing is built and the text references stay empty; the methods that write to
  // them check for that.
  if (!m_panel) {
    Log::Warning("PanelKeyBindings: no \"Panel\" below " + GetObject()->Name());
    return;
  }
  Object* panel = m_panel.Get();
  Text* title = AddText("TextTitle", panel, {0.0f, 305.0f}, {1000.0f, 56.0f}, 40);
  title->SetColor({1.0f, 0.62f, 0.11f, 1.0f});
  m_title.Reset(title);
  // Players count from 1 in the bindings but from 0 in the arrays, hence the p - 1 below.
  for (int p = 1; p <= KeyBindings::kPlayers; ++p) {
    const float x = p == 1 ? -kColumnX : kColumnX;
    m_players[static_cast<std::size_t>(p - 1)].Reset(
        AddText("TextPlayer" + std::to_string(p), panel, {x, 264.0f}, {540.0f, 40.0f}, 28));
    for (int a = 0; a < KeyBindings::kActions; ++a) {
      const auto action = static_cast<Action>(a);
      const std::string name = "Key_" + std::to_string(p) + "_" + std::string(KeyBindings::ActionName(action));
      // Rows go downwards from kFirstRowY: row 0 sits at 222, row 3 at 222 - 3 * 50 = 72.
      Button* row = AddButton(name, {x, kFirstRowY - kRowStep * static_cast<float>(a)}, {540.0f, kRowHeight}, "");
      // Player and action are captured by value, since the loop has moved on by the time of a
      // click.
      row->OnClick().Add(this, [this, p, action] { BeginRebind(p, action); });
      if (p == 1 && a == 0) row->SetFocusPrimary(true);
      m_rows[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(a)].Reset(
          row->GetObject()->Find("Text")->GetComponent<Text>());
    }
  }
  // Everything below the rows hangs on this height, so it moves when actions are added. Eight
  // actions give 222 - 400 - 12 = -190, which puts the status line at -256 and the lower buttons
  // at -328.
  const float comfort_y = kFirstRowY - kRowStep * KeyBindings::kActions - 12.0f;
  auto comfort = [&](const char* name, float x, void (PanelKeyBindings::*action)(), Ref<Text>& label) {
    Button* b = AddButton(name, {x, comfort_y}, {360.0f, 52.0f}, "");
    // The method pointer is copied into the handler, which outlives this helper and its
    // parameters.
    b->OnClick().Add(this, [this, action] { (this->*action)(); });
    label.Reset(b->GetObject()->Find("Text")->GetComponent<Text>());
  };
  comfort("ButtonShake", -380.0f, &PanelKeyBindings::CycleShake, m_shake);
  comfort("ButtonTextSize", 0.0f, &PanelKeyBindings::CycleTextSize, m_text_size);
  comfort("ButtonRumble", 380.0f, &PanelKeyBindings::ToggleRumble, m_rumble);
  m_status.Reset(AddText("TextStatus", panel, {0.0f, comfort_y - 66.0f}, {1100.0f, 68.0f}, 20));
  Button* reset = AddButton("ButtonReset", {-200.0f, comfort_y - 138.0f}, {300.0f, 56.0f}, "");
  reset->OnClick().Add(this, &PanelKeyBindings::ResetKeys);
  m_reset.Reset(reset->GetObject()->Find("Text")->GetComponent<Text>());
  Button* back = AddButton("ButtonBack", {200.0f, comfort_y - 138.0f}, {300.0f, 56.0f}, "");
  m_back.Reset(back->GetObject()->Find("Text")->GetComponent<Text>());
  back->GetObject()->GetComponent<Image>()->SetColor({0.9f, 0.3f, 0.32f, 1.0f});
  back->SetFocusBack(true);
  back->OnClick().Add(this, [this] {
    // Does nothing while a row waits for a key, so a press during the wait cannot close the panel.
    if (!m_waiting && isActivePanel()) HidePanel(nullptr);
  });
  // The buttons were made with empty labels; this gives them their first texts.
  Relabel();
}

void PanelKeyBindings::OnEnable() {
  Messenger::AddListener(GameEvents::LANGUAGE_CHANGED, this, &PanelKeyBindings::Relabel);
}

void PanelKeyBindings::OnDisable() {
  Messenger::RemoveListener(GameEvents::LANGUAGE_CHANGED, this, &PanelKeyBindings::Relabel);
}

void PanelKeyBindings::Relabel() {
  if (Text* t = m_title.Get()) t->SetText(MenuText("201", "CONTROLS AND COMFORT"));
  if (Text* t = m_players[0].Get()) t->SetText(MenuText("202", "PLAYER 1"));
  if (Text* t = m_players[1].Get()) t->SetText(MenuText("203", "PLAYER 2"));
  if (Text* t = m_reset.Get()) t->SetText(MenuText("220", "RESET KEYS"));
  if (Text* t = m_back.Get()) t->SetText(MenuText("221", "BACK"));
  Refresh();
  // During a wait the line holds the prompt for the new key, which a language change must not
  // wipe.
  if (!m_waiting) SetStatus("");
}

void PanelKeyBindings::ShowPanel(Callback /*callback*/) {
  // Drops a wait left from before, so the panel opens with the focus running.
  EndRebind();
  SetStatus("");
  Refresh();
  SlideIn();
}

void PanelKeyBindings::HidePanel(Callback /*callback*/) {
  // Closing during a wait would otherwise leave the focus paused for the other panels.
  EndRebind();
  SlideOut();
}

std::string PanelKeyBindings::RowText(int player, Action action) const {
  // An action can be without a key, after another action took it, and then shows "(none)".
  const auto key = Input().Bindings().KeyOf(player, action);
  return ActionText(action) + "    " + (key ? std::string(KeyName(*key)) : MenuText("225", "(none)"));
}

void PanelKeyBindings::Refresh() {
  for (int p = 1; p <= KeyBindings::kPlayers; ++p) {
    for (int a = 0; a < KeyBindings::kActions; ++a) {
      Text* row = m_rows[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(a)].Get();
      if (row) row->SetText(RowText(p, static_cast<Action>(a)));
    }
  }
  const char* shakes[][2] = {{"213", "ON"}, {"214", "REDUCED"}, {"215", "OFF"}};
  // The saved value is used as an index and has to be 0, 1 or 2, the range CycleShake keeps to.
  const auto* shake = shakes[SavedGame::ScreenShake()];
  if (Text* t = m_shake.Get()) t->SetText(MenuText("212", "SCREEN SHAKE") + ": " + MenuText(shake[0], shake[1]));
  if (Text* t = m_text_size.Get()) {
    t->SetText(MenuText("216", "TEXT SIZE") + ": " +
               (SavedGame::TextSize() == 1 ? MenuText("218", "LARGE") : MenuText("217", "NORMAL")));
  }
  if (Text* t = m_rumble.Get()) {
    t->SetText(MenuText("219", "RUMBLE") + ": " +
               (SavedGame::IsRumbleOn() ? MenuText("213", "ON") : MenuText("215", "OFF")));
  }
}

void PanelKeyBindings::SetStatus(std::string text) {
  Text* status = m_status.Get();
  if (!status) return;
  // With nothing to say the line shows the controller's layout.
  status->SetText(text.empty() ? LanguageManager::Text(T::LEVEL_UI, "200", PanelControlInfo::kControllerHelp)
                               : std::move(text));
}

void PanelKeyBindings::BeginRebind(int player, Action action) {
  // A second row clicked during a wait is ignored; the first one stays the target.
  if (m_waiting) return;
  m_waiting = Waiting{player, action, Time::FrameCount()};
  // The next key press is an answer, so it should not move the focus or press a button as well.
  Engine::Current().Module<UiModule>().SetFocusPaused(true);
  SetStatus(Fill(MenuText("222", "Press a key for {0} (Escape: cancel)"), {ActionText(action)}));
}

void PanelKeyBindings::EndRebind() {
  if (!m_waiting) return;
  m_waiting.reset();
  Engine::Current().Module<UiModule>().SetFocusPaused(false);
}

void PanelKeyBindings::OnUpdate() {
  // The key that pressed the row is not the new key: listen from the next frame on.
  if (!m_waiting || Time::FrameCount() <= m_waiting->since_frame) return;
  InputModule& input = Input();
  // Tested before the key search, so Escape always cancels and cannot be bound here.
  if (input.WentDown(Key::Escape) || input.PadButtonDown("b")) {
    EndRebind();
    SetStatus("");
    return;
  }
  // Keys are tried in enum order and the first match ends the search, so of two pressed in the
  // same frame the lower value wins.
  for (int k = 0; k < kKeyCount; ++k) {
    const auto key = static_cast<Key>(k);
    // Only a key someone pressed on the keyboard (or the timeline), not a controller's.
    if (input.WentDown(key) && (input.KeyHolders(key) & (InputModule::kDevice | InputModule::kScript))) {
      Bind(key);
      return;
    }
  }
}

void PanelKeyBindings::Bind(Key key) {
  // Copied first, because EndRebind empties m_waiting.
  const Waiting w = *m_waiting;
  EndRebind();
  // The change is made on a copy, which then replaces the live bindings and is saved.
  KeyBindings bindings = Input().Bindings();
  // Gives the action that lost the key, if there was one. If F was USE and is now picked for
  // SHOOT, the result is USE, its row turns to "(none)" and the status names both actions.
  const auto freed = bindings.Rebind(w.player, w.action, key);
  Input().SetBindings(bindings);
  bindings.Save();
  // Has to follow SetBindings, since RowText reads the keys from the input module.
  Refresh();
  if (freed) {
    SetStatus(Fill(MenuText("223", "{0} now does {1}; {2} has no key now"),
                   {std::string(KeyName(key)), ActionText(w.action), ActionText(*freed)}));
  } else {
    SetStatus("");
  }
}

void PanelKeyBindings::ResetKeys() {
  // A wait still running would bind the next key pressed over the fresh defaults.
  EndRebind();
  // A newly made KeyBindings holds the default keys, for both players.
  KeyBindings bindings;
  Input().SetBindings(bindings);
  bindings.Save();
  Refresh();
  SetStatus(MenuText("224", "Keys reset to the defaults"));
}

void PanelKeyBindings::CycleShake() {
  // Goes 0, 1, 2 and back to 0, shown as ON, REDUCED and OFF.
  SavedGame::SetScreenShake((SavedGame::ScreenShake() + 1) % 3);
  SavedState::Flush();
  Refresh();
}

void PanelKeyBindings::CycleTextSize() {
  // Alternates between 0, shown as NORMAL, and 1, shown as LARGE.
  SavedGame::SetTextSize((SavedGame::TextSize() + 1) % 2);
  SavedState::Flush();
  // The scale is set on the Text class, not on one text, and is read back from the size saved just
  // above.
  Text::SetSizeScale(SavedGame::TextScale());
  Refresh();
}

void PanelKeyBindings::ToggleRumble() {
  SavedGame::SetRumbleOn(!SavedGame::IsRumbleOn());
  SavedState::Flush();
  Refresh();
}

}  // namespace zr
