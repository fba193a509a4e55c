#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/input/key_bindings.hpp"
#include "ui/menu/menu_slide_panel.hpp"

namespace zr {

class Text;

// The settings' keys and comfort: each player's actions with their keys (press a row,
// then the new key; Escape or the controller's B cancels), reset to the defaults, the
// controller's layout, and screen shake, text size and rumble, applied at once and saved.
// Its rows are made when it is created, under "Panel".
class PanelKeyBindings : public MenuSlidePanel {
  ZR_CLASS(PanelKeyBindings)
 public:
  PanelKeyBindings();
  void OnCreate() override;
  void OnUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;

  // What a player sees: "SHOOT   Left Control" in that player's column.
  std::string RowText(int player, KeyBindings::Action action) const;
  bool IsWaitingForKey() const { return m_waiting.has_value(); }

  static void Describe(Fields<PanelKeyBindings>& f);

 private:
  struct Waiting {
    int player = 1;
    KeyBindings::Action action = KeyBindings::Action::Up;
    std::uint64_t since_frame = 0;
  };
  Button* AddButton(const std::string& name, Vector2 at, Vector2 size, const std::string& label);
  Text* AddText(const std::string& name, Object* parent, Vector2 at, Vector2 size, int font_size);
  void BeginRebind(int player, KeyBindings::Action action);
  void EndRebind();
  void Bind(Key key);
  void ResetKeys();
  void CycleShake();
  void CycleTextSize();
  void ToggleRumble();
  void Refresh();
  // Every label again, in the language now chosen.
  void Relabel();
  void SetStatus(std::string text);

  std::array<std::array<Ref<Text>, KeyBindings::kActions>, KeyBindings::kPlayers> m_rows;
  Ref<Text> m_shake;
  Ref<Text> m_text_size;
  Ref<Text> m_rumble;
  Ref<Text> m_status;
  Ref<Text> m_title;
  std::array<Ref<Text>, KeyBindings::kPlayers> m_players;
  Ref<Text> m_reset;
  Ref<Text> m_back;
  std::optional<Waiting> m_waiting;
};

}  // namespace zr
