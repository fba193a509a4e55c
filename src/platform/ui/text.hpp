#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphic.hpp"

namespace zr {

// A UTF-8 text over the widget's rectangle (Latin, Turkish and Cyrillic letters with
// the default DejaVu Sans): "\n" breaks lines and long lines wrap at spaces. With
// best fit the layout picks the largest size from `m_min_size` to `m_max_size` that
// fits the rectangle; the size it chose is readable after the layout pass. A line
// that comes out wider at the pixel size it is drawn at (a small window) is drawn
// narrower, so no text spills out of its box.
class Text : public Graphic {
  ZR_CLASS(Text)
 public:
  enum class Alignment {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };

  static void Describe(Fields<Text>& f);
  // Every text's size (and the largest best fit may choose) is multiplied by this: the
  // player's text size setting. Texts lay themselves out again at the next layout.
  static void SetSizeScale(float scale);
  static float SizeScale();

  const std::string& GetText() const { return m_text; }
  void SetText(std::string text) { m_text = std::move(text); }
  int FontSize() const { return m_font_size; }
  void SetFontSize(int size) { m_font_size = size; }
  bool BestFit() const { return m_best_fit; }
  void SetBestFit(bool best_fit) { m_best_fit = best_fit; }
  int MinSize() const { return m_min_size; }
  void SetMinSize(int size) { m_min_size = size; }
  // The largest size best fit may choose.
  int MaxSize() const { return m_max_size; }
  void SetMaxSize(int size) { m_max_size = size; }
  Alignment GetAlignment() const { return m_alignment; }
  void SetAlignment(Alignment alignment) { m_alignment = alignment; }
  // A rim of `OutlineColor` around every glyph, `OutlineWidth` wide in the text's own
  // units (those of its font size, so the rim scales with the text), so a line reads on
  // any floor; none while the colour is fully transparent.
  Color OutlineColor() const { return m_outline_color; }
  void SetOutline(Color color, float width) {
    m_outline_color = color;
    m_outline_width = width;
  }
  float OutlineWidth() const { return m_outline_width; }
  // The font file, or empty for the project's default font.
  const std::string& Font() const { return m_font; }

  // After a layout pass: the size used, the lines drawn, the rectangle they were laid
  // out in and the height of the lines together (which may exceed the rectangle).
  int ChosenFontSize() const { return m_chosen_size; }
  const std::vector<std::string>& Lines() const { return m_lines; }
  Vector2 LayoutSize() const { return m_layout_size; }
  float BlockHeight() const { return m_block_height; }
  // The file of the font the text is drawn with.
  std::string FontFile() const;

  void LayoutWidget(Vector2 size) override;
  // After a layout: measures the lines at the pixel size they are drawn at through
  // `to_pixel` and adds the rasters they are drawn from.
  void PrepareDraw(const Affine2& to_pixel, std::vector<TextureKey>& rasters) const;
  void DrawWidget(DrawList& list, const PixelRect& clip, const Affine2& to_pixel, Vector2 min, Vector2 size,
                  float alpha, Color tint) override;

 private:
  // The pixel size the lines are rasterised at, drawn through a matrix of this scale.
  int PixelSize(float scale) const;
  // Lines of the text at `size` within `width`; false when a line had to overflow.
  bool Wrap(int size, float width, std::vector<std::string>& lines) const;

  std::string m_text;
  int m_font_size = 14;
  bool m_best_fit = false;
  int m_min_size = 10;
  int m_max_size = 40;
  Alignment m_alignment = Alignment::UpperLeft;
  float m_line_spacing = 1.0f;
  bool m_wrap = true;
  std::string m_font;
  Color m_outline_color{0.0f, 0.0f, 0.0f, 0.0f};
  float m_outline_width = 2.0f;

  std::vector<std::string> m_lines;
  int m_chosen_size = 0;
  Vector2 m_layout_size{};
  float m_block_height = 0.0f;
  std::string m_layout_key;
};

}  // namespace zr
