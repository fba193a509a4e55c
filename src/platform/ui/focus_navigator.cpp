/*
 * Moves a keyboard and controller focus among the widgets handed in on each call and draws a frame
 * around the focused one. Update first settles which widget holds the focus, then turns keys, pad
 * buttons and the stick into at most one move, and last passes a confirm or back action to the
 * `press` callback. The focused widget's box is stored beside its reference because Move measures
 * from it and Draw outlines it, so both rely on an earlier Update.
 */
#include "platform/ui/focus_navigator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/input/input_module.hpp"
#include "platform/render/quad_builder.hpp"
#include "platform/render/screen.hpp"

namespace zr {
namespace {

constexpr float kStickPush = 0.5f;
// A held stick steps at once, again after 0.45, then every 0.2, in the unit of `real_dt`.
constexpr float kStickFirstRepeat = 0.45f;
constexpr float kStickRepeat = 0.2f;
constexpr Color kHighlight{1.0f, 0.84f, 0.1f, 1.0f};

Vector2 Centre(const FocusNavigator::Candidate& c) { return (c.min + c.max) * 0.5f; }

Vector2 Unit(FocusNavigator::Direction d) {
  switch (d) {
    case FocusNavigator::Direction::Up: return {0.0f, -1.0f};
    case FocusNavigator::Direction::Down: return {0.0f, 1.0f};
    case FocusNavigator::Direction::Left: return {-1.0f, 0.0f};
    case FocusNavigator::Direction::Right: return {1.0f, 0.0f};
  }
  // A zero direction makes `along` zero for every candidate, so Nearest finds nothing.
  return {};
}

bool AltHeld(const InputModule& input) {
  return input.KeyHolders(Key::LeftAlt) != 0 || input.KeyHolders(Key::RightAlt) != 0;
}

}  // namespace

// Returns an index into `candidates`, or -1 when nothing lies that way. On equal scores the
// earlier candidate stays.
int FocusNavigator::Nearest(const Candidate& from, Direction direction, const std::vector<Candidate>& candidates) {
  const Vector2 unit = Unit(direction);
  const bool vertical = unit.y != 0.0f;
  const Vector2 origin = Centre(from);
  int best = -1;
  bool best_in_line = false;
  float best_score = 0.0f;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const Candidate& c = candidates[i];
    if (from.widget && c.widget == from.widget.Get()) continue;
    const Vector2 d = Centre(c) - origin;
    const float along = d.x * unit.x + d.y * unit.y;
    // Drops whatever lies behind or level with the origin, by centre.
    if (along < 1.0f) continue;
    const float across = std::fabs(d.x * unit.y - d.y * unit.x);
    // A widget in line (its side overlaps ours across the move) beats any off to the side;
    // among those the nearest wins.
    const bool in_line =
        vertical ? c.min.x < from.max.x && c.max.x > from.min.x : c.min.y < from.max.y && c.max.y > from.min.y;
    // Sideways distance costs little in line and double off to the side: 100 along and 40 across
    // scores 104 in line but 180 otherwise.
    const float score = in_line ? along + 0.1f * across : along + 2.0f * across;
    if (best < 0 || (in_line && !best_in_line) || (in_line == best_in_line && score < best_score)) {
      best = static_cast<int>(i);
      best_in_line = in_line;
      best_score = score;
    }
  }
  return best;
}

bool FocusNavigator::StickStep(const InputModule& input, float real_dt, Direction& direction) {
  const float x = input.PadAxisAny("leftx");
  const float y = input.PadAxisAny("lefty");  // down is positive, as on the screen
  int lean = -1;
  if (std::max(std::fabs(x), std::fabs(y)) >= kStickPush) {
    // The numbers 0 to 3 mean up, down, left and right and are cast to Direction below, so that
    // enum must keep this order. An exact diagonal counts as vertical.
    lean = std::fabs(x) > std::fabs(y) ? (x > 0 ? 3 : 2) : (y > 0 ? 1 : 0);
  }
  if (lean < 0) {
    // Forgetting the direction at rest lets the next push step without waiting.
    m_stick_direction = -1;
    return false;
  }
  if (lean != m_stick_direction) {
    m_stick_direction = lean;
    m_stick_wait = kStickFirstRepeat;
  } else {
    m_stick_wait -= real_dt;
    if (m_stick_wait > 0.0f) return false;
    m_stick_wait = kStickRepeat;
  }
  direction = static_cast<Direction>(lean);
  return true;
}

void FocusNavigator::Move(Direction direction) {
  Candidate from{m_focused, m_focused_min, m_focused_max};
  const int next = Nearest(from, direction, m_candidates);
  // With nothing on that side the focus stays put; it does not wrap round.
  if (next < 0) return;
  m_focused = m_candidates[static_cast<std::size_t>(next)].widget;
}

void FocusNavigator::Update(const InputModule& input, std::vector<Candidate> candidates, float real_dt,
                            const Press& press) {
  m_candidates = std::move(candidates);
  std::vector<Ref<Selectable>> primaries;
  for (const Candidate& c : m_candidates) {
    if (c.widget && c.widget->IsFocusPrimary()) primaries.push_back(c.widget);
  }
  auto find = [&](const Selectable* s) {
    return std::find_if(m_candidates.begin(), m_candidates.end(), [&](const Candidate& c) { return c.widget == s; });
  };
  // A dialog that just appeared takes the focus to its primary action.
  for (const Ref<Selectable>& p : primaries) {
    // Only a primary absent from the previous call takes the focus, so one that stays on screen
    // does not pull it back after the user moves away.
    if (std::find(m_primaries.begin(), m_primaries.end(), p) == m_primaries.end()) {
      m_focused = p;
      break;
    }
  }
  m_primaries = std::move(primaries);
  // The focused widget is no longer offered: fall back to the first primary, then to the first
  // candidate, then to none.
  if (find(m_focused.Get()) == m_candidates.end()) {
    m_focused = m_primaries.empty() ? (m_candidates.empty() ? Ref<Selectable>() : m_candidates.front().widget)
                                    : m_primaries.front();
  }
  if (!m_focused) {
    m_stick_direction = -1;
    return;
  }
  // The steps above leave the focus on a current candidate, so this lookup finds one.
  const Candidate& focused = *find(m_focused.Get());
  m_focused_min = focused.min;
  m_focused_max = focused.max;

  std::vector<Direction> moves;
  const std::pair<Key, Direction> keys[] = {{Key::Up, Direction::Up},
                                            {Key::Down, Direction::Down},
                                            {Key::Left, Direction::Left},
                                            {Key::Right, Direction::Right}};
  const std::pair<const char*, Direction> pad[] = {
      {"dpup", Direction::Up}, {"dpdown", Direction::Down}, {"dpleft", Direction::Left}, {"dpright", Direction::Right}};
  for (const auto& [key, d] : keys) {
    if (input.WentDown(key)) moves.push_back(d);
  }
  for (const auto& [button, d] : pad) {
    if (input.PadButtonDown(button)) moves.push_back(d);
  }
  Direction stick{};
  // Called even when a key has already given a move, so the repeat timer keeps running. Keys come
  // before pad buttons and the stick, and only the first move is used.
  if (StickStep(input, real_dt, stick)) moves.push_back(stick);
  // Enter together with Alt does not count as a confirm.
  const bool enter = (input.WentDown(Key::Return) || input.WentDown(Key::KeypadEnter)) && !AltHeld(input);
  const bool pressed = enter || input.WentDown(Key::Space) || input.PadButtonDown("a");
  const bool back = input.WentDown(Key::Escape) || input.PadButtonDown("b");

  if (!moves.empty()) {
    // The first step after the pointer only shows where the focus is.
    if (m_shown) Move(moves.front());
    m_shown = true;
  }
  // Runs after the move, so a direction and a confirm in the same call press the newly focused
  // widget. A confirm also wins over back.
  if (pressed) {
    m_shown = true;
    Ref<Selectable> target = m_focused;
    if (Selectable* s = target.Get()) press(*s);
  } else if (back) {
    for (const Candidate& c : m_candidates) {
      if (Selectable* s = c.widget.Get(); s && s->IsFocusBack()) {
        m_shown = true;
        press(*s);
        break;
      }
    }
  }
  // The move above changed only the reference; without this the frame would be drawn around the
  // previous widget.
  if (auto it = find(m_focused.Get()); it != m_candidates.end()) {
    m_focused_min = it->min;
    m_focused_max = it->max;
  }
}

void FocusNavigator::Draw(DrawList& list, const PixelRect& clip) const {
  if (!HighlightShown()) return;
  // 4 pixels at a height of 720, 6 at 1080, and never below 3.
  const float width = std::max(3.0f, std::round(4.0f * static_cast<float>(Screen::Height()) / 720.0f));
  const Vector2 lo = m_focused_min - Vector2{width, width};
  const Vector2 hi = m_focused_max + Vector2{width, width};
  const TextureKey white{};
  const Affine2 pixels{};
  // The frame lies just outside the box. The left and right bars stop short of the top and bottom
  // ones, so no corner is drawn twice.
  const Vector2 sides[4][2] = {{lo, {hi.x, lo.y + width}},
                               {{lo.x, hi.y - width}, hi},
                               {{lo.x, lo.y + width}, {lo.x + width, hi.y - width}},
                               {{hi.x - width, lo.y + width}, {hi.x, hi.y - width}}};
  for (const auto& side : sides) {
    QuadBuilder::AddRect(list, clip, white, BlendMode::Alpha, pixels, side[0], side[1], {0, 0}, {1, 1}, kHighlight);
  }
}

}  // namespace zr
