#pragma once

#include <functional>
#include <memory>

#include "platform/services/rewarded_ad_network.hpp"

namespace zr {

// Which networks the advert manager gets. By default none is installed and the game
// uses its local adverts; a platform build installs its own factory at start-up.
class RewardedAdNetworks {
 public:
  enum class Slot { Primary = 0, Secondary = 1 };
  using Factory = std::function<std::unique_ptr<RewardedAdNetwork>(Slot slot)>;

  static void SetFactory(Factory factory);
  static const Factory& GetFactory();
};

}  // namespace zr
