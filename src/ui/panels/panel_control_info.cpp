/*
 * Fills a fading help dialog with its title and key lists and names the bus event that opens it;
 * showing, hiding and the back button come from FadingDialog.
 */
#include "ui/panels/panel_control_info.hpp"

#include "foundations/game_events.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelControlInfo);

void PanelControlInfo::OnCreate() {
  FindDialogParts();
  if (Text* title = FindText("ImageFade/TextControl")) title->SetText(LevelUiText("25", "CONTROL"));
  if (Text* help = FindText("ImageFade/Text")) {
    // Two separate table entries, each with its own default, joined by a blank line.
    help->SetText(LevelUiText("26", kDefaultHelp) + "\n\n" + LevelUiText("200", kControllerHelp));
  }
}

EventName<> PanelControlInfo::ShowEvent() const { return GameEvents::CONTROL_INFO_SHOW; }

void PanelControlInfo::Describe(Fields<PanelControlInfo>& f) { f.Base<FadingDialog>(); }

}  // namespace zr
