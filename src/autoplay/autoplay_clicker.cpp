/*
 * Looks a button up by path, checks that it can be pressed and queues the click with the input
 * module. Press ties the checks together: the wait in m_next, the count in m_presses, then the
 * button's state. Only a queued click raises the count and restarts the wait.
 */
#include "autoplay/autoplay_clicker.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_module.hpp"
#include "platform/ui/button.hpp"

namespace zr {

namespace {

// The active scene wins: the persistent one is searched only when the path is missing there, not
// when the object is merely hidden.
Object* Find(const std::string& path) {
  Engine& engine = Engine::Current();
  Object* o = engine.ActiveScene().Find(path);
  return o ? o : engine.PersistentScene().Find(path);
}

}  // namespace

bool AutoplayClicker::Shown(const std::string& path) {
  const Object* o = Find(path);
  return o && o->ActiveInHierarchy();
}

Button* AutoplayClicker::Pressable(const std::string& path) {
  Object* o = Find(path);
  if (!o || !o->ActiveInHierarchy()) return nullptr;
  Button* button = o->GetComponent<Button>();
  return button && button->IsInteractable() ? button : nullptr;
}

void AutoplayClicker::Pause(double seconds) { m_next = Time::RealTime() + seconds; }

bool AutoplayClicker::Ready() const { return Time::RealTime() >= m_next; }

bool AutoplayClicker::Spent(const std::string& path) const {
  const auto it = m_presses.find(path);
  return it != m_presses.end() && it->second >= kPressesPerButton;
}

bool AutoplayClicker::Press(const std::string& path) {
  if (!Ready() || Spent(path) || !Pressable(path)) return false;
  Log::Info("autoplay: pressing " + path);
  Engine::Current().Module<InputModule>().QueueClick(path);
  ++m_presses[path];
  // A press at 10.0 holds off the next until 10.6.
  m_next = Time::RealTime() + kInterval;
  return true;
}

}  // namespace zr
