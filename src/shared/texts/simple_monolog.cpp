/*
 * Piles spoken lines into one text above a speaker and takes them away when time or speaker runs
 * out. Show appends a line and restarts the countdown, OnUpdate follows the speaker and counts
 * down, and Hide empties the text so the next Show starts a fresh pile.
 */
#include "shared/texts/simple_monolog.hpp"

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(SimpleMonolog);

nlohmann::json SimpleMonolog::Param::DumpJson() const {
  return {{"speaker", ToDumpJson(m_transform.Get())},
          {"pos", ToDumpJson(m_pos)},
          {"color", ToDumpJson(m_color)},
          {"text", m_text},
          {"time", ToDumpJson(m_time)}};
}

void SimpleMonolog::OnCreate() { m_text.Reset(GetObject()->GetComponent<Text>()); }

void SimpleMonolog::OnEnable() { m_colldown = kCooldownOnEnable; }

void SimpleMonolog::Show(const Param& param) {
  m_is_hide = false;
  // Switching on can run OnEnable, which sets the default time, so the line's own time has to be
  // stored after this.
  GetObject()->SetActive(true);
  if (Text* text = m_text.Get()) {
    text->SetText(text->GetText() + param.m_text + "\n");
    text->SetColor(param.m_color);
  }
  m_target = param.m_transform;
  m_pos = param.m_pos;
  m_colldown = param.m_time;
  if (const Object* target = m_target.Get()) GetTransform().SetPosition(target->GetTransform().Position() + m_pos);
}

void SimpleMonolog::Hide() {
  m_is_hide = true;
  if (Text* text = m_text.Get()) text->SetText("");
  m_target.Reset(nullptr);
  GetObject()->SetActive(false);
}

void SimpleMonolog::OnUpdate() {
  if (m_is_hide) return;
  const Object* target = m_target.Get();
  // Time is taken off after this test, so the bubble hides one update after the countdown reaches
  // zero.
  if (m_colldown > 0.0f && target) {
    GetTransform().SetPosition(target->GetTransform().Position() + m_pos);
  } else {
    Hide();
    return;
  }
  if (m_colldown > 0.0f) m_colldown -= Time::DeltaTime();
}

void SimpleMonolog::Describe(Fields<SimpleMonolog>& f) {
  f("m_is_hide", &SimpleMonolog::m_is_hide);
  f("m_target", &SimpleMonolog::m_target);
  f("m_pos", &SimpleMonolog::m_pos);
  f("m_colldown", &SimpleMonolog::m_colldown);
}

}  // namespace zr
