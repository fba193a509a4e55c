/*
 * Runs the shipped scene files inside an engine that belongs to one test. The constructor installs
 * the builder before any load, Open loads a scene through it, and the helpers then find objects by
 * path in the active scene. Nothing is cached between calls, so the same path works again after a
 * scene change.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "../support/game_test_helpers.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/object_builder.hpp"
#include "platform/data/resources.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace zr::test {

// The shipped menu-side scenes, loaded by name as the game loads them.
class ShippedScenes : public ::testing::Test {
 protected:
  ShippedScenes() {
    engine.SetSceneBuilder([](const std::string& name, Scene& scene) {
      const auto file = Resources::FindFile("Scenes/" + name, {".json"});
      // A missing file makes the builder return false, which Open reports with the scene's name.
      return file && ObjectBuilder::LoadScene(*file, scene);
    });
  }

  void Open(const std::string& scene) {
    ASSERT_TRUE(engine.LoadSceneNow(scene)) << scene;
    Step(engine, 2);
  }
  std::string SceneName() { return engine.ActiveScene().Name(); }
  Object* At(const std::string& path) { return engine.ActiveScene().Find(path); }
  template <class T>
  T* Part(const std::string& path) {
    Object* o = At(path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  void Click(const std::string& path) {
    Button* button = Part<Button>(path);
    ASSERT_NE(button, nullptr) << path;
    button->Click();
  }
  std::string TextAt(const std::string& path) {
    Text* text = Part<Text>(path);
    // The path in the placeholder makes a failed text comparison say which object was missing.
    return text ? text->GetText() : "<no text at " + path + ">";
  }
  // Frames of the fixed step for `seconds`; scene loads happen between them.
  void Seconds(float seconds) { Step(engine, static_cast<int>(seconds / Time::kFixedDeltaTime + 0.5f)); }

  Engine engine;
};

}  // namespace zr::test
