#pragma once

#include <string>

#include "platform/data/class_info.hpp"

namespace zr {

// The "adverts" section of the project settings: the networks' unit ids, how the local
// stand-in adverts behave, and the device that sees the consent form as a test device.
struct AdvertSettings {
  std::string primary_unit_id;
  std::string secondary_unit_id;
  // Real seconds a local advert plays before its reward.
  float local_video_seconds = 5.0f;
  bool local_primary_loaded = true;
  bool local_secondary_loaded = true;
  std::string consent_test_device;

  static void Describe(Fields<AdvertSettings>& f);
  // The project's section, read once per load of the settings.
  static const AdvertSettings& FromProject();
};

}  // namespace zr
