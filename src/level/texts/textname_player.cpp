/*
 * Keeps a name label above a target object: SetText stores the target and the hidden flag, and the
 * per-frame OnUpdate moves the label from them.
 */
#include "level/texts/textname_player.hpp"

#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(TextnamePlayer);

void TextnamePlayer::OnCreate() { m_text.Reset(GetObject()->GetComponent<Text>()); }

void TextnamePlayer::SetText(Object* target, const std::string& name, bool is_hide) {
  m_is_hide = is_hide;
  GetObject()->SetActive(!is_hide);
  if (Text* text = m_text.Get()) {
    text->SetText(name);
    text->SetColor(m_color);
  }
  m_target.Reset(target);
  // Places the tag at once instead of leaving it at its old position until the next update; it
  // needs the flag and target stored above.
  OnUpdate();
}

void TextnamePlayer::OnUpdate() {
  const Object* target = m_target.Get();
  if (m_is_hide || !target) return;
  GetTransform().SetPosition(target->GetTransform().Position() + m_pos);
}

void TextnamePlayer::Describe(Fields<TextnamePlayer>& f) {
  f("m_target", &TextnamePlayer::m_target);
  f("m_pos", &TextnamePlayer::m_pos);
  f("m_is_hide", &TextnamePlayer::m_is_hide);
  f("m_color", &TextnamePlayer::m_color);
}

}  // namespace zr
