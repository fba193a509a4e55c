/*
 * Supplies the step table that the base comic scene plays: a picture action and a hold time in
 * seconds for each caption.
 */
#include "level/story/comics_1.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(Comics_1);

void Comics_1::Describe(Fields<Comics_1>& f) { f.Base<ComicsScene>(); }

const std::vector<ComicsScene::Step>& Comics_1::Steps() const {
  // Row 0 goes with language key "1"; a new row makes the base class load one more key.
  static const std::vector<Step> steps = {
      {FrameAction::NONE, 3.0f}, {FrameAction::SHOW_FIRST, 3.0f}, {FrameAction::NONE, 3.0f}, {FrameAction::NONE, 2.0f},
      {FrameAction::NONE, 2.0f}, {FrameAction::NONE, 2.0f},       {FrameAction::NONE, 2.0f}, {FrameAction::NONE, 2.0f},
      {FrameAction::NONE, 3.5f}, {FrameAction::NONE, 5.0f},       {FrameAction::SWAP, 5.0f},
  };
  return steps;
}

}  // namespace zr
