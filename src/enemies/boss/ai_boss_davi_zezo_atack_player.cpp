/*
 * Adapts the melee chase and bite to the boss through overridden hooks. The base class drives the
 * sequence, while this class supplies the boss's steps, its death check from the stat block, and a
 * reach measured from the mouth.
 */
#include "enemies/boss/ai_boss_davi_zezo_atack_player.hpp"

#include "enemies/boss/boss_davi_zezo.hpp"
#include "foundations/saved_game.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "player/player_stat.hpp"
#include "shared/combat/enemy_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(AIBossDaviZezoAtackPlayer);

void AIBossDaviZezoAtackPlayer::Describe(Fields<AIBossDaviZezoAtackPlayer>& f) {
  f.Base<AIAttackPlayer>();
  f("m_mouth", &AIBossDaviZezoAtackPlayer::m_mouth);
}

AIBossDaviZezoAtackPlayer::AIBossDaviZezoAtackPlayer() {
  m_speed_run = 2.5f;
  m_speed_walk = 2.5f;
  m_distance_stop = 1.0f;
  m_distance_attack = 2.5f;
  m_damage = 10.0f;
  m_pierce_armor = 5.0f;
}

void AIBossDaviZezoAtackPlayer::OnCreate() {
  AIAttackPlayer::OnCreate();
  m_enemy_stat.Reset(GetObject()->GetComponent<EnemyStat>());
  // The sound setting is read once, so a later change does not affect this instance.
  m_is_step_sound = SavedGame::IsSoundOn();
}

void AIBossDaviZezoAtackPlayer::PlayChase() {
  Play(m_type_move == TypeMove::WALK ? "Walk" : "Move");
  if (m_is_step_sound) BossDaviZezo::PlayStep();
}

void AIBossDaviZezoAtackPlayer::OnTargetLost() {
  if (ToFindPlayer()) LetAgentMove();
}

bool AIBossDaviZezoAtackPlayer::IsZombieDead() const { return m_enemy_stat && m_enemy_stat->IsDead(); }

float AIBossDaviZezoAtackPlayer::DistanceToStrike() const {
  const PlayerStat* target = TargetPlayer();
  if (!target) return 0.0f;
  // Without a mouth the boss's own position counts. With the mouth at x 2 and the target at x 4 on
  // one line, the distance is 2, within the default reach of 2.5.
  const Object* mouth = m_mouth ? m_mouth.Get() : GetObject();
  return Vector2::Distance(mouth->GetTransform().Position().XY(), target->GetTransform().Position().XY());
}

}  // namespace zr
