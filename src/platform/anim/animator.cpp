/*
 * Runs a controller's states on an object: entering a state resolves each track's target and
 * restarts the clock, and each Advance moves the clock, writes the pose for the new time and then
 * dispatches the events passed on the way. Both the pose and the events can run other components'
 * code, which may play another state or switch this animator off. The entry counter is therefore
 * read beforehand and compared afterwards, and a pass whose state has been replaced ends early.
 */
#include "platform/anim/animator.hpp"

#include <algorithm>

#include "platform/anim/animation_module.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {

ZR_REGISTER_CLASS(Animator);

namespace {
const std::string kNoState;
}

void Animator::Describe(Fields<Animator>& f) {
  f("m_controller", &Animator::m_controller);
  f("m_speed", &Animator::m_speed);
}

void Animator::SetController(AnimatorController* controller) {
  m_controller = controller;
  // Not yet on an object: OnEnable enters the default state.
  if (GetObject()) EnterDefault();
}

// Clears the old state first, so a controller without a default leaves no clip or targets of the
// previous controller behind.
void Animator::EnterDefault() {
  m_state = nullptr;
  m_clip = nullptr;
  m_targets.clear();
  if (m_controller && !m_controller->DefaultState().empty()) {
    Enter(m_controller->StateName(m_controller->DefaultState()));
  }
}

void Animator::Play(std::string_view state) {
  if (!m_controller) {
    WarnOnce("", "Animator on '" + GetObject()->Path() + "' has no controller to play '" + std::string(state) + "'");
    return;
  }
  const std::string* name = m_controller->StateName(state);
  if (!name) {
    WarnOnce(std::string(state), "Animator on '" + GetObject()->Path() + "': controller '" +
                                     m_controller->ResourcePath() + "' has no state '" + std::string(state) + "'");
    return;
  }
  // StateName returns the address of the key stored in the controller, so equal pointers mean the
  // same state and no text comparison is needed.
  if (name == m_state) return;
  Enter(name);
}

bool Animator::IsPlaying(std::string_view state) const {
  if (!m_state || *m_state != state) return false;
  return m_clip->Loops() || m_time < m_clip->Length();
}

const std::string& Animator::CurrentState() const { return m_state ? *m_state : kNoState; }

float Animator::NormalizedTime() const {
  if (!m_clip) return 0.0f;
  // A clip of zero length counts as finished, which also avoids dividing by zero.
  if (m_clip->Length() <= 0.0f) return 1.0f;
  return static_cast<float>(m_time / m_clip->Length());
}

void Animator::OnEnable() {
  // OnDisable has already re-entered the default, and a Play made while inactive has set its own
  // state; only an animator without any state needs one here.
  if (!m_state) EnterDefault();
  Engine::Current().Module<AnimationModule>().Add(*this);
}

void Animator::OnDisable() {
  if (AnimationModule* module = Engine::Current().FindModule<AnimationModule>()) module->Remove(*this);
  // A pooled object comes back in its default state at time 0.
  EnterDefault();
}

// The name must come from StateName of the current controller: the pointer is kept, and the clip
// found for it is used without a null check.
void Animator::Enter(const std::string* state) {
  m_state = state;
  m_clip = m_controller->FindState(*state);
  m_time = 0.0;
  m_fresh = true;
  ++m_entry;
  m_targets.clear();
  m_targets.reserve(m_clip->Tracks().size());
  Object* self = GetObject();
  for (const AnimationTrack& track : m_clip->Tracks()) {
    Object* target = track.Path().empty() ? self : self->Find(track.Path());
    if (!target) {
      WarnOnce("path:" + track.Path(), "Animator on '" + self->Path() + "': state '" + *state + "' animates '" +
                                           track.Path() + "', which is not below it");
    } else if (track.NeedsSpriteRenderer() && !target->GetComponent<SpriteRenderer>()) {
      WarnOnce("renderer:" + track.Path(), "Animator on '" + self->Path() + "': state '" + *state +
                                               "' animates the picture of '" + target->Name() +
                                               "', which has no SpriteRenderer");
    }
    // Pushed even when the target is null, because WritePose pairs m_targets[i] with track i.
    m_targets.emplace_back(target);
  }
}

void Animator::Advance(float dt) {
  if (!m_clip || !IsActiveAndEnabled()) return;
  const std::uint64_t entry = m_entry;
  const double step = static_cast<double>(dt) * std::max(0.0f, m_speed);
  const double from = m_time;
  // Read before the flag is cleared: the first moving step also covers events at time 0, later
  // steps start where the last one ended. At speed 0 the flag stays set, so those events wait
  // until time moves.
  const bool include_from = m_fresh;
  if (step > 0.0) {
    m_time += step;
    m_fresh = false;
  }
  // Written even for a zero step, so a frozen animator still shows its pose.
  WritePose();
  if (step <= 0.0 || entry != m_entry || !IsActiveAndEnabled()) return;

  std::vector<const AnimationEvent*> events;
  m_clip->EventsBetween(from, m_time, include_from, events);
  for (const AnimationEvent* e : events) {
    if (!Dispatch(*e, entry)) return;
  }
}

void Animator::WritePose() {
  const float clip_time = m_clip->ClipTime(m_time);
  const std::uint64_t entry = m_entry;
  const auto& tracks = m_clip->Tracks();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    Object* target = m_targets[i].Get();
    if (!target || target->IsDestroyed()) continue;
    tracks[i].Apply(clip_time, *target);
    // Switching objects on or off runs their hooks, which may stop this animator.
    if (tracks[i].GetProperty() == AnimationTrack::Property::Active && (entry != m_entry || !IsActiveAndEnabled())) {
      return;
    }
  }
}

bool Animator::Dispatch(const AnimationEvent& event, std::uint64_t entry) {
  Object* self = GetObject();
  std::vector<Ref<Component>> receivers;
  // Called methods may add or remove components, so the loop runs over its own list of references
  // and skips those that have gone.
  for (const auto& c : self->Components()) receivers.emplace_back(c.get());
  bool heard = false;
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.Get();
    if (!c || c->IsDestroyed()) continue;
    const ClassInfo& info = c->Class();
    const MethodInfo* method = info.FindMethod(event.method);
    if (!method) continue;
    heard = true;
    static const nlohmann::json kNoArgument;
    method->call(info.from_component(c), event.argument ? *event.argument : kNoArgument);
    // Checked after each call, so the remaining receivers of this same event are skipped too.
    if (entry != m_entry || !IsActiveAndEnabled() || IsDestroyed() || self->IsDestroyed()) return false;
  }
  if (!heard) {
    WarnOnce("event:" + event.method, "Animator on '" + self->Path() + "': no component has the method '" +
                                          event.method + "' for an event of state '" + *m_state + "'");
  }
  return true;
}

void Animator::WarnOnce(const std::string& what, const std::string& line) {
  // The insert succeeds once per key, so each problem is logged once per animator, not every
  // frame.
  if (m_warned.insert(what).second) Log::Warning(line);
}

}  // namespace zr
