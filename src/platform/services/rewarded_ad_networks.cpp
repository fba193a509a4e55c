/*
 * Keeps one factory for the whole program in a function-local static, built empty on first use, so
 * installing one works at any start-up stage.
 */
#include "platform/services/rewarded_ad_networks.hpp"

#include <utility>

namespace zr {

namespace {
RewardedAdNetworks::Factory& InstalledFactory() {
  static RewardedAdNetworks::Factory factory;
  return factory;
}
}  // namespace

void RewardedAdNetworks::SetFactory(Factory factory) { InstalledFactory() = std::move(factory); }

const RewardedAdNetworks::Factory& RewardedAdNetworks::GetFactory() { return InstalledFactory(); }

}  // namespace zr
