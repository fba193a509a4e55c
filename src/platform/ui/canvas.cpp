/*
 * Flattens a tree of objects into an ordered list of graphics, each with its resolved rectangle,
 * matrix, opacity, pointer flag and mask, and serves drawing, hit testing and focus collection
 * from that list. Layout rebuilds the list by walking down from the canvas's object, each level
 * handing its rectangle and group state to its children. It has to run before Draw, Hit or
 * CollectFocusables, which see the tree as it stood then. Drawing reads the list forwards and Hit
 * reads it backwards, so what is painted last catches the pointer first. PrepareTexts walks the
 * tree on its own and leaves the list untouched.
 */
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_target.hpp"
#include "platform/ui/rect_mask.hpp"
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
  // The mode is read only here: SetMode just stores the value, so a change on an enabled canvas
  // does not register or remove the world drawable by itself.
  if (m_render_mode == RenderMode::WorldSpace) Engine::Current().Module<RenderModule>().AddWorldDrawable(this);
}

void Canvas::OnDisable() {
  Engine::Current().Module<UiModule>().RemoveCanvas(this);
  Engine::Current().Module<RenderModule>().RemoveWorldDrawable(this);
}

float Canvas::ScaleFactor() const {
  // A zero or negative reference side counts as 1, which keeps the division and the logarithm
  // below defined.
  const float rw = m_reference_resolution.x > 0 ? m_reference_resolution.x : 1.0f;
  const float rh = m_reference_resolution.y > 0 ? m_reference_resolution.y : 1.0f;
  // Blended in log space, so a screen twice as wide and half as high keeps scale 1 at 0.5.
  const float lw = std::log2(static_cast<float>(Screen::Width()) / rw);
  const float lh = std::log2(static_cast<float>(Screen::Height()) / rh);
  // For a 2560x720 window and a 1280x720 reference, lw is 1 and lh is 0: match 0 gives scale 2,
  // match 1 gives 1, and 0.5 gives about 1.41.
  return std::exp2(lw + (lh - lw) * m_match);
}

Vector2 Canvas::Size() const {
  const float s = ScaleFactor();
  return {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

Affine2 Canvas::ScreenMatrix() const {
  const float s = ScaleFactor();
  // Canvas units have their origin in the middle of the window and y up, hence the half-size
  // offset and the negative y scale. At scale 1 in a 1280x720 window, (0, 100) lands on pixel
  // (640, 260).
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
    // The pivot is the local origin, so a 200x100 canvas with pivot (0.5, 0.5) starts at (-100,
    // -50).
    min = {-pivot.x * size.x, -pivot.y * size.y};
  }
  if (RectTransform* rt = root.GetComponent<RectTransform>()) rt->StoreLayout(min, size, Affine2{});
  float alpha = 1.0f;
  bool interactable = true, catches = true;
  // Visit reads groups on children only, so the root's own group has to be applied here.
  if (const CanvasGroup* g = root.GetComponent<CanvasGroup>(); g && g->IsActiveAndEnabled()) {
    alpha = g->Alpha();
    interactable = g->Interactable();
    catches = g->BlocksRaycasts();
  }
  const ClipBox mask = MaskOf(root, min, size, Affine2{}, ClipBox{});
  // The root's graphics go in before its descendants', so children cover their parent; Visit keeps
  // the same order at each level.
  AddGraphics(root, min, size, Affine2{}, alpha, interactable, catches, mask);
  Visit(root, min, size, Affine2{}, alpha, interactable, catches, mask);
}

Canvas::ClipBox Canvas::MaskOf(const Object& o, Vector2 min, Vector2 size, const Affine2& to_canvas,
                               const ClipBox& outer) {
  const RectMask* mask = o.GetComponent<RectMask>();
  if (!mask || !mask->IsActiveAndEnabled()) return outer;
  // Starts inside out, so the first corner sets both bounds. A rotated mask ends up as the upright
  // box around its four corners, not as the rotated shape.
  ClipBox box{true, {1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Vector2 corner : {min, Vector2{min.x + size.x, min.y}, Vector2{min.x, min.y + size.y}, min + size}) {
    const Vector2 p = to_canvas.Apply(corner);
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  // Nested masks intersect: an outer box spanning x 0 to 100 and an own box spanning 50 to 150
  // leave 50 to 100.
  if (outer.on) {
    box.min = {std::max(box.min.x, outer.min.x), std::max(box.min.y, outer.min.y)};
    box.max = {std::min(box.max.x, outer.max.x), std::min(box.max.y, outer.max.y)};
  }
  return box;
}

void Canvas::PrepareTexts(const std::vector<Affine2>& world_to_pixels, std::vector<TextureKey>& rasters) {
  Object& root = *GetObject();
  Vector2 size = Size();
  Vector2 min = size * -0.5f;
  // The rectangle must be worked out as in Layout; otherwise texts would be measured at a size
  // they are not drawn at.
  if (m_render_mode != RenderMode::ScreenSpace) {
    const RectTransform* rt = root.GetComponent<RectTransform>();
    size = rt ? rt->SizeDelta() : Vector2{};
    const Vector2 pivot = rt ? rt->Pivot() : Vector2{0.5f, 0.5f};
    min = {-pivot.x * size.x, -pivot.y * size.y};
  }
  std::vector<Affine2> to_pixels;
  if (m_render_mode == RenderMode::ScreenSpace) {
    to_pixels.push_back(ScreenMatrix());
  } else {
    // One matrix per camera view. With no views the texts are still laid out, but no raster keys
    // are added.
    for (const Affine2& view : world_to_pixels) to_pixels.push_back(view * GetTransform().WorldMatrix());
  }
  Rasters out{to_pixels, rasters};
  PrepareTexts(root, min, size, Affine2{}, out);
}

void Canvas::PrepareTexts(Object& o, Vector2 min, Vector2 size, const Affine2& to_canvas, Rasters& out) {
  for (Text* t : o.GetComponents<Text>()) {
    t->LayoutWidget(size);
    for (const Affine2& to_pixel : out.to_pixels) t->PrepareDraw(to_pixel * to_canvas, out.keys);
  }
  // Unlike Visit, this does not skip inactive children, which is how texts on closed panels get
  // measured too.
  for (Object* child : o.Children()) {
    Vector2 child_min, child_size;
    Affine2 child_to_canvas;
    RectTransform::Place(*child, child->GetComponent<RectTransform>(), min, size, to_canvas, child_min, child_size,
                         child_to_canvas);
    PrepareTexts(*child, child_min, child_size, child_to_canvas, out);
  }
}

void Canvas::AddGraphics(Object& o, Vector2 min, Vector2 size, const Affine2& to_canvas, float alpha, bool interactable,
                         bool catches, const ClipBox& mask) {
  // Selectables learn the combined group state here, so a change to a CanvasGroup reaches them at
  // the next Layout.
  for (Selectable* s : o.GetComponents<Selectable>()) s->SetGroupsAllow(interactable);
  for (Graphic* g : o.GetComponents<Graphic>()) {
    if (!g->IsActiveAndEnabled()) continue;
    g->LayoutWidget(size);
    m_entries.push_back({Ref<Graphic>(g), to_canvas, min, size, alpha, catches, mask});
  }
}

void Canvas::Visit(Object& o, Vector2 parent_min, Vector2 parent_size, const Affine2& parent_to_canvas, float alpha,
                   bool interactable, bool catches, const ClipBox& parent_mask) {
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
      // Opacity multiplies down the tree: 0.5 inside 0.5 gives 0.25. The two flags combine with
      // "and", so an inner group can switch them off but not back on.
      a *= g->Alpha();
      i = i && g->Interactable();
      c = c && g->BlocksRaycasts();
    }
    // The child's own mask already applies to the child's own graphics, not just to what lies
    // below it.
    const ClipBox mask = MaskOf(*child, min, size, to_canvas, parent_mask);
    AddGraphics(*child, min, size, to_canvas, a, i, c, mask);
    Visit(*child, min, size, to_canvas, a, i, c, mask);
  }
}

void Canvas::Draw(DrawList& list, const PixelRect& clip, const Affine2& canvas_to_pixel) {
  for (const Entry& e : m_entries) {
    Graphic* g = e.graphic.Get();
    // The list may be older than the tree: a graphic can have gone or been disabled since Layout.
    if (!g || !g->IsActiveAndEnabled()) continue;
    Color tint = Color::White();
    if (const Selectable* s = g->GetObject()->GetComponent<Selectable>(); s && s->Enabled()) tint = s->Tint();
    PixelRect cut = clip;
    if (e.mask.on) {
      float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
      for (const Vector2 corner :
           {e.mask.min, Vector2{e.mask.max.x, e.mask.min.y}, Vector2{e.mask.min.x, e.mask.max.y}, e.mask.max}) {
        const Vector2 p = canvas_to_pixel.Apply(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
      // Rounds outwards so partly covered pixels stay visible: 10.3 to 20.2 becomes 10 to 21. The
      // result never reaches beyond the caller's clip.
      const int left = std::max(clip.x, static_cast<int>(std::floor(x0)));
      const int top = std::max(clip.y, static_cast<int>(std::floor(y0)));
      const int right = std::min(clip.x + clip.w, static_cast<int>(std::ceil(x1)));
      const int bottom = std::min(clip.y + clip.h, static_cast<int>(std::ceil(y1)));
      if (right <= left || bottom <= top) continue;
      cut = {left, top, right - left, bottom - top};
    }
    g->DrawWidget(list, cut, canvas_to_pixel * e.to_canvas, e.min, e.size, e.alpha, tint);
  }
}

void Canvas::DrawInWorld(const CameraView& view, DrawList& list) {
  // The object's pose is read at draw time, so a canvas that only moves in the world needs no new
  // Layout.
  Draw(list, view.viewport, view.world_to_pixel * GetTransform().WorldMatrix());
}

void Canvas::CollectFocusables(std::vector<Focusable>& out) const {
  const Affine2 to_pixel = ScreenMatrix();
  for (const Entry& e : m_entries) {
    const Graphic* g = e.graphic.Get();
    if (!g || !g->IsActiveAndEnabled() || e.alpha < 0.05f) continue;
    Selectable* s = g->GetObject()->GetComponent<Selectable>();
    if (!s || !s->IsInteractable() || !s->IsFocusable()) continue;
    // Graphics on one object sit next to each other in the list, so comparing with the last result
    // is enough to report their widget once, with the first graphic's box.
    if (!out.empty() && out.back().widget == s) continue;
    const Affine2 m = to_pixel * e.to_canvas;
    // The screen matrix flips y and widgets may be rotated, so the pixel box has to be rebuilt
    // from all four corners.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector2 corner :
         {e.min, e.min + Vector2{e.size.x, 0.0f}, e.min + Vector2{0.0f, e.size.y}, e.min + e.size}) {
      const Vector2 p = m.Apply(corner);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    out.push_back({Ref<Selectable>(s), lo, hi});
  }
}

Object* Canvas::Hit(Vector2 window_pixel, bool& hit) const {
  hit = false;
  Affine2 from_pixel;
  if (!ScreenMatrix().Inverse(from_pixel)) return nullptr;
  const Vector2 point = from_pixel.Apply(window_pixel);
  for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
    const Graphic* g = it->graphic.Get();
    // Opacity is not tested, so a fully transparent graphic still catches the pointer. The mask is
    // compared in canvas units, before the point is taken into the widget's own space.
    if (!it->catches || !g || !g->IsActiveAndEnabled() || !g->RaycastTarget() || !it->mask.Contains(point)) continue;
    Affine2 inverse;
    // A matrix without an inverse, such as one with zero scale, has no area to hit.
    if (!it->to_canvas.Inverse(inverse)) continue;
    const Vector2 local = inverse.Apply(point);
    if (local.x < it->min.x || local.y < it->min.y || local.x > it->min.x + it->size.x ||
        local.y > it->min.y + it->size.y) {
      continue;
    }
    hit = true;
    // Climbs from the graphic to the canvas's own object, inclusive, so a click on a button's
    // label can reach the button.
    for (Object* o = g->GetObject(); o; o = o->Parent()) {
      for (const auto& c : o->Components()) {
        if (c->IsActiveAndEnabled() && dynamic_cast<PointerTarget*>(c.get())) return o;
      }
      if (o == GetObject()) break;
    }
    // `hit` stays true without a target: the graphic blocks whatever lies beneath it even though
    // nothing listens.
    return nullptr;
  }
  return nullptr;
}

}  // namespace zr
