#pragma once

#include <string>
#include <string_view>

#include "platform/data/asset.hpp"
#include "platform/data/class_info.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/sprite.hpp"

namespace zr {

// The base of every item asset: identity, price, visibility and ownership. An item's
// name is also its asset name in its folder and the prefix of its saved keys. Item
// assets are shared: whatever is written into one is seen by every holder.
class ItemType : public Asset {
  ZR_CLASS(ItemType)
 public:
  enum class Type : int { BODY = 0, WEAPON = 1, MATERIALS = 2 };

  Type GetTypeItem() const { return m_type; }
  const std::string& Name() const { return m_name; }
  const std::string& Description() const { return m_description; }
  Sprite* Icon() const { return m_icon; }
  int Cost() const { return m_cost; }
  // Kept out of the shops until unlocked in a level.
  bool IsHide() const { return m_is_hide; }
  // True while the item still has to be bought; the asset holds the starting state.
  bool IsBuy() const { return m_is_buy; }
  void SetIsBuy(bool is_buy) { m_is_buy = is_buy; }

  // A name read back from the saved state is used only when it is a plain asset name:
  // no folder steps, backslashes, "..", absolute or drive prefixes, control characters.
  static bool IsPlainAssetName(std::string_view name);

  static void Describe(Fields<ItemType>& f);

 protected:
  // The item of class T named `name` in `folder`; none (logged) when the name is not
  // a plain asset name or no such item exists.
  template <class T>
  static T* LoadNamed(std::string_view folder, std::string_view name) {
    if (!AcceptName(folder, name)) return nullptr;
    T* item = Resources::Load<T>(std::string(folder) + "/" + std::string(name));
    if (!item) ReportMissing(folder, name);
    return item;
  }

 private:
  static bool AcceptName(std::string_view folder, std::string_view name);
  static void ReportMissing(std::string_view folder, std::string_view name);

  Type m_type = Type::BODY;
  std::string m_name;
  std::string m_description;
  Sprite* m_icon = nullptr;
  int m_cost = 0;
  bool m_is_hide = false;
  bool m_is_buy = false;
};

}  // namespace zr
