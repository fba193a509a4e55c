/*
 * Lifts the size limit of the listed texts, waits one frame so the layout can choose sizes, then
 * limits them all to one common size.
 */
#include "ui/panels/consistant_text_size.hpp"

#include "platform/data/fields.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(ConsistantTextSize);

void ConsistantTextSize::SetSizes() {
  for (const Ref<Text>& text : m_TextList) {
    if (text) text->SetMaxSize(kUnbounded);
  }
  // A repeated call restarts the wait, so only the latest one applies a size.
  StopAllRoutines();
  StartRoutine(Measure());
}

Routine ConsistantTextSize::Measure() {
  co_await NextFrame();
  Apply();
}

void ConsistantTextSize::Apply() {
  bool first = true;
  for (const Ref<Text>& text : m_TextList) {
    // Empty references are skipped; if no text is left, m_Size keeps its earlier value.
    if (!text) continue;
    if (first) {
      m_Size = text->ChosenFontSize();
      first = false;
    }
    if (text->FontSize() < m_Size) m_Size = text->ChosenFontSize();
  }
  for (const Ref<Text>& text : m_TextList) {
    if (text) text->SetMaxSize(m_Size);
  }
}

void ConsistantTextSize::Describe(Fields<ConsistantTextSize>& f) {
  f("m_TextList", &ConsistantTextSize::m_TextList);
  f("m_Size", &ConsistantTextSize::m_Size);
}

}  // namespace zr
