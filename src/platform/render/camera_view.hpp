#pragma once

#include <string>

#include "platform/core/affine2.hpp"
#include "platform/render/draw_list.hpp"

namespace zr {

class Camera;

// How one camera maps the world into its part of the window this frame.
struct CameraView {
  const Camera* camera = nullptr;
  Affine2 world_to_pixel;
  // The camera's viewport in window pixels, y down: also the clip rectangle.
  PixelRect viewport;
  float pixels_per_unit = 1.0f;
};

// Something drawn by every camera among the sprites (world-space canvases).
class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;
  virtual const std::string& SortingLayerName() const = 0;
  virtual int SortingOrderValue() const = 0;
  virtual void DrawInWorld(const CameraView& view, DrawList& list) = 0;
};

// Something drawn once over all cameras (screen-space canvases).
class OverlayDrawable {
 public:
  virtual ~OverlayDrawable() = default;
  virtual void DrawOverlay(DrawList& list) = 0;
};

}  // namespace zr
