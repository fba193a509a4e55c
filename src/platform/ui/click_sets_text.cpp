/*
 * Listens to the Button on the same object while enabled, and on each click writes the stored text
 * into the target Text, if that still exists.
 */
#include "platform/ui/click_sets_text.hpp"

#include "platform/core/log.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"

namespace zr {

ZR_REGISTER_CLASS(ClickSetsText);

void ClickSetsText::Describe(Fields<ClickSetsText>& f) {
  f("m_target", &ClickSetsText::m_target);
  f("m_text", &ClickSetsText::m_text);
}

void ClickSetsText::OnEnable() {
  if (Button* b = GetObject()->GetComponent<Button>()) {
    b->OnClick().Add(this, &ClickSetsText::Apply);
  } else {
    Log::Warning("ClickSetsText on '" + GetObject()->Name() + "' has no Button beside it");
  }
}

void ClickSetsText::OnDisable() {
  // Names the same object and method as OnEnable, so the pair must change together.
  if (Button* b = GetObject()->GetComponent<Button>()) b->OnClick().Remove(this, &ClickSetsText::Apply);
}

void ClickSetsText::Apply() {
  if (Text* t = m_target.Get()) t->SetText(m_text);
}

}  // namespace zr
