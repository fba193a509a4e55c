#pragma once

#include <string>
#include <string_view>

#include "platform/core/vector2.hpp"
#include "platform/data/resource_loader.hpp"

namespace zr {

// A picture under "Sprites/" (SVG or PNG). The renderer rasterises it at the size it
// is drawn. The pivot (0..1 of width and height, y up) comes from a "data-pivot"
// attribute of the SVG root, "x y", or defaults to the centre. A soft picture (a mist of
// gradients) whose look needs few pixels says so with "data-raster-scale", the share of
// its drawn size it is rasterised at ("0.25": a quarter on each side, 1/16 of the
// memory); drawing stretches it.
class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;

  const std::string& ResourcePath() const { return m_resource_path; }
  const std::string& File() const { return m_file; }
  Vector2 Pivot() const { return m_pivot; }
  // Size in pixels of the picture's own coordinate space (SVG viewBox or PNG size).
  Vector2 PixelSize() const { return m_pixel_size; }
  Vector2 WorldSize() const { return m_pixel_size / kPixelsPerUnit; }
  // From kSmallestRasterScale to 1.
  float RasterScale() const { return m_raster_scale; }
  static constexpr float kSmallestRasterScale = 0.0625f;
  std::string DumpName() const { return m_resource_path; }

  static Sprite* Load(std::string_view path);

 private:
  std::string m_resource_path;
  std::string m_file;
  Vector2 m_pivot{0.5f, 0.5f};
  Vector2 m_pixel_size{100.0f, 100.0f};
  float m_raster_scale = 1.0f;
};

template <>
struct ResourceLoader<Sprite> {
  static constexpr const char* kReferenceKey = "sprite";
  static Sprite* Load(std::string_view path) { return Sprite::Load(path); }
};

}  // namespace zr
