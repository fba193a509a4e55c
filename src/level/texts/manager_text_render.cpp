/*
 * Turns bus messages into texts on the level's canvas while the component is enabled. The add_
 * handlers meet in AddText, which first offers whole numbers to MergeNumber and otherwise spawns a
 * pooled copy. Dialogue bubbles and name tags are instantiated once per speaker or target,
 * remembered in a list, and reused by later messages. The lists hold Refs, so a lookup can find an
 * entry whose object is gone.
 */
#include "level/texts/manager_text_render.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include "foundations/game_events.hpp"
#include "level/texts/text_hide.hpp"
#include "level/texts/textname_player.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/instantiate.hpp"
#include "platform/data/resources.hpp"
#include "platform/data/simple_pool.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"

namespace zr {

ZR_REGISTER_CLASS(ManagerTextRender);

// m_text gates both the rising texts and the bubbles: when its template is missing, the early
// return also leaves m_text_monolog null. Name tags load their own template on demand and do not
// depend on it.
void ManagerTextRender::OnCreate() {
  m_text = Resources::LoadTemplate(kTextNormal);
  if (!m_text) {
    Log::Warning(std::string("ManagerTextRender: no template \"") + kTextNormal + "\", the level shows no texts");
    return;
  }
  SimplePool::Preload(m_text, kPreloadTexts, CanvasObject());
  if (const Object* bubble = Resources::LoadTemplate(kSimpleMonolog))
    m_text_monolog = bubble->GetComponent<SimpleMonolog>();
}

Object* ManagerTextRender::CanvasObject() const { return m_canvas ? m_canvas->GetObject() : GetObject(); }

void ManagerTextRender::OnEnable() {
  Messenger::AddListener(GameEvents::TX_N, this, &ManagerTextRender::add_normal_text);
  Messenger::AddListener(GameEvents::TX_R, this, &ManagerTextRender::add_red_text);
  Messenger::AddListener(GameEvents::TX_G, this, &ManagerTextRender::add_green_text);
  Messenger::AddListener(GameEvents::TX_GL, this, &ManagerTextRender::add_gold_text);
  Messenger::AddListener(GameEvents::TX_CL, this, &ManagerTextRender::add_color_text);
  Messenger::AddListener(MONOLOG, this, &ManagerTextRender::Monolog);
  Messenger::AddListener(GameEvents::SHOW_NAME_PLAYER, this, &ManagerTextRender::ShowNamePlayer);
  Messenger::AddListener(GameEvents::DELETE_NAME_PLAYER, this, &ManagerTextRender::DeleteNamePlayer);
}

// Mirrors OnEnable entry by entry. A listener added there needs its removal here, or a disabled
// component would still be called and would be registered again at the next enable.
void ManagerTextRender::OnDisable() {
  Messenger::RemoveListener(GameEvents::TX_N, this, &ManagerTextRender::add_normal_text);
  Messenger::RemoveListener(GameEvents::TX_R, this, &ManagerTextRender::add_red_text);
  Messenger::RemoveListener(GameEvents::TX_G, this, &ManagerTextRender::add_green_text);
  Messenger::RemoveListener(GameEvents::TX_GL, this, &ManagerTextRender::add_gold_text);
  Messenger::RemoveListener(GameEvents::TX_CL, this, &ManagerTextRender::add_color_text);
  Messenger::RemoveListener(MONOLOG, this, &ManagerTextRender::Monolog);
  Messenger::RemoveListener(GameEvents::SHOW_NAME_PLAYER, this, &ManagerTextRender::ShowNamePlayer);
  Messenger::RemoveListener(GameEvents::DELETE_NAME_PLAYER, this, &ManagerTextRender::DeleteNamePlayer);
}

namespace {

// The value of a text that is a whole number and nothing else ("12", "-3").
std::optional<long long> WholeNumber(const std::string& text) {
  // Fifteen characters keep the value below 10^15, far inside long long, which leaves ample room
  // for merged sums.
  if (text.empty() || text.size() > 15) return std::nullopt;
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Leftover characters make it a word: "12%" stops at the percent sign, and "+5" fails at once
  // because from_chars takes no plus sign.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

// Texts fired at one spot spread sideways over one of eight slots, -0.8 to 0.6.
void ManagerTextRender::AddText(Vector3 position, const std::string& text, Color color) {
  if (!m_text) return;
  const std::optional<long long> number = WholeNumber(text);
  // Merging comes before the sideways shift and the spawn, so a number that joins another uses no
  // pooled copy.
  if (number && MergeNumber(position, *number, color)) return;
  // The unshifted position is kept for merging. Comparing shifted ones could put two hits on the
  // same spot up to 1.4 apart, beyond the merge radius of 1.
  const Vector3 asked = position;
  const int k = Random::Range(-4, 4);
  position.x += static_cast<float>(k) / 5.0f;
  Object* copy = SimplePool::Spawn(m_text, position, GetTransform().Rotation());
  if (!copy) return;
  if (Text* widget = copy->GetComponent<Text>()) {
    widget->SetText(text);
    widget->SetColor(color);
  }
  // A pooled copy taken anew is no longer the number it was.
  std::erase_if(m_growing, [copy](const GrowingNumber& g) { return g.copy.Get() == copy; });
  if (number) m_growing.push_back({Ref<Object>(copy), position, asked, color, Time::GameTime(), *number});
}

bool ManagerTextRender::MergeNumber(Vector3 position, long long value, Color color) {
  const double now = Time::GameTime();
  // Forgets numbers whose text is gone, inactive or too old. A merge does not renew `born`: a
  // number placed at 10.0 s takes hits until 10.6 s, and a later hit starts a new text.
  std::erase_if(m_growing, [now](const GrowingNumber& g) {
    return !g.copy || !g.copy->ActiveInHierarchy() || now - g.born > kMergeWindow;
  });
  for (GrowingNumber& g : m_growing) {
    // Only x and y count, so depth does not keep numbers apart; a distance of exactly 1 still
    // merges.
    if (g.color != color || Vector2::Distance(g.origin.XY(), position.XY()) > kMergeRadius) continue;
    // A 12 followed by a 30 in the same colour turns the text into "42".
    g.value += value;
    Object* copy = g.copy.Get();
    if (Text* widget = copy->GetComponent<Text>()) widget->SetText(std::to_string(g.value));
    // Back down to its spot, following the target, to rise again from there.
    g.spot += position - g.origin;
    // Must follow the shift of the spot, which needs the old origin. Asked for at x 5 and placed
    // at 5.4, a number hit again at 5.5 moves to 5.9 and keeps its 0.4 offset. The next hit is
    // then measured from 5.5, so the number can follow a walking target.
    g.origin = position;
    copy->GetTransform().SetPosition(g.spot);
    // Hide takes the current position as the start of the rise, so the text has to be moved first.
    if (TextHide* rise = copy->GetComponent<TextHide>()) rise->Hide();
    return true;
  }
  return false;
}

SimpleMonolog* ManagerTextRender::BubbleOf(const Object* speaker) const {
  for (const Bubble& b : m_monologs) {
    // The null test keeps a null speaker from matching an entry whose own speaker is gone.
    if (speaker && b.speaker.Get() == speaker) return b.monolog.Get();
  }
  return nullptr;
}

// The speaker's first line creates the bubble and later lines go to the same one through Show, so
// a speaker's new line does not add a second bubble.
void ManagerTextRender::Monolog(SimpleMonolog::Param param) {
  Object* speaker = param.m_transform.Get();
  if (!speaker || !m_text || !m_text_monolog) return;
  SimpleMonolog* bubble = BubbleOf(speaker);
  if (!bubble) {
    Object* copy =
        Instantiate(*m_text_monolog->GetObject(), GetTransform().Position(), GetTransform().Rotation(), CanvasObject());
    bubble = copy ? copy->GetComponent<SimpleMonolog>() : nullptr;
    if (!bubble) return;
    m_monologs.push_back({Ref<Object>(speaker), Ref<SimpleMonolog>(bubble)});
  }
  bubble->Show(param);
}

void ManagerTextRender::ShowNamePlayer(Object* target, std::string name, bool is_hide) {
  if (!target) return;
  TextnamePlayer* tag = nullptr;
  for (const NameTag& n : m_players) {
    // The loop does not stop at a match, so among several entries for one target the newest
    // counts.
    if (n.target.Get() == target) tag = n.tag.Get();
  }
  if (!tag) {
    const Object* tmpl = Resources::LoadTemplate(kTextNamePlayer);
    if (!tmpl) return;
    Object* copy =
        Instantiate(*tmpl, target->GetTransform().Position(), target->GetTransform().Rotation(), CanvasObject());
    tag = copy ? copy->GetComponent<TextnamePlayer>() : nullptr;
    if (!tag) return;
    m_players.push_back({Ref<Object>(target), Ref<TextnamePlayer>(tag)});
  }
  tag->SetText(target, name, is_hide);
}

// Destroys the tag's object and then forgets the entry, so a later ShowNamePlayer builds a new
// tag. A target without an entry is ignored.
void ManagerTextRender::DeleteNamePlayer(Object* target) {
  auto it =
      std::find_if(m_players.begin(), m_players.end(), [&](const NameTag& n) { return n.target.Get() == target; });
  if (it == m_players.end()) return;
  if (TextnamePlayer* tag = it->tag.Get()) Engine::Current().Destroy(tag->GetObject());
  m_players.erase(it);
}

// When the canvas is left unset, CanvasObject parents the texts to this component's own object.
void ManagerTextRender::Describe(Fields<ManagerTextRender>& f) { f("m_canvas", &ManagerTextRender::m_canvas); }

}  // namespace zr
