#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine_module.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector2.hpp"
#include "platform/render/camera_view.hpp"
#include "platform/ui/focus_navigator.hpp"

namespace zr {

class Canvas;
class Object;
class InputModule;
class RenderModule;

// The widgets' part of the frame. In the input phase the mouse and every touch are
// routed to the topmost widget under them (screen canvases from the last drawn
// down, widgets from the last in hierarchy order), and scripted clicks press and
// release the widget at a scene path; handlers run there, on real time, so they work
// at time scale 0. The layout phase places every widget and fits texts; the render
// phase draws the screen canvases over all cameras. Keys and controllers move a focus
// over the widgets the pointer could reach (see FocusNavigator).
class UiModule : public EngineModule, public OverlayDrawable {
 public:
  UiModule();
  ~UiModule() override;

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  // Root screen canvases in draw order.
  std::vector<Canvas*> ScreenCanvases() const;

  // Presses and releases the widget at "Root/Child/..." as a tap would; false (and
  // a warning) when there is no such active object with pointer listeners.
  bool Click(const std::string& path);
  // Presses and releases a widget as a tap would.
  static void Press(Object& widget);
  const FocusNavigator& Focus() const { return m_focus; }

  void OnInput() override;
  void OnLayout() override;
  void DrawOverlay(DrawList& list) override;

 private:
  // The widget under a pointer at a window pixel (y down), or none.
  Object* TargetAt(Vector2 window_pixel) const;
  void PointerDown(int pointer, Vector2 window_pixel);
  void PointerUp(int pointer, Vector2 window_pixel, bool canceled);
  std::vector<Canvas*> RootCanvases() const;
  // The focusable widgets a pointer at their centre would reach.
  std::vector<FocusNavigator::Candidate> FocusCandidates() const;

  InputModule& m_input;
  RenderModule& m_render;
  struct Entry {
    Canvas* canvas;
    std::uint64_t sequence;
  };
  std::vector<Entry> m_canvases;
  std::uint64_t m_next_sequence = 0;
  std::map<int, Ref<Object>> m_pressed;
  FocusNavigator m_focus;
  std::optional<Vector2> m_last_mouse;
};

}  // namespace zr
