#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zr {

// What the game asks for when it loads a rewarded video: the network's ad unit and
// extra request keys (for example "npa" = "1" for non-personalised adverts).
struct RewardedAdRequest {
  std::string unit_id;
  std::map<std::string, std::string> extras;
};

// What a network reports about its current rewarded ad. A network may report from
// any thread; the advert manager carries every report over to the main thread.
struct RewardedAdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failed_to_load;
  std::function<void()> opening;
  std::function<void(const std::string& message)> failed_to_show;
  std::function<void()> earned_reward;
  std::function<void()> closed;
};

// One advertising network's rewarded videos. A mobile build wraps its advertising
// library in this interface; the offline build uses the game's own local adverts.
// The network holds at most one ad at a time: Load replaces it, Destroy drops it.
class RewardedAdNetwork {
 public:
  virtual ~RewardedAdNetwork() = default;

  // A short name for the log lines ("primary", "secondary").
  virtual const std::string& Name() const = 0;
  virtual void Initialise() = 0;
  // The user's answer about personalised adverts; false means declined.
  virtual void SetPersonalisedConsent(bool personalised) = 0;
  virtual void SetEvents(RewardedAdEvents events) = 0;
  virtual void Load(const RewardedAdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // False when nothing is loaded; otherwise the ad opens and reports its events.
  virtual bool Show() = 0;
  virtual void Destroy() = 0;
};

}  // namespace zr
