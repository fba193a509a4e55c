/*
 * Checks item names before they become part of an asset path, and logs the ones that lead nowhere.
 * LoadNamed calls AcceptName before it touches Resources and ReportMissing after a failed load, so
 * a caller gets null in both cases and only the log tells them apart.
 */
#include "foundations/item_type.hpp"

#include "platform/core/log.hpp"
#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(ItemType);

bool ItemType::IsPlainAssetName(std::string_view name) {
  // The name must be a single path segment, so "a/b" fails; ".." is refused anywhere, even inside
  // "a..b".
  return Resources::IsSafePath(name) && name.find('/') == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\x7f') == std::string_view::npos;
}

bool ItemType::AcceptName(std::string_view folder, std::string_view name) {
  if (IsPlainAssetName(name)) return true;
  Log::Warning("Item name \"" + std::string(name) + "\" for " + std::string(folder) +
               " is not a plain asset name; treated as a missing item");
  return false;
}

void ItemType::ReportMissing(std::string_view folder, std::string_view name) {
  Log::Warning("No item \"" + std::string(name) + "\" in " + std::string(folder));
}

void ItemType::Describe(Fields<ItemType>& f) {
  f("m_type", &ItemType::m_type);
  f("m_name", &ItemType::m_name);
  f("m_description", &ItemType::m_description);
  f("m_icon", &ItemType::m_icon);
  f("m_cost", &ItemType::m_cost);
  f("m_is_hide", &ItemType::m_is_hide);
  f("m_is_buy", &ItemType::m_is_buy);
}

}  // namespace zr
