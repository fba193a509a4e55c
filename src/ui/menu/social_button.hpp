#pragma once

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Button;

// A button that opens one of the maker's pages; the addresses are settings.
class SocialButton : public Component {
  ZR_CLASS(SocialButton)
 public:
  enum class TYPE : int { TWITTER = 0, VK = 1, OURGAME = 2 };

  void OnStart() override;
  void OpenURL(const std::string& url);
  const std::string& Url() const { return m_url; }

  static void Describe(Fields<SocialButton>& f);

 private:
  TYPE m_type = TYPE::TWITTER;
  Ref<Button> m_button;
  std::string m_url;
};

}  // namespace zr
