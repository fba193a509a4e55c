#pragma once

#include <map>

#include "platform/core/singleton.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

// Loads the eight coin templates once per run and keeps copies of each warm in the
// pool, so a death that scatters a dozen coins creates nothing new.
class PreloadMoney : public Singleton<PreloadMoney> {
  ZR_CLASS(PreloadMoney)
 public:
  // Coin kinds; the numbers are only keys, a coin's worth is its template's m_money.
  enum class NameMoney : int {
    BRONZE = 1,
    COPPER = 2,
    SILVER = 3,
    GOLD = 4,
    PLATINUM = 5,
    ALMAZY_1 = 6,
    ALMAZY_2 = 7,
    ALMAZY_3 = 8,
  };
  static constexpr int kPreloadPerKind = 12;

  // The fixed resource path of a kind's template.
  static const char* TemplatePath(NameMoney name);

  void OnCreate() override;

  // None (logged once per kind) when the kind's template is missing.
  const Object* GetPrefabMoney(NameMoney value);

  static void Describe(Fields<PreloadMoney>&) {}

 private:
  std::map<NameMoney, Ref<Object>> m_prefab_map;
  std::map<NameMoney, bool> m_reported_missing;
};

}  // namespace zr
