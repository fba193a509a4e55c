#pragma once

#include "platform/core/color.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

struct CameraView;
class DrawList;

// A point light: an additive glow of its colour around the object, `radius` world
// units wide, as bright as `intensity` (0 puts it out).
class Light2D : public Component {
  ZR_CLASS(Light2D)
 public:
  static void Describe(Fields<Light2D>& f);

  Color GetColor() const { return m_color; }
  void SetColor(Color c) { m_color = c; }
  float Intensity() const { return m_intensity; }
  void SetIntensity(float intensity) { m_intensity = intensity; }
  float Radius() const { return m_radius; }
  void SetRadius(float radius) { m_radius = radius; }

  void OnEnable() override;
  void OnDisable() override;
  void Draw(const CameraView& view, DrawList& list) const;

 private:
  Color m_color{1.0f, 0.85f, 0.6f, 1.0f};
  float m_intensity = 1.0f;
  float m_radius = 2.0f;
};

}  // namespace zr
