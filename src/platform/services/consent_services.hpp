#pragma once

#include <functional>
#include <memory>

#include "platform/services/consent_service.hpp"

namespace zr {

// The consent service of the run: a platform build installs its own factory; by
// default the local service, which needs no form because the game asks with its own
// dialog.
class ConsentServices {
 public:
  using Factory = std::function<std::unique_ptr<ConsentService>()>;
  static void SetFactory(Factory factory);
  static std::unique_ptr<ConsentService> Make();
};

}  // namespace zr
