#pragma once

#include "level/story/comics_scene.hpp"

namespace zr {

// The opening comic before the first level: eleven captions over two pictures.
class Comics_1 : public ComicsScene {
  ZR_CLASS(Comics_1)
 public:
  static void Describe(Fields<Comics_1>& f);

 protected:
  LanguageManager::TypeLanguage Section() const override { return LanguageManager::TypeLanguage::COMICS_1; }
  const std::vector<Step>& Steps() const override;
  const char* NextLevel() const override { return "level_1"; }
};

}  // namespace zr
