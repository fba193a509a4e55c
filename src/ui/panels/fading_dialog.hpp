#pragma once

#include "platform/core/messenger.hpp"
#include "ui/panels/abstract_panel.hpp"

namespace zr {

// A dialog that a bus event opens: it fades in as a whole while game time stands
// still, and its back button ("ImageFade/ButtonBack") fades it out again and brings
// back normal speed.
class FadingDialog : public AbstractPanel {
  ZR_CLASS(FadingDialog)
 public:
  void OnEnable() override;
  void OnDisable() override;

  bool isActivePanel() const override { return false; }
  void ShowPanel(Callback callback) override;
  // After the fade-out: the dialog off, `callback`, then normal speed.
  void HidePanel(Callback callback) override;

  static void Describe(Fields<FadingDialog>& f);

 protected:
  // The event that opens the dialog.
  virtual EventName<> ShowEvent() const = 0;
  // Finds the fading parts below "ImageFade" and hooks the back button.
  void FindDialogParts();
  // The back button: fades the dialog out and brings back normal speed.
  virtual void Back();

 private:
  void OnShowEvent() { ShowPanel(nullptr); }

  Ref<Button> m_button_back;
};

}  // namespace zr
