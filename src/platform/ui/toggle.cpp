/*
 * Sends clicks and assignments through SetIsOn, which ignores an unchanged value and otherwise
 * updates the flag and the check mark before it notifies, so listeners already see the new state.
 */
#include "platform/ui/toggle.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(Toggle);

void Toggle::Describe(Fields<Toggle>& f) {
  f.Base<Selectable>();
  f("m_is_on", &Toggle::m_is_on);
  f("m_checkmark", &Toggle::m_checkmark);
}

void Toggle::SetIsOn(bool on) {
  if (on == m_is_on) return;
  SetIsOnWithoutNotify(on);
  m_on_value_changed.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  m_is_on = on;
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (Object* mark = m_checkmark.Get(); mark && mark->ActiveSelf() != m_is_on) mark->SetActive(m_is_on);
}

void Toggle::OnPointerClick() {
  if (IsInteractable()) SetIsOn(!m_is_on);
}

}  // namespace zr
