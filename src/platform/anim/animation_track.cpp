/*
 * Animates one property of an object from timed keys. Read resolves the property first, because it
 * decides how ReadKey parses each value, and then takes the keys in time order. Apply asks Sample
 * for the keys around a clip time and their blend factor, then writes the result to the transform,
 * the active flag or the sprite renderer. Sample relies on what Read ensures: at least one key,
 * sorted by time.
 */
#include "platform/anim/animation_track.hpp"

#include <algorithm>

#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/sprite.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {
namespace {

struct PropertyName {
  const char* name;
  AnimationTrack::Property property;
};

// Maps the JSON names to properties; the error text in Read repeats this list, so a new name
// belongs in both.
constexpr PropertyName kProperties[] = {
    {"position", AnimationTrack::Property::Position}, {"rotation", AnimationTrack::Property::Rotation},
    {"scale", AnimationTrack::Property::Scale},       {"color", AnimationTrack::Property::Color},
    {"alpha", AnimationTrack::Property::Alpha},       {"sprite", AnimationTrack::Property::Sprite},
    {"active", AnimationTrack::Property::Active},
};

// Two-number keys keep the target's own z: a current (1, 2, 5) with the numbers 3 and 4 gives (3,
// 4, 5).
Vector3 WithComponents(Vector3 current, const float* v, int count) {
  current.x = v[0];
  current.y = v[1];
  if (count > 2) current.z = v[2];
  return current;
}

}  // namespace

// Lists the same three properties for which Apply looks up a SpriteRenderer, so the two must
// change together.
bool AnimationTrack::NeedsSpriteRenderer() const {
  return m_property == Property::Color || m_property == Property::Alpha || m_property == Property::Sprite;
}

bool AnimationTrack::Read(const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("a track is {\"path\", \"property\", \"keys\"}");
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    // Unknown fields are reported but do not reject the track.
    if (it.key() != "path" && it.key() != "property" && it.key() != "keys" && it.key() != "interpolation") {
      JsonPathStep step(ctx, it.key());
      ctx.Error("unknown track field");
    }
  }
  if (j.contains("path")) {
    JsonPathStep step(ctx, "path");
    if (!j["path"].is_string()) {
      ctx.Error("expected a child path, \"\" for the animated object itself");
      return false;
    }
    m_path = j["path"].get<std::string>();
  }
  {
    JsonPathStep step(ctx, "property");
    const nlohmann::json* property = j.contains("property") ? &j["property"] : nullptr;
    // A missing or non-string property ends in the same error as an unknown name.
    const std::string name = property && property->is_string() ? property->get<std::string>() : std::string();
    const auto* found = std::find_if(std::begin(kProperties), std::end(kProperties),
                                     [&](const PropertyName& p) { return name == p.name; });
    if (found == std::end(kProperties)) {
      ctx.Error("expected one of position, rotation, scale, color, alpha, sprite, active");
      return false;
    }
    m_property = found->property;
  }
  if (j.contains("interpolation")) {
    JsonPathStep step(ctx, "interpolation");
    const nlohmann::json& mode = j["interpolation"];
    if (mode == "step") {
      m_step = true;
    } else if (mode != "linear") {
      // This error does not reject the track; the bad mode is just not applied.
      ctx.Error("expected \"linear\" or \"step\"");
    }
  }
  // A sprite or a flag has no value halfway between two keys, so these hold each key until the
  // next, whatever the interpolation field says.
  if (m_property == Property::Sprite || m_property == Property::Active) m_step = true;
  // 0 leaves the count open for position and scale until their first key settles it in ReadKey.
  m_components = m_property == Property::Color                                         ? 4
                 : (m_property == Property::Rotation || m_property == Property::Alpha) ? 1
                                                                                       : 0;

  JsonPathStep keys_step(ctx, "keys");
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) {
    ctx.Error("expected a non-empty list of {\"time\", \"value\"}");
    return false;
  }
  const nlohmann::json& keys = j["keys"];
  for (std::size_t i = 0; i < keys.size(); ++i) {
    JsonPathStep step(ctx, i);
    Key key;
    if (!ReadKey(keys[i], key, ctx)) return false;
    // Equal times are allowed and make a jump: with values 0 and 1 both at 0.5, Sample takes the
    // later key and time 0.5 gives 1.
    if (!m_keys.empty() && key.time < m_keys.back().time) {
      ctx.Error("keys must be in time order");
      return false;
    }
    m_keys.push_back(key);
  }
  return true;
}

bool AnimationTrack::ReadKey(const nlohmann::json& j, Key& key, LoadContext& ctx) {
  // With both names present, a size of 2 rules out any extra member.
  if (!j.is_object() || !j.contains("time") || !j.contains("value") || j.size() != 2) {
    ctx.Error("a key is {\"time\": seconds, \"value\": ...}");
    return false;
  }
  {
    JsonPathStep step(ctx, "time");
    float t = 0;
    if (!fields_detail::ReadFloat(j["time"], t, ctx)) return false;
    if (t < 0) {
      ctx.Error("a key time cannot be negative");
      return false;
    }
    key.time = t;
  }
  JsonPathStep step(ctx, "value");
  const nlohmann::json& v = j["value"];
  switch (m_property) {
    case Property::Position:
    case Property::Scale: {
      if (!fields_detail::ReadFloats(v, key.values, 2, 3, ctx)) return false;
      const int count = static_cast<int>(v.size());
      // Every key of a track sets the same components; the first key decides.
      if (m_components == 0) m_components = count;
      if (count != m_components) {
        ctx.Error("every key of this track needs " + std::to_string(m_components) + " numbers");
        return false;
      }
      return true;
    }
    case Property::Rotation:
    case Property::Alpha: {
      return fields_detail::ReadFloat(v, key.values[0], ctx);
    }
    case Property::Color: {
      Color c;
      if (!fields_detail::ReadColor(v, c, ctx)) return false;
      key.values[0] = c.r;
      key.values[1] = c.g;
      key.values[2] = c.b;
      key.values[3] = c.a;
      return true;
    }
    case Property::Sprite: {
      if (!v.is_string()) {
        ctx.Error("expected a sprite path such as \"Sprites/Drone/Body\"");
        return false;
      }
      // Loading here makes a bad path reject the track at read time rather than show up during
      // playback.
      key.sprite = Sprite::Load(v.get<std::string>());
      if (!key.sprite) {
        ctx.Error("no sprite at '" + v.get<std::string>() + "'");
        return false;
      }
      return true;
    }
    case Property::Active:
      if (!v.is_boolean()) {
        ctx.Error("expected true or false");
        return false;
      }
      key.active = v.get<bool>();
      return true;
  }
  return false;
}

void AnimationTrack::Sample(float time, const Key*& a, const Key*& b, float& t) const {
  // The last key at or before `time`.
  auto after = std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float x, const Key& k) { return x < k.time; });
  // A time before the first key holds that key's value instead of extrapolating.
  if (after == m_keys.begin()) {
    a = b = &m_keys.front();
    t = 0.0f;
    return;
  }
  a = &*(after - 1);
  // Past the last key, or in a stepped track, only a counts; b must still point to a key because
  // Apply reads both.
  if (after == m_keys.end() || m_step) {
    b = a;
    t = 0.0f;
    return;
  }
  b = &*after;
  const float span = b->time - a->time;
  // Keys at 0 and 0.5 sampled at 0.125 give t = 0.25.
  t = span > 0.0f ? (time - a->time) / span : 1.0f;
}

void AnimationTrack::Apply(float time, Object& target) const {
  const Key* a = nullptr;
  const Key* b = nullptr;
  float t = 0.0f;
  Sample(time, a, b, t);
  float v[4];
  for (int i = 0; i < 4; ++i) v[i] = a->values[i] + (b->values[i] - a->values[i]) * t;

  Transform& tr = target.GetTransform();
  switch (m_property) {
    case Property::Position: {
      const Vector3 p = WithComponents(tr.LocalPosition(), v, m_components);
      // Writes only a changed value, as the other cases do, so a held pose does not call the
      // setter on each Apply.
      if (!(p == tr.LocalPosition())) tr.SetLocalPosition(p);
      return;
    }
    case Property::Scale: {
      const Vector3 s = WithComponents(tr.LocalScale(), v, m_components);
      if (!(s == tr.LocalScale())) tr.SetLocalScale(s);
      return;
    }
    case Property::Rotation: {
      // Only z is animated, and the blend is plain arithmetic: halfway from 350 to 10 is 180, not
      // 0. Keys that should cross the full turn need values such as 350 and 370.
      Vector3 e = tr.LocalEulerAngles();
      if (e.z != v[0]) {
        e.z = v[0];
        tr.SetLocalEulerAngles(e);
      }
      return;
    }
    case Property::Active:
      if (target.ActiveSelf() != a->active) target.SetActive(a->active);
      return;
    case Property::Color:
    case Property::Alpha:
    case Property::Sprite: break;
  }
  auto* renderer = target.GetComponent<SpriteRenderer>();
  // Without a renderer on the target, a color, alpha or sprite track has no effect.
  if (!renderer) return;
  if (m_property == Property::Sprite) {
    if (renderer->GetSprite() != a->sprite) renderer->SetSprite(a->sprite);
    return;
  }
  Color c = renderer->GetColor();
  if (m_property == Property::Color) {
    c = {v[0], v[1], v[2], v[3]};
  } else {
    // Red, green and blue stay as the renderer has them, so an alpha track fades whatever tint is
    // set.
    c.a = v[0];
  }
  if (!(c == renderer->GetColor())) renderer->SetColor(c);
}

}  // namespace zr
