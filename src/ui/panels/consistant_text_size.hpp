#pragma once

#include <vector>

#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Text;

// Makes a group of best-fit texts (the labels of a row of buttons) share one size: the
// size the layout chose for the first, lowered by any text whose nominal size is
// smaller than it, becomes every text's largest size.
class ConsistantTextSize : public Component {
  ZR_CLASS(ConsistantTextSize)
 public:
  static constexpr int kUnbounded = 1000;

  void OnStart() override { SetSizes(); }
  // Lets the texts lay themselves out freely for a frame, then applies the common size.
  void SetSizes();
  int Size() const { return m_Size; }

  static void Describe(Fields<ConsistantTextSize>& f);

 private:
  Routine Measure();
  void Apply();

  std::vector<Ref<Text>> m_TextList;
  int m_Size = 1;
};

}  // namespace zr
