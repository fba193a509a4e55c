/*
 * Registers the button and runs its click listeners only while it is interactable.
 */
#include "platform/ui/button.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(Button);

void Button::Describe(Fields<Button>& f) { f.Base<Selectable>(); }

void Button::Click() {
  if (IsInteractable()) m_on_click.Invoke();
}

}  // namespace zr
