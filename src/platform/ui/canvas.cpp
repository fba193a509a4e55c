#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"

#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_target.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_module.hpp"

namespace zr {

ZR_REGISTER_CLASS(Canvas);

void Canvas::Describe(Fields<Canvas>& f) {
  f("m_render_mode", &Canvas::m_render_mode);
  f("m_reference_resolution", &Canvas::m_reference_resolution);
  f("m_match", &Canvas::m_match);
  f("m_sorting_order", &Canvas::m_sorting_order);
  f("m_sorting_layer", &Canvas::m_sorting_layer);
}

void Canvas::OnEnable() {
  Engine::Current().Module<UiModule>().AddCanvas(this);
  if (m_render_mode == RenderMode::WorldSpace) Engine::Current().Module<RenderModule>().AddWorldDrawable(this);
}

void Canvas::OnDisable() {
  Engine::Current().Module<UiModule>().RemoveCanvas(this);
  Engine::Current().Module<RenderModule>().RemoveWorldDrawable(this);
}

float Canvas::ScaleFactor() const {
  const float rw = m_reference_resolution.x > 0 ? m_reference_resolution.x : 1.0f;
  const float rh = m_reference_resolution.y > 0 ? m_reference_resolution.y : 1.0f;
  // Blended in log space, so a screen twice as wide and half as high keeps scale 1 at 0.5.
  const float lw = std::log2(static_cast<float>(Screen::Width()) / rw);
  const float lh = std::log2(static_cast<float>(Screen::Height()) / rh);
  return std::exp2(lw + (lh - lw) * m_match);
}

Vector2 Canvas::Size() const {
  const float s = ScaleFactor();
  return {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

Affine2 Canvas::ScreenMatrix() const {
  const float s = ScaleFactor();
  return Affine2::TRS({static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f}, 0.0f,
                      {s, -s});
}

void Canvas::Layout() {
  m_entries.clear();
  Object& root = *GetObject();
  Vector2 min, size;
  if (m_render_mode == RenderMode::ScreenSpace) {
    size = Size();
    min = size * -0.5f;
  } else {
    const RectTransform* rt = root.GetComponent<RectTransform>();
    size = rt ? rt->SizeDelta() : Vector2{};
    const Vector2 pivot = rt ? rt->Pivot() : Vector2{0.5f, 0.5f};
    min = {-pivot.x * size.x, -pivot.y * size.y};
  }
  if (RectTransform* rt = root.GetComponent<RectTransform>()) rt->StoreLayout(min, size, Affine2{});
  float alpha = 1.0f;
  bool interactable = true, catches = true;
  if (const CanvasGroup* g = root.GetComponent<CanvasGroup>(); g && g->IsActiveAndEnabled()) {
    alpha = g->Alpha();
    interactable = g->Interactable();
    catches = g->BlocksRaycasts();
  }
  AddGraphics(root, min, size, Affine2{}, alpha, interactable, catches);
  Visit(root, min, size, Affine2{}, alpha, interactable, catches);
}

void Canvas::PrepareTexts() {
  Object& root = *GetObject();
  Vector2 size = Size();
  Vector2 min = size * -0.5f;
  if (m_render_mode != RenderMode::ScreenSpace) {
    const RectTransform* rt = root.GetComponent<RectTransform>();
    size = rt ? rt->SizeDelta() : Vector2{};
    const Vector2 pivot = rt ? rt->Pivot() : Vector2{0.5f, 0.5f};
    min = {-pivot.x * size.x, -pivot.y * size.y};
  }
  PrepareTexts(root, min, size, Affine2{});
}

void Canvas::PrepareTexts(Object& o, Vector2 min, Vector2 size, const Affine2& to_canvas) {
  for (Text* t : o.GetComponents<Text>()) t->LayoutWidget(size);
  for (Object* child : o.Children()) {
    Vector2 child_min, child_size;
    Affine2 child_to_canvas;
    RectTransform::Place(*child, child->GetComponent<RectTransform>(), min, size, to_canvas, child_min, child_size,
                         child_to_canvas);
    PrepareTexts(*child, child_min, child_size, child_to_canvas);
  }
}

void Canvas::AddGraphics(Object& o, Vector2 min, Vector2 size, const Affine2& to_canvas, float alpha, bool interactable,
                         bool catches) {
  for (Selectable* s : o.GetComponents<Selectable>()) s->SetGroupsAllow(interactable);
  for (Graphic* g : o.GetComponents<Graphic>()) {
    if (!g->IsActiveAndEnabled()) continue;
    g->LayoutWidget(size);
    m_entries.push_back({Ref<Graphic>(g), to_canvas, min, size, alpha, catches});
  }
}

void Canvas::Visit(Object& o, Vector2 parent_min, Vector2 parent_size, const Affine2& parent_to_canvas, float alpha,
                   bool interactable, bool catches) {
  for (Object* child : o.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    RectTransform* rt = child->GetComponent<RectTransform>();
    Vector2 min, size;
    Affine2 to_canvas;
    RectTransform::Place(*child, rt, parent_min, parent_size, parent_to_canvas, min, size, to_canvas);
    if (rt) rt->StoreLayout(min, size, to_canvas);
    float a = alpha;
    bool i = interactable, c = catches;
    if (const CanvasGroup* g = child->GetComponent<CanvasGroup>(); g && g->IsActiveAndEnabled()) {
      a *= g->Alpha();
      i = i && g->Interactable();
      c = c && g->BlocksRaycasts();
    }
    AddGraphics(*child, min, size, to_canvas, a, i, c);
    Visit(*child, min, size, to_canvas, a, i, c);
  }
}

void Canvas::Draw(DrawList& list, const PixelRect& clip, const Affine2& canvas_to_pixel) {
  for (const Entry& e : m_entries) {
    Graphic* g = e.graphic.Get();
    if (!g || !g->IsActiveAndEnabled()) continue;
    Color tint = Color::White();
    if (const Selectable* s = g->GetObject()->GetComponent<Selectable>(); s && s->Enabled()) tint = s->Tint();
    g->DrawWidget(list, clip, canvas_to_pixel * e.to_canvas, e.min, e.size, e.alpha, tint);
  }
}

void Canvas::DrawInWorld(const CameraView& view, DrawList& list) {
  Draw(list, view.viewport, view.world_to_pixel * GetTransform().WorldMatrix());
}

Object* Canvas::Hit(Vector2 window_pixel, bool& hit) const {
  hit = false;
  Affine2 from_pixel;
  if (!ScreenMatrix().Inverse(from_pixel)) return nullptr;
  const Vector2 point = from_pixel.Apply(window_pixel);
  for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
    const Graphic* g = it->graphic.Get();
    if (!it->catches || !g || !g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
    Affine2 inverse;
    if (!it->to_canvas.Inverse(inverse)) continue;
    const Vector2 local = inverse.Apply(point);
    if (local.x < it->min.x || local.y < it->min.y || local.x > it->min.x + it->size.x ||
        local.y > it->min.y + it->size.y) {
      continue;
    }
    hit = true;
    for (Object* o = g->GetObject(); o; o = o->Parent()) {
      for (const auto& c : o->Components()) {
        if (c->IsActiveAndEnabled() && dynamic_cast<PointerTarget*>(c.get())) return o;
      }
      if (o == GetObject()) break;
    }
    return nullptr;
  }
  return nullptr;
}

}  // namespace zr
