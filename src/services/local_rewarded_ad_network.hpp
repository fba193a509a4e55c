#pragma once

#include <memory>
#include <string>

#include "platform/core/ref.hpp"
#include "platform/services/rewarded_ad_network.hpp"

namespace zr {

class LocalAdvertScreen;

// Rewarded videos without a network: the "video" is a full-screen panel the game
// draws itself (Prefabs/UI/Panels/LocalAdvert), with a countdown and a close button.
// The reward is earned when the countdown ends; closing earlier earns nothing. With
// `loaded` off every load fails, so the "no video" paths can be played.
class LocalRewardedAdNetwork : public RewardedAdNetwork {
 public:
  static constexpr const char* kScreenTemplate = "Prefabs/UI/Panels/LocalAdvert";

  LocalRewardedAdNetwork(std::string name, float seconds, bool loaded);

  const std::string& Name() const override { return m_name; }
  void Initialise() override {}
  void SetPersonalisedConsent(bool personalised) override { m_personalised = personalised; }
  void SetEvents(RewardedAdEvents events) override;
  void Load(const RewardedAdRequest& request) override;
  bool IsLoaded() const override { return m_state->loaded; }
  bool Show() override;
  void Destroy() override { m_state->loaded = false; }

  void SetLoadable(bool loaded) { m_loadable = loaded; }
  void SetSeconds(float seconds) { m_seconds = seconds; }
  bool PersonalisedConsent() const { return m_personalised; }
  const RewardedAdRequest& LastRequest() const { return m_last_request; }
  int LoadCount() const { return m_load_count; }
  // The advert on screen, or none.
  LocalAdvertScreen* Screen() const { return m_screen.Get(); }

 private:
  // Shared with the screen, which may outlive the network.
  struct State {
    bool loaded = false;
    RewardedAdEvents events;
  };

  std::string m_name;
  float m_seconds;
  bool m_loadable;
  bool m_personalised = true;
  RewardedAdRequest m_last_request;
  int m_load_count = 0;
  std::shared_ptr<State> m_state;
  Ref<LocalAdvertScreen> m_screen;
};

}  // namespace zr
