/*
 * Fills a map from coin kind to template when the singleton is created, then answers lookups from
 * it without loading again. TemplatePath serves both the loading and the error message, so the two
 * name the same resource.
 */
#include "shared/loot/preload_money.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/simple_pool.hpp"

namespace zr {

ZR_REGISTER_CLASS(PreloadMoney);

namespace {

// OnCreate loads only what is listed here; a kind added to the enum but not to this list would be
// reported as missing.
constexpr PreloadMoney::NameMoney kAllKinds[] = {
    PreloadMoney::NameMoney::BRONZE,   PreloadMoney::NameMoney::COPPER,   PreloadMoney::NameMoney::SILVER,
    PreloadMoney::NameMoney::GOLD,     PreloadMoney::NameMoney::PLATINUM, PreloadMoney::NameMoney::ALMAZY_1,
    PreloadMoney::NameMoney::ALMAZY_2, PreloadMoney::NameMoney::ALMAZY_3,
};

}  // namespace

const char* PreloadMoney::TemplatePath(NameMoney name) {
  switch (name) {
    case NameMoney::BRONZE: return "Prefabs/Bonus/Money/MoneyBronze";
    case NameMoney::COPPER: return "Prefabs/Bonus/Money/MoneyCopper";
    case NameMoney::SILVER: return "Prefabs/Bonus/Money/MoneySilver";
    case NameMoney::GOLD: return "Prefabs/Bonus/Money/MoneyGold";
    case NameMoney::PLATINUM: return "Prefabs/Bonus/Money/MoneyPlatinum";
    case NameMoney::ALMAZY_1: return "Prefabs/Bonus/Money/MoneyAlmasy";
    case NameMoney::ALMAZY_2: return "Prefabs/Bonus/Money/MoneyAlmasy_2";
    case NameMoney::ALMAZY_3: return "Prefabs/Bonus/Money/MoneyAlmasy_3";
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return "";
}

void PreloadMoney::OnCreate() {
  for (NameMoney kind : kAllKinds) {
    Object* tmpl = Resources::LoadTemplate(TemplatePath(kind));
    // One missing template does not stop the others from loading; GetPrefabMoney reports it when
    // that kind is first asked for.
    if (!tmpl) continue;
    m_prefab_map[kind].Reset(tmpl);
    // With eight kinds and 12 copies each, this asks the pool for up to 96 objects at once.
    SimplePool::Preload(tmpl, kPreloadPerKind);
  }
}

const Object* PreloadMoney::GetPrefabMoney(NameMoney value) {
  auto it = m_prefab_map.find(value);
  if (it != m_prefab_map.end() && it->second) return it->second.Get();
  // Looking up an absent key inserts false, so the first miss logs and later ones return null
  // silently.
  if (!m_reported_missing[value]) {
    m_reported_missing[value] = true;
    Log::Error(std::string("PreloadMoney: no coin template at '") + TemplatePath(value) + "'; those coins are skipped");
  }
  return nullptr;
}

}  // namespace zr
