#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/singleton.hpp"
#include "platform/data/class_info.hpp"
#include "platform/services/rewarded_ad_networks.hpp"

namespace zr {

// The rewarded videos of the game: keeps one video loading or ready from each of two
// networks, shows the primary one when both are ready, and runs the caller's reward
// when the network reports that the user earned it. Unit ids and the local adverts'
// settings come from the "adverts" section of the project settings.
//
// A reward runs at most once per showing, on the main thread, and never once the
// scene it was asked for has been left.
class ADS_manager : public Singleton<ADS_manager> {
  ZR_CLASS(ADS_manager)
 public:
  using Callback = std::function<void()>;
  static constexpr float kFirstSecondaryDelay = 5.0f;  // real seconds
  static constexpr float kPrimaryReloadDelay = 2.0f;   // real seconds
  static constexpr float kAfterCloseDelay = 1.0f;      // game seconds

  ADS_manager();
  ~ADS_manager() override;

  void OnCreate() override;
  void OnStart() override;

  bool CheckIsLoadedRewardedVideo() const;
  // False, showing nothing, when no video is ready.
  bool ShowRewardedVideo(Callback callback_reward);

  int Gdpr() const { return gdpr; }
  RewardedAdNetwork* Primary() const { return m_primary.get(); }
  RewardedAdNetwork* Secondary() const { return m_secondary.get(); }

  static void Describe(Fields<ADS_manager>& f);

 private:
  void ReadSettings();
  std::unique_ptr<RewardedAdNetwork> MakeNetwork(RewardedAdNetworks::Slot slot) const;
  // Wraps a handler so that it runs on the main thread, and only while this manager lives.
  std::function<void()> OnMain(void (ADS_manager::*handler)());
  std::function<void(const std::string&)> OnMain(void (ADS_manager::*handler)(const std::string&));

  void RequestReward();
  void RequestSecondary();
  void RunReward();
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();
  void HandleSecondaryLoaded();
  void HandleSecondaryFailedToLoad(const std::string& message);
  void HandleSecondaryFailedToShow(const std::string& message);
  void HandleSecondaryDismissed();
  void HandleRewarded();
  Routine FirstSecondaryRequest();
  Routine NewReward();
  Routine NewSecondary();

  std::string rewardvideoID;
  std::string m_adUnitIdReward;
  float m_local_video_seconds = 5.0f;
  bool m_local_primary_loaded = true;
  bool m_local_secondary_loaded = true;
  int gdpr = 0;
  bool m_secondary_held = false;
  std::unique_ptr<RewardedAdNetwork> m_primary;
  std::unique_ptr<RewardedAdNetwork> m_secondary;
  Callback m_callback_reward;
  // The scene generation the current reward belongs to.
  std::uint64_t m_reward_scene = 0;
};

}  // namespace zr
