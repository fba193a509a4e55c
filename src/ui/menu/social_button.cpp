/*
 * On start, picks the address for the configured type and makes the object's button open it when
 * clicked.
 */
#include "ui/menu/social_button.hpp"

#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "ui/menu/game_links.hpp"

namespace zr {

ZR_REGISTER_CLASS(SocialButton);

void SocialButton::Describe(Fields<SocialButton>& f) {
  f("m_type", &SocialButton::m_type);
  f("m_url", &SocialButton::m_url);
}

void SocialButton::OnStart() {
  // A listed type overwrites the m_url loaded from the fields; a value outside these cases keeps
  // the loaded address.
  switch (m_type) {
    case TYPE::TWITTER: m_url = GameLinks::Address(GameLinks::TWITTER); break;
    case TYPE::VK: m_url = GameLinks::Address(GameLinks::VK); break;
    case TYPE::OURGAME: m_url = GameLinks::Address(GameLinks::DEVELOPER_PAGE); break;
  }
  m_button.Reset(GetObject()->GetComponent<Button>());
  if (m_button) m_button->OnClick().Add(this, [this] { OpenURL(m_url); });
}

void SocialButton::OpenURL(const std::string& url) { GameLinks::OpenHttps(url); }

}  // namespace zr
