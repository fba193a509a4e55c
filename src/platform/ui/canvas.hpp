#pragma once

#include <string>
#include <vector>

#include "platform/core/affine2.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"
#include "platform/render/camera_view.hpp"

namespace zr {

class Graphic;
class Selectable;

// The root of a widget tree. A screen canvas covers the whole window over every
// camera and is laid out in canvas units scaled from a reference resolution
// (`m_match` 0 keeps the width, 1 the height, between blends them); several draw
// by sorting order. A world canvas stands in the world at its object's pose and is
// drawn by every camera among the sprites (floating texts). Inside a canvas,
// widgets draw in hierarchy order: a later sibling covers an earlier one. A
// RectMask cuts the widgets at and below it to its rectangle.
class Canvas : public Component, public WorldDrawable {
  ZR_CLASS(Canvas)
 public:
  enum class RenderMode { ScreenSpace = 0, WorldSpace = 1 };

  static void Describe(Fields<Canvas>& f);

  RenderMode Mode() const { return m_render_mode; }
  void SetMode(RenderMode mode) { m_render_mode = mode; }
  Vector2 ReferenceResolution() const { return m_reference_resolution; }
  int SortingOrder() const { return m_sorting_order; }
  void SetSortingOrder(int order) { m_sorting_order = order; }
  // Window pixels per canvas unit of a screen canvas.
  float ScaleFactor() const;
  // A screen canvas's rectangle in canvas units (the window's size over the scale).
  Vector2 Size() const;

  // Lays every active widget out and records the draw and hit order.
  void Layout();
  // Fits every text of the canvas, shown or not, at the size it has now: a panel that
  // opens later (or the play screen after the mission panel) finds its texts measured,
  // and adds the rasters its lines are drawn from to `rasters`: a screen canvas's, or a
  // world canvas's as each of these camera views shows it now.
  void PrepareTexts(const std::vector<Affine2>& world_to_pixels, std::vector<TextureKey>& rasters);
  void Draw(DrawList& list, const PixelRect& clip, const Affine2& canvas_to_pixel);
  // The screen canvas's matrix from canvas units to window pixels (y down).
  Affine2 ScreenMatrix() const;
  // The topmost widget under a window pixel (y down) of a screen canvas. `hit` says
  // whether anything caught the pointer; the target is the nearest object at or
  // above the caught graphic with pointer listeners, or none.
  Object* Hit(Vector2 window_pixel, bool& hit) const;
  // The interactable widgets of a screen canvas that keys and controllers can focus,
  // in draw order, with the window-pixel box (y down) of their graphic.
  struct Focusable {
    Ref<Selectable> widget;
    Vector2 min;
    Vector2 max;
  };
  void CollectFocusables(std::vector<Focusable>& out) const;

  void OnEnable() override;
  void OnDisable() override;
  const std::string& SortingLayerName() const override { return m_sorting_layer; }
  int SortingOrderValue() const override { return m_sorting_order; }
  void DrawInWorld(const CameraView& view, DrawList& list) override;

 private:
  // The part of the canvas a RectMask lets through, in canvas units.
  struct ClipBox {
    bool on = false;
    Vector2 min;
    Vector2 max;
    bool Contains(Vector2 p) const { return !on || (p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y); }
  };
  struct Entry {
    Ref<Graphic> graphic;
    Affine2 to_canvas;
    Vector2 min;
    Vector2 size;
    float alpha = 1.0f;
    bool catches = true;
    ClipBox mask;
  };
  // The mask below `o`: its own rectangle (as a box in canvas units) cut by `outer`.
  static ClipBox MaskOf(const Object& o, Vector2 min, Vector2 size, const Affine2& to_canvas, const ClipBox& outer);
  void Visit(Object& o, Vector2 parent_min, Vector2 parent_size, const Affine2& parent_to_canvas, float alpha,
             bool interactable, bool catches, const ClipBox& mask);
  struct Rasters {
    const std::vector<Affine2>& to_pixels;  // from the canvas to the pixels it is seen at
    std::vector<TextureKey>& keys;
  };
  void PrepareTexts(Object& o, Vector2 min, Vector2 size, const Affine2& to_canvas, Rasters& out);
  void AddGraphics(Object& o, Vector2 min, Vector2 size, const Affine2& to_canvas, float alpha, bool interactable,
                   bool catches, const ClipBox& mask);

  RenderMode m_render_mode = RenderMode::ScreenSpace;
  Vector2 m_reference_resolution{1280.0f, 720.0f};
  float m_match = 0.5f;
  int m_sorting_order = 0;
  std::string m_sorting_layer = "Default";

  std::vector<Entry> m_entries;
};

}  // namespace zr
