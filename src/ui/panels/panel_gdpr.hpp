#pragma once

#include "ui/panels/abstract_panel.hpp"

namespace zr {

// The game's own consent dialog about personalised adverts: the answer is stored once
// ("result_gdpr" = 1, and "result_gdpr_sdk" = 1 for declined, 0 for accepted) and the
// advert networks get it from the next start of the advert manager. Slides and fades
// run on game time. The privacy button opens the game's own privacy text ("PrivacyShow").
class PanelGDPR : public AbstractPanel {
  ZR_CLASS(PanelGDPR)
 public:
  PanelGDPR();
  void OnCreate() override;
  // With `m_ask_until_answered` the dialog opens by itself until the user has answered.
  void OnStart() override;

  bool isActivePanel() const override { return IsPanelOn(); }
  using AbstractPanel::ShowPanel;
  void ShowPanel() { ShowPanel(nullptr); }
  void ShowPanel(Callback callback) override;
  void HidePanel() { HidePanel(nullptr); }
  void HidePanel(Callback callback) override;

  static void Describe(Fields<PanelGDPR>& f);

 protected:
  float FrameTime() const override;

 private:
  void Privacy();
  void Answer(int declined);
  void No() { Answer(1); }
  void Yes() { Answer(0); }

  bool m_ask_until_answered = false;
};

}  // namespace zr
