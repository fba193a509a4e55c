/*
 * Opens a dialog on a bus event and closes it from its back button. A derived class names the
 * event and calls FindDialogParts when it is created; showing stops game time, and hiding restores
 * it after the fade-out.
 */
#include "ui/panels/fading_dialog.hpp"

#include <utility>

#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"

namespace zr {

ZR_DEFINE_CLASS(FadingDialog);

void FadingDialog::FindDialogParts() {
  FindPanelParts("ImageFade");
  m_button_back.Reset(FindButton("ImageFade/ButtonBack"));
  if (m_button_back) m_button_back->OnClick().Add(this, &FadingDialog::Back);
  SetFocusRoles(nullptr, m_button_back.Get());
}

void FadingDialog::OnEnable() { Messenger::AddListener(ShowEvent(), this, &FadingDialog::OnShowEvent); }

void FadingDialog::OnDisable() { Messenger::RemoveListener(ShowEvent(), this, &FadingDialog::OnShowEvent); }

void FadingDialog::ShowPanel(Callback /*callback*/) {
  Time::SetTimeScale(0.0f);
  GroupShow();
}

void FadingDialog::HidePanel(Callback callback) { GroupHide(ThenNormalSpeed(std::move(callback))); }

// Only the first press of a showing starts the fade-out.
void FadingDialog::Back() {
  if (TakeConfirmation()) HidePanel(nullptr);
}

void FadingDialog::Describe(Fields<FadingDialog>& f) { f.Base<AbstractPanel>(); }

}  // namespace zr
