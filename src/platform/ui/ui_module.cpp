/*
 * Keeps the registered canvases and turns each frame's input into calls on the PointerTarget
 * components of widgets. OnInput runs scripted clicks first, then the mouse and touches, then the
 * focus. Hit testing and drawing share the order from ScreenCanvases, so the canvas drawn last is
 * hit first. m_pressed remembers which object took a pointer's press until its release. Positions
 * must be window pixels with y down before they reach TargetAt.
 */
#include "platform/ui/ui_module.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_module.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/pointer_target.hpp"
#include "platform/ui/selectable.hpp"

namespace zr {
namespace {

// Shares the keys of m_pressed with the touches' finger ids, so it must differ from them.
constexpr int kMousePointer = -1;

// Returns a separate list, so a handler that adds components does not disturb the loop calling it.
// Inactive and disabled components are left out.
std::vector<PointerTarget*> TargetsOf(Object& o) {
  std::vector<PointerTarget*> out;
  for (const auto& c : o.Components()) {
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* t = dynamic_cast<PointerTarget*>(c.get())) out.push_back(t);
  }
  return out;
}

// Screen pixels from the game (y up) back to the window's (y down).
Vector2 ToWindow(Vector2 game) { return {game.x, static_cast<float>(Screen::Height()) - game.y}; }

}  // namespace

UiModule::UiModule()
    : m_input(Engine::Current().Module<InputModule>()), m_render(Engine::Current().Module<RenderModule>()) {
  m_render.AddOverlay(this);
}

UiModule::~UiModule() { m_render.RemoveOverlay(this); }

void UiModule::AddCanvas(Canvas* canvas) {
  for (const auto& e : m_canvases) {
    if (e.canvas == canvas) return;
  }
  // The sequence only grows, so a canvas removed and added again goes behind its equals in the
  // list and is drawn after them.
  m_canvases.push_back({canvas, m_next_sequence++});
}

void UiModule::RemoveCanvas(Canvas* canvas) {
  std::erase_if(m_canvases, [&](const Entry& e) { return e.canvas == canvas; });
}

std::vector<Canvas*> UiModule::RootCanvases() const {
  std::vector<Canvas*> out;
  for (const auto& e : m_canvases) {
    // A canvas inside another one is part of that one's tree.
    const Object* parent = e.canvas->GetObject()->Parent();
    if (parent && parent->GetComponentInParent<Canvas>()) continue;
    out.push_back(e.canvas);
  }
  return out;
}

std::vector<Canvas*> UiModule::ScreenCanvases() const {
  std::vector<Entry> sorted;
  for (Canvas* c : RootCanvases()) {
    if (c->Mode() != Canvas::RenderMode::ScreenSpace) continue;
    // RootCanvases takes its canvases from m_canvases, so this finds the entry; it is needed for
    // the sequence number.
    auto it = std::find_if(m_canvases.begin(), m_canvases.end(), [&](const Entry& e) { return e.canvas == c; });
    sorted.push_back(*it);
  }
  // Lower sorting orders come first, and registration order breaks ties: orders 5, 0, 0 with
  // sequences 0, 1, 2 give sequences 1, 2, 0.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
    if (a.canvas->SortingOrder() != b.canvas->SortingOrder())
      return a.canvas->SortingOrder() < b.canvas->SortingOrder();
    return a.sequence < b.sequence;
  });
  std::vector<Canvas*> out;
  for (const auto& e : sorted) out.push_back(e.canvas);
  return out;
}

Object* UiModule::TargetAt(Vector2 window_pixel) const {
  const std::vector<Canvas*> canvases = ScreenCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    bool hit = false;
    Object* target = (*it)->Hit(window_pixel, hit);
    // A canvas can report a hit without a target. That ends the search with null, so canvases
    // beneath it do not get the pointer.
    if (hit) return target;
  }
  return nullptr;
}

void UiModule::PointerDown(int pointer, Vector2 window_pixel) {
  Object* target = TargetAt(window_pixel);
  // Stored even when nothing was hit, replacing any earlier press of this pointer; the release
  // then finds an empty reference and does nothing.
  m_pressed[pointer] = Ref<Object>(target);
  if (!target) return;
  for (PointerTarget* t : TargetsOf(*target)) t->OnPointerDown();
}

void UiModule::PointerUp(int pointer, Vector2 window_pixel, bool canceled) {
  auto it = m_pressed.find(pointer);
  if (it == m_pressed.end()) return;
  Object* pressed = it->second.Get();
  // Erased before the handlers run, so they already see the pointer as released and may change
  // m_pressed without affecting this call.
  m_pressed.erase(it);
  if (!pressed) return;
  for (PointerTarget* t : TargetsOf(*pressed)) t->OnPointerUp();
  // The target is looked up after the up handlers. A pointer dragged off the widget, or a canceled
  // touch, gives down and up but no click.
  if (canceled || TargetAt(window_pixel) != pressed) return;
  for (PointerTarget* t : TargetsOf(*pressed)) t->OnPointerClick();
}

bool UiModule::MousePressOnWidget() const {
  const auto it = m_pressed.find(kMousePointer);
  // An entry alone is not enough, since a press on empty space leaves one with an empty reference.
  return it != m_pressed.end() && it->second;
}

bool UiModule::Click(const std::string& path) {
  Engine& engine = Engine::Current();
  Object* o = engine.ActiveScene().Find(path);
  if (!o) o = engine.PersistentScene().Find(path);
  if (!o || !o->ActiveInHierarchy()) {
    Log::Warning("Click on \"" + path + "\": " + (o ? "the object is inactive" : "there is no such object"));
    return false;
  }
  // A disabled button counts as none, because TargetsOf skips it.
  if (TargetsOf(*o).empty()) {
    Log::Warning("Click on \"" + path + "\": the object has no button");
    return false;
  }
  Press(*o);
  return true;
}

// The targets are collected again for each step, so a component that its down handler disables
// gets neither up nor click.
void UiModule::Press(Object& widget) {
  for (PointerTarget* t : TargetsOf(widget)) t->OnPointerDown();
  for (PointerTarget* t : TargetsOf(widget)) t->OnPointerUp();
  for (PointerTarget* t : TargetsOf(widget)) t->OnPointerClick();
}

std::vector<FocusNavigator::Candidate> UiModule::FocusCandidates() const {
  std::vector<Canvas::Focusable> all;
  for (Canvas* c : ScreenCanvases()) c->CollectFocusables(all);
  std::vector<FocusNavigator::Candidate> out;
  const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  for (const Canvas::Focusable& f : all) {
    Selectable* s = f.widget.Get();
    if (!s) continue;
    const Vector2 centre = (f.min + f.max) * 0.5f;
    // Off screen (a sliding panel) or under a dialog's dimming: out of reach.
    if (centre.x < 0 || centre.y < 0 || centre.x > w || centre.y > h) continue;
    // Only the centre is tested: a widget from (100, 200) to (300, 260) is tried at (200, 230).
    // One covered there is dropped even if its edges show, and one covered only at an edge stays.
    if (TargetAt(centre) != s->GetObject()) continue;
    out.push_back({f.widget, f.min, f.max});
  }
  return out;
}

void UiModule::OnInput() {
  for (const std::string& path : m_input.ScriptedClicks()) {
    Engine& engine = Engine::Current();
    // A path found in neither scene is rejected as a script error; an object that exists but is
    // inactive or has no target goes on to Click, which only logs a warning.
    if (!engine.ActiveScene().Find(path) && !engine.PersistentScene().Find(path)) {
      ScriptedInput::Reject("a click on \"" + path + "\", which is not in the scene");
      continue;
    }
    Click(path);
  }
  // Widgets made or moved since the last layout (a scene just loaded) are hit where
  // they are now.
  const bool pointer_event =
      (!m_input.MouseEmulatesTouch() && (m_input.GetMouseButtonDown(0) || m_input.GetMouseButtonUp(0))) ||
      std::any_of(m_input.Touches().begin(), m_input.Touches().end(), [](const Touch& t) {
        return t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
      });
  if (pointer_event) OnLayout();
  const Vector2 window_mouse = ToWindow(m_input.MousePosition());
  // A resting mouse (where the window opened under it) leaves the frame shown.
  const bool mouse_moved = m_last_mouse && (window_mouse - *m_last_mouse).Magnitude() > 4.0f;
  if (pointer_event || mouse_moved) m_focus.HideHighlight();
  // Updated every frame, so the 4 pixel limit applies to one frame's movement: a drift of 3 pixels
  // a frame does not hide the highlight, however far it goes.
  m_last_mouse = window_mouse;
  // While the mouse emulates touch, only the touches below press widgets.
  if (!m_input.MouseEmulatesTouch()) {
    const Vector2 mouse = ToWindow(m_input.MousePosition());
    // Down goes before up, so a click that starts and ends within one frame finds its own press.
    if (m_input.GetMouseButtonDown(0)) PointerDown(kMousePointer, mouse);
    if (m_input.GetMouseButtonUp(0)) PointerUp(kMousePointer, mouse, false);
  }
  // Copies: a handler may change what the touches are.
  const std::vector<Touch> touches = m_input.Touches();
  for (const Touch& t : touches) {
    const Vector2 at = ToWindow(t.position);
    if (t.phase == TouchPhase::Began) PointerDown(t.finger_id, at);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      PointerUp(t.finger_id, at, t.phase == TouchPhase::Canceled);
    }
  }
  if (!m_focus_paused) {
    // Runs after the pointers, so the candidates reflect what their handlers opened, closed or
    // disabled. Unscaled time keeps the focus working while the game is paused by time scale.
    m_focus.Update(m_input, FocusCandidates(), Time::UnscaledDeltaTime(),
                   [](Selectable& widget) { Press(*widget.GetObject()); });
  }
}

void UiModule::OnLayout() {
  // Covers root canvases of every mode, not just screen ones; nested canvases are left to the root
  // whose tree they belong to.
  for (Canvas* c : RootCanvases()) c->Layout();
}

// Gathers the text rasters of all root canvases for every camera's world-to-pixel matrix, then
// hands them to the render backend in a single call.
void UiModule::OnSceneLoaded() {
  std::vector<Affine2> views;
  for (const Camera* camera : m_render.Cameras()) views.push_back(camera->View().world_to_pixel);
  std::vector<TextureKey> rasters;
  for (Canvas* c : RootCanvases()) c->PrepareTexts(views, rasters);
  m_render.Backend().PrepareTexts(rasters);
}

void UiModule::DrawOverlay(DrawList& list) {
  const PixelRect clip{0, 0, Screen::Width(), Screen::Height()};
  for (Canvas* c : ScreenCanvases()) c->Draw(list, clip, c->ScreenMatrix());
  // Drawn last, so the focus frame lies over every screen canvas.
  m_focus.Draw(list, clip);
}

}  // namespace zr
