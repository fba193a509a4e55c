/*
 * Supplies this comic's steps, a picture action and a hold time for each caption, to the base
 * scene that plays them.
 */
#include "level/story/comics_2.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(Comics_2);

void Comics_2::Describe(Fields<Comics_2>& f) { f.Base<ComicsScene>(); }

const std::vector<ComicsScene::Step>& Comics_2::Steps() const {
  // SWAP in row 4 changes the picture as caption "5" begins.
  static const std::vector<Step> steps = {
      {FrameAction::SHOW_FIRST, 3.0f}, {FrameAction::NONE, 3.0f}, {FrameAction::NONE, 3.0f}, {FrameAction::NONE, 2.0f},
      {FrameAction::SWAP, 2.0f},       {FrameAction::NONE, 2.0f}, {FrameAction::NONE, 3.0f},
  };
  return steps;
}

}  // namespace zr
