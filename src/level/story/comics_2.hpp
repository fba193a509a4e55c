#pragma once

#include "level/story/comics_scene.hpp"

namespace zr {

// The comic after the boss of the second level: seven captions over two pictures.
class Comics_2 : public ComicsScene {
  ZR_CLASS(Comics_2)
 public:
  static void Describe(Fields<Comics_2>& f);

 protected:
  LanguageManager::TypeLanguage Section() const override { return LanguageManager::TypeLanguage::COMICS_2; }
  const std::vector<Step>& Steps() const override;
  const char* NextLevel() const override { return "level_3"; }
};

}  // namespace zr
