#pragma once

#include <string>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/core/vector3.hpp"
#include "platform/data/class_info.hpp"
#include "shared/texts/simple_monolog.hpp"

namespace zr {

class Canvas;
class Object;
class TextnamePlayer;

// Everything the level writes into the world: rising numbers and words in a few
// fixed colours (damage, healing, money, "CRIT"), one dialogue bubble per speaker and
// name tags, all on the level's world-space canvas and all requested on the bus.
class ManagerTextRender : public Component {
  ZR_CLASS(ManagerTextRender)
 public:
  static constexpr const char* kTextNormal = "Prefabs/Common/TextNormal";
  static constexpr const char* kSimpleMonolog = "Prefabs/Common/SimpleMonolog";
  static constexpr const char* kTextNamePlayer = "Prefabs/Common/TextNamePlayer";
  static constexpr int kPreloadTexts = 60;
  // Numbers of one colour landing on one spot this soon after each other add up in
  // one text, which stays low while it grows: sustained fire reads as one number.
  static constexpr double kMergeWindow = 0.6;
  static constexpr float kMergeRadius = 1.0f;

  static constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr Color kGold{1.0f, 0.95f, 0.0f, 1.0f};

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void add_normal_text(Vector3 position, std::string text) { AddText(position, text, kWhite); }
  void add_red_text(Vector3 position, std::string text) { AddText(position, text, kRed); }
  void add_green_text(Vector3 position, std::string text) { AddText(position, text, kGreen); }
  void add_gold_text(Vector3 position, std::string text) { AddText(position, text, kGold); }
  void add_color_text(Vector3 position, std::string text, Color color) { AddText(position, text, color); }
  void Monolog(SimpleMonolog::Param param);
  void ShowNamePlayer(Object* target, std::string name, bool is_hide);
  void DeleteNamePlayer(Object* target);

  // The speaker's bubble; none before the speaker's first line.
  SimpleMonolog* BubbleOf(const Object* speaker) const;

  static void Describe(Fields<ManagerTextRender>& f);

 private:
  struct Bubble {
    Ref<Object> speaker;
    Ref<SimpleMonolog> monolog;
  };
  struct NameTag {
    Ref<Object> target;
    Ref<TextnamePlayer> tag;
  };
  // A rising number still taking in the numbers that land on its spot.
  struct GrowingNumber {
    Ref<Object> copy;
    Vector3 spot;    // where it was placed, its sideways slot included
    Vector3 origin;  // the position it was asked for
    Color color;
    double born;
    long long value;
  };

  void AddText(Vector3 position, const std::string& text, Color color);
  // Adds `value` to a growing number of this colour on this spot; false when none.
  bool MergeNumber(Vector3 position, long long value, Color color);
  Object* CanvasObject() const;

  Ref<Canvas> m_canvas;
  const Object* m_text = nullptr;
  const SimpleMonolog* m_text_monolog = nullptr;
  std::vector<Bubble> m_monologs;
  std::vector<NameTag> m_players;
  std::vector<GrowingNumber> m_growing;
};

}  // namespace zr
