/*
 * Polls the boss on every update and derives the bar's visibility and fill from its state, so
 * there are no events to subscribe to. InFight decides whether the bar shows, and the health is
 * read while it does.
 */
#include "enemies/boss/boss_bar.hpp"

#include <algorithm>

#include "enemies/boss/boss_davi_zezo.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/image.hpp"
#include "shared/combat/enemy_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(BossBar);

void BossBar::Describe(Fields<BossBar>& f) {
  f("m_boss", &BossBar::m_boss);
  f("m_fill", &BossBar::m_fill);
}

void BossBar::OnCreate() {
  const auto& children = GetObject()->Children();
  if (!children.empty()) m_bar.Reset(children.front());
  if (!m_boss || !m_fill) Log::Warning("BossBar on '" + GetObject()->Path() + "' needs its boss and its fill image");
  Show(false);
}

bool BossBar::InFight() const {
  const BossDaviZezo* boss = m_boss.Get();
  if (!boss || boss->IsDead()) return false;
  switch (boss->GetCurrState()) {
    case BossDaviZezo::BossState::BEGIN:
    case BossDaviZezo::BossState::MOVE_TO_POINT:
    case BossDaviZezo::BossState::ATTACK_CONTAINER: return false;
    // A state added to BossState counts as fighting unless it is listed above.
    default: return true;
  }
}

void BossBar::OnUpdate() {
  const bool fight = InFight();
  if (fight != IsShown()) Show(fight);
  if (!fight) return;
  // InFight returned true, so m_boss is set here.
  const EnemyStat* stat = m_boss->GetObject()->GetComponent<EnemyStat>();
  Image* fill = m_fill.Get();
  if (!stat || !fill) return;
  const float base = stat->GetHealth().Value();
  // With a base of 200, a current health of 50 fills 0.25 and 250 is clamped to 1. A base of 0
  // gives an empty bar instead of a division by zero.
  fill->SetFillAmount(base > 0.0f ? std::clamp(stat->GetHealth().CurrValue() / base, 0.0f, 1.0f) : 0.0f);
}

bool BossBar::IsShown() const { return m_bar && m_bar->ActiveSelf(); }

void BossBar::Show(bool shown) {
  if (Object* bar = m_bar.Get()) bar->SetActive(shown);
}

}  // namespace zr
