/*
 * Records broadcast events while it lives and, on request, gathers them with the engine's present
 * state into one JSON document. The constructor hooks into the Messenger, so events broadcast
 * before it are not in the record. Build walks the saved state, both scenes, the log and the
 * sounds at the moment it is called, whereas each event keeps the frame and game time of its own
 * broadcast. Write puts the result of Build into a file.
 */
#include "platform/app/state_dump.hpp"

#include <fstream>
#include <set>

#include "platform/audio/audio_system.hpp"
#include "platform/core/dump_json.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/class_info.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/saved_state.hpp"

namespace zr {

StateDump::StateDump() {
  // The recorder captures this, so the object must stay at its address until the destructor
  // unhooks it.
  Messenger::SetRecorder([this](const std::string& name, nlohmann::json args) {
    // The names are also kept in a set, so SawEvent needs no search through the growing list.
    m_event_names.insert(name);
    m_events.push_back({{"frame", Time::FrameCount()},
                        {"game_time", Time::GameTime()},
                        {"name", name},
                        {"arguments", std::move(args)}});
  });
}

StateDump::~StateDump() {
  // The engine may already be gone when the dump is destroyed, and then there is no recorder left
  // to clear.
  if (Engine::HasCurrent()) Messenger::SetRecorder(nullptr);
}

bool StateDump::SawEvent(const std::string& name) const { return m_event_names.contains(name); }

nlohmann::json StateDump::DescribeObject(const Object& o) {
  const Transform& t = o.GetTransform();
  const Vector3 p = t.Position();
  nlohmann::json components = nlohmann::json::object();
  for (const auto& c : o.Components()) {
    const ClassInfo& info = c->Class();
    nlohmann::json fields = nlohmann::json::object();
    fields["enabled"] = c->Enabled();
    // The cast only serves the lookup of the component's data; the fields are then read through a
    // const pointer.
    const void* raw = info.from_component(const_cast<Component*>(c.get()));
    for (const FieldInfo& f : info.fields) fields[f.name] = f.write(raw);
    // A second component of the same class gets "Class#2".
    std::string key = info.name;
    // Counts up until the key is free, so a third component of the class finds "#2" taken and gets
    // "#3". Without this, later ones would overwrite the first.
    for (int n = 2; components.contains(key); ++n) key = info.name + "#" + std::to_string(n);
    components[key] = std::move(fields);
  }
  // A layer without a name is written as its number instead.
  const std::string layer_name = ProjectSettings::LayerToName(o.Layer());
  return {{"path", o.Path()},
          {"id", o.Id()},
          {"active", o.ActiveSelf()},
          {"active_in_hierarchy", o.ActiveInHierarchy()},
          {"tag", o.Tag()},
          {"layer", layer_name.empty() ? nlohmann::json(o.Layer()) : nlohmann::json(layer_name)},
          {"position", ToDumpJson(p)},
          {"rotation", ToDumpJson(t.Rotation())},
          {"scale", ToDumpJson(t.LocalScale())},
          {"components", std::move(components)}};
}

namespace {
// Lists a parent before its children, depth first, in one flat array; the path of each entry tells
// where it belongs.
void CollectObjects(const Object& o, nlohmann::json& out) {
  out.push_back(StateDump::DescribeObject(o));
  for (const Object* ch : o.Children()) CollectObjects(*ch, out);
}
}  // namespace

nlohmann::json StateDump::Build() const {
  Engine& engine = Engine::Current();
  nlohmann::json saved = nlohmann::json::object();
  for (const auto& [key, v] : SavedState::Store().Values()) {
    // Visiting the variant keeps the stored type, so a number is not turned into text.
    std::visit([&saved, &name = key](const auto& x) { saved[name] = x; }, v);
  }
  nlohmann::json objects = nlohmann::json::array();
  // Objects of the active scene come first, followed by those of the persistent one.
  for (const Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
    for (const Object* root : scene->Roots()) CollectObjects(*root, objects);
  }
  nlohmann::json log = nlohmann::json::array();
  for (const auto& line : m_log.Lines()) log.push_back({{"level", LogLevelName(line.level)}, {"text", line.text}});
  // The sounds started lately, so a headless run shows what the player would have heard.
  nlohmann::json sounds = nlohmann::json::array();
  for (const PlayRecord& r : engine.Module<AudioSystem>().PlayLog()) {
    sounds.push_back({{"clip", r.clip},
                      {"pitch", DumpFloat(r.pitch)},
                      {"volume", DumpFloat(r.volume)},
                      {"group", r.group},
                      {"time", r.time},
                      {"muted", r.muted},
                      {"one_shot", r.one_shot}});
  }
  // The local parts are moved, but the events are copied, because Build is const and recording
  // goes on after it.
  return {{"scene", engine.ActiveScene().Name()},
          {"frame", Time::FrameCount()},
          {"real_time", Time::RealTime()},
          {"game_time", Time::GameTime()},
          {"time_scale", DumpFloat(Time::TimeScale())},
          {"saved_state", std::move(saved)},
          {"objects", std::move(objects)},
          {"events", m_events},
          {"sounds", std::move(sounds)},
          {"log", std::move(log)}};
}

bool StateDump::Write(const std::string& file) const {
  // The file is opened before the state is gathered, so a path that cannot be written fails early.
  std::ofstream out(file);
  if (!out) {
    Log::Error("Cannot write the dump to " + file);
    return false;
  }
  // Text the game holds may carry bytes that are not UTF-8 (a log line quoting a bad
  // file): they are written as U+FFFD, so the dump stays valid JSON.
  out << Build().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  return static_cast<bool>(out);
}

}  // namespace zr
