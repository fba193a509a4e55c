#pragma once

#include "foundations/item_type.hpp"

namespace zr {

// A stackable item kind with a count; no part of the game creates or reads one yet.
class CountItem : public ItemType {
  ZR_CLASS(CountItem)
 public:
  int Count() const { return m_count; }
  void SetCount(int count) { m_count = count; }

  static void Describe(Fields<CountItem>& f);

 private:
  int m_count = 0;
};

}  // namespace zr
