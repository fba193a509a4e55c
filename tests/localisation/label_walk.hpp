#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/font_cache.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_module.hpp"
#include "ui/panels/abstract_panel.hpp"

namespace zr::test {

inline const std::vector<std::string> kLanguages = {"English", "Russian", "Spanish", "Portuguese",
                                                    "German",  "French",  "Turkish"};

// A label a player can see now: its object path (with "#n" for the n-th repeat of
// a path) and its text.
struct SeenLabel {
  std::string path;
  std::string text;
  Text* widget = nullptr;
};

inline std::string ObjectPath(const Object& o) {
  return o.Parent() ? ObjectPath(*o.Parent()) + "/" + o.Name() : o.Name();
}

// Shown: active, with text, not fully transparent, under no transparent group.
inline bool Shown(const Text& text) {
  if (!text.IsActiveAndEnabled() || text.GetText().empty() || text.GetColor().a <= 0.0f) return false;
  for (const Object* o = text.GetObject(); o; o = o->Parent()) {
    const CanvasGroup* group = o->GetComponent<CanvasGroup>();
    if (group && group->IsActiveAndEnabled() && group->Alpha() <= 0.0f) return false;
  }
  return text.GetObject()->GetComponentInParent<Canvas>() != nullptr;
}

inline void CollectLabels(Object& o, std::map<std::string, int>& repeats, std::vector<SeenLabel>& out) {
  if (!o.ActiveInHierarchy()) return;
  for (Text* text : o.GetComponents<Text>()) {
    if (!Shown(*text)) continue;
    std::string path = ObjectPath(o);
    if (const int n = repeats[path]++; n > 0) path += "#" + std::to_string(n);
    out.push_back({path, text->GetText(), text});
  }
  for (Object* child : o.Children()) CollectLabels(*child, repeats, out);
}

// Every label shown in the open scene and in the objects that outlive scenes, after a
// layout pass.
inline std::vector<SeenLabel> VisibleLabels(Engine& engine) {
  engine.Module<UiModule>().OnLayout();
  std::vector<SeenLabel> out;
  std::map<std::string, int> repeats;
  for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
    for (Object* root : scene->Roots()) CollectLabels(*root, repeats, out);
  }
  return out;
}

// Every panel of the open scene, in hierarchy order.
inline void CollectPanels(Object& o, std::vector<AbstractPanel*>& out) {
  for (const auto& c : o.Components()) {
    if (auto* panel = dynamic_cast<AbstractPanel*>(c.get())) out.push_back(panel);
  }
  for (Object* child : o.Children()) CollectPanels(*child, out);
}
inline std::vector<AbstractPanel*> ScenePanels(Engine& engine) {
  std::vector<AbstractPanel*> out;
  for (Object* root : engine.ActiveScene().Roots()) CollectPanels(*root, out);
  return out;
}

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str(), nullptr, false);
}

// What may stand in any language as it stands in English: what a table of that
// language gives (a name, "OK"), the names of characters and weapons, and texts
// without a word (numbers, "+2", "X 52", arrows).
class SameInEveryLanguage {
 public:
  explicit SameInEveryLanguage(const std::string& language) {
    const std::filesystem::path assets(ZR_ASSET_DIR);
    for (const auto& section : std::filesystem::directory_iterator(assets / "Json" / "Language")) {
      const nlohmann::json table = ReadJson(section.path() / (language + ".json"));
      if (!table.is_object()) continue;
      for (const auto& [key, text] : table.items()) {
        if (!text.is_string()) continue;
        m_texts.insert(text.get<std::string>());
        for (const std::string& word : Words(text.get<std::string>())) m_words.insert(word);
      }
    }
    for (const char* folder : {"Body", "Weapons"}) {
      for (const auto& item : std::filesystem::directory_iterator(assets / "Items" / folder)) {
        const nlohmann::json j = ReadJson(item.path());
        if (j.is_object() && j.contains("m_name") && j["m_name"].is_string()) m_texts.insert(j["m_name"]);
      }
    }
  }

  // A text without a word, one of the tables' texts, a name, or a text made of words
  // that the language's tables use themselves ("MISSION-1" in German).
  bool Allows(const std::string& text) const {
    if (m_texts.contains(text)) return true;
    const std::vector<std::string> words = Words(text);
    return std::all_of(words.begin(), words.end(), [&](const std::string& w) { return m_words.contains(w); });
  }

  static bool HasWord(const std::string& text) { return !Words(text).empty(); }

  // The words of a text: two letters or more in a row (Latin with its accents,
  // Turkish, Cyrillic).
  static std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    auto close = [&] {
      if (Utf8Length(word) >= 2) words.push_back(word);
      word.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      char32_t cp = c;
      std::size_t len = 1;
      if (c >= 0xF0) {
        len = 4;
      } else if (c >= 0xE0) {
        len = 3;
      } else if (c >= 0xC0) {
        len = 2;
      }
      if (len > 1 && i + len <= text.size()) {
        cp = c & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      }
      const bool letter = (cp < 0x80 && std::isalpha(static_cast<int>(cp))) ||
                          (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7) || (cp >= 0x400 && cp <= 0x4FF);
      if (letter) {
        word += text.substr(i, len);
      } else {
        close();
      }
      i += len;
    }
    close();
    return words;
  }

 private:
  static std::size_t Utf8Length(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  }

  std::set<std::string> m_texts;
  std::set<std::string> m_words;
};

// How much narrower than its glyphs a line may be drawn in a small window before it
// reads as squeezed.
constexpr float kMostSqueeze = 1.15f;

// Why a shown label does not fit, or empty: a line wider than its box (in a window
// of `scale` times the canvas's reference size, more than kMostSqueeze wider), lines
// taller than it, or a box of a screen canvas reaching past the screen (a masked
// scroll text is cut by its window on purpose).
inline std::string FitProblem(const Text& text, float scale) {
  FontCache& fonts = Engine::Current().Module<FontCache>();
  const Vector2 box = text.LayoutSize();
  const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.ChosenFontSize()) * scale)));
  const float allowed = scale >= 1.0f ? box.x + 1.0f : box.x * kMostSqueeze;
  for (const std::string& line : text.Lines()) {
    const float width = fonts.Measure(text.FontFile(), pixels, line).x / scale;
    if (width > allowed) {
      return "line \"" + line + "\" is " + std::to_string(width) + " wide in a box of " + std::to_string(box.x);
    }
  }
  if (text.BlockHeight() > box.y + 1.0f) {
    return std::to_string(text.Lines().size()) + " lines need " + std::to_string(text.BlockHeight()) + " in a box of " +
           std::to_string(box.y);
  }
  const Canvas* canvas = text.GetObject()->GetComponentInParent<Canvas>();
  const RectTransform* rect = text.GetObject()->GetComponent<RectTransform>();
  if (!canvas || canvas->Mode() != Canvas::RenderMode::ScreenSpace || !rect) return "";
  for (const Object* o = text.GetObject(); o; o = o->Parent()) {
    if (o->GetComponent<RectMask>()) return "";
  }
  const Vector2 half = canvas->Size() * 0.5f;
  const Vector2 min = rect->RectMin(), max = rect->RectMin() + rect->RectSize();
  for (const Vector2 corner : {min, max, Vector2{min.x, max.y}, Vector2{max.x, min.y}}) {
    const Vector2 p = rect->ToCanvas().Apply(corner);
    if (std::abs(p.x) > half.x + 1.0f || std::abs(p.y) > half.y + 1.0f) return "its box reaches past the screen";
  }
  return "";
}

}  // namespace zr::test
