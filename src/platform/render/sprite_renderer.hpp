#pragma once

#include <string>

#include "platform/core/color.hpp"
#include "platform/data/class_info.hpp"
#include "platform/data/sprite.hpp"
#include "platform/render/draw_list.hpp"

namespace zr {

struct Affine2;
struct CameraView;

// Draws a sprite at its object's world pose: picture, tint with alpha, mirroring,
// sorting layer and order (lower on screen in front within a layer when sorted by y).
// It is drawn while it is enabled on an active object. The picture's pixels map to
// world units at 100 per unit around the sprite's pivot, rasterised at the size drawn.
class SpriteRenderer : public Component {
  ZR_CLASS(SpriteRenderer)
 public:
  static void Describe(Fields<SpriteRenderer>& f);

  Sprite* GetSprite() const { return m_sprite; }
  void SetSprite(Sprite* sprite) { m_sprite = sprite; }
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  bool FlipX() const { return m_flip_x; }
  void SetFlipX(bool flip) { m_flip_x = flip; }
  bool FlipY() const { return m_flip_y; }
  void SetFlipY(bool flip) { m_flip_y = flip; }
  const std::string& SortingLayer() const { return m_sorting_layer; }
  void SetSortingLayer(std::string layer) { m_sorting_layer = std::move(layer); }
  int SortingOrder() const { return m_sorting_order; }
  void SetSortingOrder(int order) { m_sorting_order = order; }
  bool SortByY() const { return m_sort_by_y; }
  void SetSortByY(bool sort) { m_sort_by_y = sort; }
  // Drawn by the cameras: enabled on an active object.
  bool IsVisible() const { return IsActiveAndEnabled(); }
  // Material values the game sets: fill amount of a fill shader, scrolling offset.
  float FillAmount() const { return m_fill_amount; }
  void SetFillAmount(float fill) { m_fill_amount = fill; }
  Vector2 TextureOffset() const { return m_texture_offset; }
  void SetTextureOffset(Vector2 offset) { m_texture_offset = offset; }

  void OnEnable() override;
  void OnDisable() override;
  void Draw(const CameraView& view, DrawList& list) const;
  // The picture's key drawn through `world_to_pixel` at the object's pose.
  TextureKey PictureKey(const Affine2& world_to_pixel) const;

 private:
  Sprite* m_sprite = nullptr;
  Color m_color{};
  bool m_flip_x = false;
  bool m_flip_y = false;
  std::string m_sorting_layer = "Default";
  int m_sorting_order = 0;
  bool m_sort_by_y = false;
  float m_fill_amount = 1.0f;
  Vector2 m_texture_offset{};
};

}  // namespace zr
