#pragma once

#include <array>
#include <functional>

#include "foundations/constants.hpp"
#include "ui/panels/abstract_panel.hpp"

namespace zr {

class Sprite;

// Which of the three slots gets the weapon on display: the slots show what they hold,
// and a tap runs the shop's callback with the slot's number once.
class PanelSelectWeapon : public AbstractPanel {
  ZR_CLASS(PanelSelectWeapon)
 public:
  using SlotCallback = std::function<void(int)>;

  PanelSelectWeapon();
  void OnCreate() override;

  bool isActivePanel() const override { return IsPanelOn(); }
  void ShowPanel(Sprite* s1, Sprite* s2, Sprite* s3, SlotCallback callback);
  void ShowPanel(Callback callback) override;
  void HidePanel(Callback callback) override;

  static void Describe(Fields<PanelSelectWeapon>& f);

 private:
  void Slot(int number);

  Ref<Button> m_button_back;
  std::array<Ref<Button>, Constants::MAX_WEAPONS> m_button_slot;
  std::array<Ref<Image>, Constants::MAX_WEAPONS> m_image_slot;
  SlotCallback m_callback;
};

}  // namespace zr
