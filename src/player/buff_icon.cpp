/*
 * Shows one buff at a time through a small cycle of states: AddBuff enters ENABLE, OnUpdate
 * follows the buff's clock until it completes, and the Fade routine runs during HIDE and ends in
 * DISABLE. AddBuff may come in any of the three states and takes over the slot.
 */
#include "player/buff_icon.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/image.hpp"
#include "player/buff.hpp"

namespace zr {

ZR_REGISTER_CLASS(BuffIcon);

void BuffIcon::OnCreate() {
  m_icon.Reset(GetObject()->GetComponent<Image>());
  if (Object* green = GetObject()->Find("Green")) m_green.Reset(green->GetComponent<Image>());
  if (m_green) {
    m_green->SetType(Image::Type::Filled);
    m_green->SetFillMethod(Image::FillMethod::Vertical);
  }
  ShowImages(false);
}

void BuffIcon::AddBuff(Buff* buff) {
  m_curr_buff = buff;
  m_state = State::ENABLE;
  if (m_icon && buff) m_icon->SetSprite(buff->Icon());
  ShowImages(true);
  // A fade left running would go on to hide the images and clear m_curr_buff under the new buff.
  if (m_fade) StopRoutine(m_fade);
  m_fade = {};
  SetIconAlpha(1.0f);
}

void BuffIcon::OnUpdate() {
  if (m_state != State::ENABLE || !m_curr_buff) return;
  if (m_green) {
    const float total = m_curr_buff->TimeOfAction();
    // With 3 of 12 seconds left the fill is 0.25; a total of zero gives an empty overlay instead
    // of a division by zero.
    m_green->SetFillAmount(total > 0.0f ? m_curr_buff->CurrTime() / total : 0.0f);
  }
  if (m_curr_buff->IsCompleted()) {
    if (m_green) m_green->SetEnabled(false);
    // Leaving ENABLE here keeps the next update from starting a second fade.
    m_state = State::HIDE;
    m_fade = StartRoutine(Fade());
  }
}

Routine BuffIcon::Fade() {
  for (float t = 0.0f; t < kFadeSeconds; t += Time::DeltaTime()) {
    SetIconAlpha(1.0f - t / kFadeSeconds);
    co_await NextFrame();
  }
  // Full alpha is restored for the next buff; no frame passes before the images are hidden, so the
  // icon does not flash.
  SetIconAlpha(1.0f);
  ShowImages(false);
  m_curr_buff = nullptr;
  m_state = State::DISABLE;
  m_fade = {};
}

void BuffIcon::SetIconAlpha(float alpha) {
  if (!m_icon) return;
  Color c = m_icon->GetColor();
  c.a = std::clamp(alpha, 0.0f, 1.0f);
  m_icon->SetColor(c);
}

void BuffIcon::ShowImages(bool show) {
  if (m_icon) m_icon->SetEnabled(show);
  if (m_green) m_green->SetEnabled(show);
}

void BuffIcon::Describe(Fields<BuffIcon>& f) {
  f("m_curr_buff", &BuffIcon::m_curr_buff, DumpOnly);
  f("m_state", &BuffIcon::m_state, DumpOnly);
}

}  // namespace zr
