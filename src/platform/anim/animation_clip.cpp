/*
 * Reads a clip from JSON and answers where a state time falls in it and which events a stretch of
 * time meets. Read checks the loop flag and the event times against the length and sorts the
 * events; ClipTime and EventsBetween rely on that order and on a looping clip having a length
 * above zero. A bad track or event is reported and skipped while the rest of the clip still loads.
 */
#include "platform/anim/animation_clip.hpp"

#include <algorithm>
#include <cmath>

#include "platform/data/fields.hpp"

namespace zr {

bool AnimationClip::Read(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("a state is {\"length\", \"loop\", \"tracks\", \"events\"}");
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    JsonPathStep step(ctx, key);
    if (key == "length") {
      float d = 0;
      if (fields_detail::ReadFloat(it.value(), d, ctx)) {
        if (d < 0) {
          ctx.Error("a clip length cannot be negative");
        } else {
          m_length = d;
        }
      }
    } else if (key == "loop") {
      ReadField(it.value(), m_loop, ctx);
    } else if (key == "tracks") {
      if (!it.value().is_array()) {
        ctx.Error("expected a list of tracks");
        continue;
      }
      for (std::size_t i = 0; i < it.value().size(); ++i) {
        JsonPathStep item(ctx, i);
        AnimationTrack track;
        if (track.Read(it.value()[i], ctx)) m_tracks.push_back(std::move(track));
      }
    } else if (key == "events") {
      if (!it.value().is_array()) {
        ctx.Error("expected a list of events");
        continue;
      }
      for (std::size_t i = 0; i < it.value().size(); ++i) {
        JsonPathStep item(ctx, i);
        const nlohmann::json& e = it.value()[i];
        // Time and method are required; a third member is accepted only when it is the argument.
        if (!e.is_object() || !e.contains("time") || !e.contains("method") || !e["method"].is_string() ||
            e.size() > 3 || (e.size() == 3 && !e.contains("argument"))) {
          ctx.Error("an event is {\"time\": seconds, \"method\": \"Name\"} with an optional \"argument\"");
          continue;
        }
        AnimationEvent event;
        if (!fields_detail::ReadFloat(e["time"], event.time, ctx)) continue;
        event.method = e["method"].get<std::string>();
        if (e.contains("argument")) event.argument = std::make_shared<const nlohmann::json>(e["argument"]);
        m_events.push_back(std::move(event));
      }
    } else {
      ctx.Error("unknown state field");
    }
  }
  // Waits until all fields are read, since the length may come after the events. ClipTime and
  // EventsBetween divide by the length of a looping clip.
  if (m_loop && m_length <= 0.0f) {
    ctx.Error("a looping clip needs a length above 0; it plays once");
    m_loop = false;
  }
  for (AnimationEvent& e : m_events) {
    if (e.time < 0.0f || e.time > m_length) {
      ctx.Error("event '" + e.method + "' lies outside the clip; it fires at the nearer end");
      // In a clip of 0.5 seconds, an event at 0.7 moves to 0.5.
      e.time = std::clamp(e.time, 0.0f, m_length);
    }
  }
  std::stable_sort(m_events.begin(), m_events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return true;
}

float AnimationClip::ClipTime(double state_time) const {
  if (state_time <= 0.0) return 0.0f;
  if (!m_loop) return static_cast<float>(std::min<double>(state_time, m_length));
  // A 2 second loop at state time 5 is at 1; at exactly 4 it is back at 0, not at 2.
  return static_cast<float>(std::fmod(state_time, static_cast<double>(m_length)));
}

void AnimationClip::EventsBetween(double from, double to, bool include_from,
                                  std::vector<const AnimationEvent*>& out) const {
  if (m_events.empty() || to < from) return;
  // Open at from and closed at to, so back-to-back windows meet an event on their shared edge
  // once.
  auto in_window = [&](double at) { return (at > from || (include_from && at == from)) && at <= to; };
  if (!m_loop) {
    for (const AnimationEvent& e : m_events) {
      if (in_window(e.time)) out.push_back(&e);
    }
    return;
  }
  // An event at the very end of a pass shares its moment with the start of the next, so the scan
  // begins one pass early: with length 2, from 4 and include_from, an event at 2 in pass 1 falls
  // on 4 and counts.
  const double length = m_length;
  // Pass k meets event e at k * length + e.time.
  const auto first = static_cast<long long>(std::floor(from / length)) - 1;
  const auto last = static_cast<long long>(std::floor(to / length));
  for (long long k = std::max(0LL, first); k <= last; ++k) {
    for (const AnimationEvent& e : m_events) {
      if (in_window(static_cast<double>(k) * length + e.time)) out.push_back(&e);
    }
  }
}

}  // namespace zr
