/*
 * Plays an advert network's part with a local screen. Load settles at once and reports through the
 * events; Show instantiates the screen template and gives it the countdown length and two
 * callbacks. The loaded flag and the events live in shared state, which lets those callbacks find
 * out whether the network still exists. A successful showing uses up the loaded video, so Load
 * must be called again before the next one.
 */
#include "services/local_rewarded_ad_network.hpp"

#include <utility>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/resources.hpp"
#include "services/local_advert_screen.hpp"

namespace zr {

LocalRewardedAdNetwork::LocalRewardedAdNetwork(std::string name, float seconds, bool loaded)
    : m_name(std::move(name)), m_seconds(seconds), m_loadable(loaded), m_state(std::make_shared<State>()) {}

void LocalRewardedAdNetwork::SetEvents(RewardedAdEvents events) { m_state->events = std::move(events); }

void LocalRewardedAdNetwork::Load(const RewardedAdRequest& request) {
  m_last_request = request;
  ++m_load_count;
  // Set before the event fires, so a handler that asks IsLoaded sees the new state.
  m_state->loaded = m_loadable;
  if (m_loadable) {
    if (m_state->events.loaded) m_state->events.loaded();
  } else if (m_state->events.failed_to_load) {
    m_state->events.failed_to_load("local adverts of the " + m_name + " network are set to not loaded");
  }
}

bool LocalRewardedAdNetwork::Show() {
  if (!m_state->loaded) return false;
  Object* tmpl = Resources::LoadTemplate(kScreenTemplate);
  Object* screen_object = tmpl ? Instantiate(*tmpl) : nullptr;
  LocalAdvertScreen* screen = screen_object ? screen_object->GetComponentInChildren<LocalAdvertScreen>() : nullptr;
  if (!screen) {
    Log::Error(std::string("Local advert: no LocalAdvertScreen in ") + kScreenTemplate);
    if (screen_object) Engine::Current().Destroy(screen_object);
    if (m_state->events.failed_to_show) m_state->events.failed_to_show("the advert screen is missing");
    // True although no screen appeared: the failure went out through failed_to_show, and false is
    // kept for "no video loaded".
    return true;
  }
  Engine::Current().DontDestroyOnLoad(screen_object);
  m_state->loaded = false;
  m_screen.Reset(screen);
  if (m_state->events.opening) m_state->events.opening();
  // Held weakly, so the screen does not keep the state alive and its callbacks do nothing once the
  // network has gone.
  std::weak_ptr<State> state = m_state;
  screen->Begin(
      m_seconds,
      [state] {
        if (auto s = state.lock(); s && s->events.earned_reward) s->events.earned_reward();
      },
      [state] {
        if (auto s = state.lock(); s && s->events.closed) s->events.closed();
      });
  return true;
}

}  // namespace zr
