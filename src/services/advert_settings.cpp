#include "services/advert_settings.hpp"

#include "platform/data/project_settings.hpp"

namespace zr {

void AdvertSettings::Describe(Fields<AdvertSettings>& f) {
  f("primary_unit_id", &AdvertSettings::primary_unit_id);
  f("secondary_unit_id", &AdvertSettings::secondary_unit_id);
  // Up to ten minutes: a player must be able to sit one out.
  f("local_video_seconds", &AdvertSettings::local_video_seconds, Within(0.0f, 600.0f));
  f("local_primary_loaded", &AdvertSettings::local_primary_loaded);
  f("local_secondary_loaded", &AdvertSettings::local_secondary_loaded);
  f("consent_test_device", &AdvertSettings::consent_test_device);
}

const AdvertSettings& AdvertSettings::FromProject() { return ProjectSettings::Get<AdvertSettings>("adverts"); }

}  // namespace zr
