#pragma once

#include "platform/core/multicast_event.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/selectable.hpp"

namespace zr {

// An on/off widget: a click flips it. Setting the value to a new one notifies the
// listeners registered at that moment, before the call returns; the check mark
// object is shown while it is on.
class Toggle : public Selectable {
  ZR_CLASS(Toggle)
 public:
  static void Describe(Fields<Toggle>& f);

  bool IsOn() const { return m_is_on; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  MulticastEvent<bool>& OnValueChanged() { return m_on_value_changed; }
  void OnPointerClick() override;
  void OnEnable() override { ShowCheckmark(); }

 private:
  void ShowCheckmark();

  bool m_is_on = true;
  Ref<Object> m_checkmark;
  MulticastEvent<bool> m_on_value_changed;
};

}  // namespace zr
