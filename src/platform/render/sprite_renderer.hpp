#pragma once

#include <string>

#include "platform/core/color.hpp"
#include "platform/data/class_info.hpp"
#include "platform/data/sprite.hpp"

namespace zr {

// Draws a sprite at its object's world pose: picture, tint with alpha, mirroring,
// sorting layer and order (lower on screen in front within a layer when sorted by y).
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
  int SortingOrder() const { return m_sorting_order; }
  void SetSortingOrder(int order) { m_sorting_order = order; }
  bool SortByY() const { return m_sort_by_y; }
  // Material values the game sets: fill amount of a fill shader, scrolling offset.
  float FillAmount() const { return m_fill_amount; }
  void SetFillAmount(float fill) { m_fill_amount = fill; }
  Vector2 TextureOffset() const { return m_texture_offset; }
  void SetTextureOffset(Vector2 offset) { m_texture_offset = offset; }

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
