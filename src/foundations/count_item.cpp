/*
 * Registers the counted item and lists its count beside the base fields.
 */
#include "foundations/count_item.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(CountItem);

void CountItem::Describe(Fields<CountItem>& f) { f.Base<ItemType>()("m_count", &CountItem::m_count); }

}  // namespace zr
