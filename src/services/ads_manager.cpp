/*
 * Offers rewarded videos from two networks, trying the primary first and the secondary when the
 * primary has nothing loaded. The caller's reward waits in m_callback_reward until a network
 * reports it as earned, and RunReward then pays it at most once, in the scene that asked. Network
 * events pass through OnMain, so the handlers run as jobs of the main thread queue. After an
 * advert closes, a routine requests the next one for that network and then logs the event.
 */
#include "services/ads_manager.hpp"

#include <chrono>
#include <cstdint>
#include <utility>

#include "foundations/saved_game.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/engine_module.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/data/fields.hpp"
#include "platform/services/main_thread_queue.hpp"
#include "services/advert_settings.hpp"
#include "services/app_analytics.hpp"
#include "services/local_rewarded_ad_network.hpp"

namespace zr {

ZR_REGISTER_CLASS(ADS_manager);

namespace {

// Counts scene unloads, so a reward asked for in one scene never runs in the next.
class AdvertSceneWatch : public EngineModule {
 public:
  void OnSceneUnloaded() override { ++generation; }
  std::uint64_t generation = 0;
};

// Only equality between two readings matters, so it makes no difference when the count began.
std::uint64_t SceneGeneration() { return Engine::Current().Module<AdvertSceneWatch>().generation; }

std::string ActiveSceneName() { return Engine::Current().ActiveScene().Name(); }

void SendAnalytics(const std::string& event) {
  if (AppAnalytics* analytics = AppAnalytics::Instance()) analytics->LogEvent(event);
}

}  // namespace

ADS_manager::ADS_manager() = default;
ADS_manager::~ADS_manager() = default;

// Has to run before MakeNetwork and the first request, which use these values.
void ADS_manager::ReadSettings() {
  const AdvertSettings& s = AdvertSettings::FromProject();
  rewardvideoID = s.primary_unit_id;
  m_adUnitIdReward = s.secondary_unit_id;
  m_local_video_seconds = s.local_video_seconds;
  m_local_primary_loaded = s.local_primary_loaded;
  m_local_secondary_loaded = s.local_secondary_loaded;
}

// Does not return null: with no factory, or one that declines the slot, a local network takes its
// place.
std::unique_ptr<RewardedAdNetwork> ADS_manager::MakeNetwork(RewardedAdNetworks::Slot slot) const {
  if (const auto& factory = RewardedAdNetworks::GetFactory()) {
    if (auto network = factory(slot)) return network;
  }
  const bool primary = slot == RewardedAdNetworks::Slot::Primary;
  return std::make_unique<LocalRewardedAdNetwork>(primary ? "primary" : "secondary", m_local_video_seconds,
                                                  primary ? m_local_primary_loaded : m_local_secondary_loaded);
}

// The Ref is tested when the queued job runs, not when the event arrives, so an event for a
// manager destroyed in between is dropped.
std::function<void()> ADS_manager::OnMain(void (ADS_manager::*handler)()) {
  return [self = Ref<ADS_manager>(this), handler] {
    MainThreadQueue::Post([self, handler] {
      if (self) (self.Get()->*handler)();
    });
  };
}

std::function<void(const std::string&)> ADS_manager::OnMain(void (ADS_manager::*handler)(const std::string&)) {
  return [self = Ref<ADS_manager>(this), handler](const std::string& message) {
    // The message is copied into the job, because the caller's string may be gone by the time the
    // job runs.
    MainThreadQueue::Post([self, handler, message] {
      if (self) (self.Get()->*handler)(message);
    });
  };
}

void ADS_manager::OnCreate() {
  // The result is unused; the call comes before the networks exist, since their events are posted
  // to this queue.
  Engine::Current().Module<MainThreadQueue>();
  ReadSettings();
  gdpr = SavedGame::ConsentSdkResult();
  // Only the value 1 turns personalised adverts off.
  const bool personalised = gdpr != 1;

  m_primary = MakeNetwork(RewardedAdNetworks::Slot::Primary);
  m_primary->SetPersonalisedConsent(personalised);
  m_primary->Initialise();
  // The primary needs no load events, because its IsLoaded is asked directly. The secondary is
  // followed through events that keep m_secondary_held up to date.
  m_primary->SetEvents({.loaded = nullptr,
                        .failed_to_load = nullptr,
                        .opening = nullptr,
                        .failed_to_show = nullptr,
                        .earned_reward = OnMain(&ADS_manager::HandleUserEarnedReward),
                        .closed = OnMain(&ADS_manager::HandleRewardedAdClosed)});
  // Only the primary is requested here; the secondary's first request waits for the delayed
  // routine started in OnStart.
  RequestReward();

  // The secondary network is told the user's own answer, the same as the primary.
  m_secondary = MakeNetwork(RewardedAdNetworks::Slot::Secondary);
  m_secondary->SetPersonalisedConsent(personalised);
  m_secondary->Initialise();
  m_secondary->SetEvents({.loaded = OnMain(&ADS_manager::HandleSecondaryLoaded),
                          .failed_to_load = OnMain(&ADS_manager::HandleSecondaryFailedToLoad),
                          .opening = nullptr,
                          .failed_to_show = OnMain(&ADS_manager::HandleSecondaryFailedToShow),
                          .earned_reward = OnMain(&ADS_manager::HandleRewarded),
                          .closed = OnMain(&ADS_manager::HandleSecondaryDismissed)});
}

void ADS_manager::OnStart() {
  StartRoutine(FirstSecondaryRequest());
  // A seeded replay keeps its seed: the generator refuses game reseeds while locked.
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  // Keeps the low 32 bits of the clock, the ones that differ from one start to the next.
  Random::SeedFromGame(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0xffffffffu));
}

bool ADS_manager::CheckIsLoadedRewardedVideo() const {
  return (m_primary && m_primary->IsLoaded()) || m_secondary_held;
}

bool ADS_manager::ShowRewardedVideo(Callback callback_reward) {
  // Stored before Show, so the reward is in place when the earned event comes; a callback still
  // waiting from an earlier call is replaced.
  m_callback_reward = std::move(callback_reward);
  m_reward_scene = SceneGeneration();
  if (m_primary && m_primary->IsLoaded()) {
    Log::Info("Rewarded video: showing the " + m_primary->Name() + " network's advert");
    return m_primary->Show();
  }
  if (m_secondary && m_secondary_held) {
    Log::Info("Rewarded video: showing the " + m_secondary->Name() + " network's advert");
    return m_secondary->Show();
  }
  // Nothing can be shown, so the callback is dropped and a late event cannot pay it.
  m_callback_reward = nullptr;
  return false;
}

void ADS_manager::RunReward() {
  // Emptied before the call, so a second earned event finds nothing, and a reward that asks for
  // another video does not have its new callback wiped.
  Callback reward = std::exchange(m_callback_reward, nullptr);
  if (!reward) return;
  // Asked for at count 4, a reward arriving after one unload meets count 5 and is dropped, as its
  // callback may refer to objects of the old scene.
  if (m_reward_scene != SceneGeneration()) {
    Log::Info("Rewarded video: the scene that asked for the reward is gone; nothing granted");
    return;
  }
  reward();
}

void ADS_manager::RequestReward() {
  if (!m_primary) return;
  m_primary->Destroy();
  RewardedAdRequest request{rewardvideoID, {}};
  // Carries the refusal with the request itself, in addition to the consent given to the network
  // in OnCreate.
  if (gdpr == 1) request.extras["npa"] = "1";
  m_primary->Load(request);
}

void ADS_manager::RequestSecondary() {
  if (!m_secondary) return;
  m_secondary->Destroy();
  // The held advert went with Destroy; only HandleSecondaryLoaded sets the flag again.
  m_secondary_held = false;
  m_secondary->Load(RewardedAdRequest{m_adUnitIdReward, {}});
}

void ADS_manager::HandleUserEarnedReward() {
  Log::Info("HandleUserEarnedReward");
  RunReward();
}

void ADS_manager::HandleRewardedAdClosed() { StartRoutine(NewReward()); }

void ADS_manager::HandleSecondaryLoaded() { m_secondary_held = true; }

void ADS_manager::HandleSecondaryFailedToLoad(const std::string& message) {
  Log::Warning("Secondary rewarded video failed to load: " + message);
}

void ADS_manager::HandleSecondaryFailedToShow(const std::string& message) {
  Log::Warning("Secondary rewarded video failed to show: " + message);
  RequestSecondary();
}

void ADS_manager::HandleSecondaryDismissed() {
  Log::Info("Secondary rewarded video dismissed");
  // Cleared at once, so CheckIsLoadedRewardedVideo does not offer the used advert during the delay
  // before the reload. The callback is left alone, so a reward reported after the dismissal is
  // still paid.
  m_secondary_held = false;
  StartRoutine(NewSecondary());
}

void ADS_manager::HandleRewarded() {
  Log::Info("Secondary rewarded video: reward earned");
  RunReward();
}

Routine ADS_manager::FirstSecondaryRequest() {
  co_await WaitReal(kFirstSecondaryDelay);
  RequestSecondary();
}

Routine ADS_manager::NewReward() {
  // Waits in real time, so a game clock that stands still does not hold up the next advert. The
  // wait before the analytics event uses game time.
  co_await WaitReal(kPrimaryReloadDelay);
  RequestReward();
  co_await Wait(kAfterCloseDelay);
  SendAnalytics("AD_R_" + ActiveSceneName());
}

Routine ADS_manager::NewSecondary() {
  co_await Wait(kAfterCloseDelay);
  RequestSecondary();
  co_await Wait(kAfterCloseDelay);
  // The scene name is read after both waits, so it names the scene active then, which may not be
  // the one that showed the advert.
  SendAnalytics("AD_RY_" + ActiveSceneName());
}

// OnCreate overwrites the first six from the project settings and the saved consent, so values
// loaded before it do not last.
void ADS_manager::Describe(Fields<ADS_manager>& f) {
  f("rewardvideoID", &ADS_manager::rewardvideoID);
  f("m_adUnitIdReward", &ADS_manager::m_adUnitIdReward);
  f("m_local_video_seconds", &ADS_manager::m_local_video_seconds);
  f("m_local_primary_loaded", &ADS_manager::m_local_primary_loaded);
  f("m_local_secondary_loaded", &ADS_manager::m_local_secondary_loaded);
  f("gdpr", &ADS_manager::gdpr);
  f("m_secondary_held", &ADS_manager::m_secondary_held);
}

}  // namespace zr
