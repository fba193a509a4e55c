/*
 * Alternates between closing in on a player and striking with an animation clip. ChaseStep moves
 * m_state_attack to ATTACK, OnUpdate then plays the strike, and the clip's events call
 * OnAttackPlayer for the hit and OnAttackEnd to resume the chase. The clip must therefore reach
 * its end event, since nothing else here leaves ATTACK.
 */
#include "enemies/ai/ai_attack_player.hpp"

#include "audio/sound_manager.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/take_damage.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/data/fields.hpp"
#include "platform/nav/nav_mesh_agent.hpp"
#include "player/player_stat.hpp"

namespace zr {

ZR_REGISTER_CLASS(AIAttackPlayer);

void AIAttackPlayer::Describe(Fields<AIAttackPlayer>& f) {
  f.Base<AbstractAIAttackPlayer>();
  f("m_distance_attack", &AIAttackPlayer::m_distance_attack);
  f("m_size_kick_attak", &AIAttackPlayer::m_size_kick_attak);
  f("m_is_sound", &AIAttackPlayer::m_is_sound);
  f("m_list_sound_kick", &AIAttackPlayer::m_list_sound_kick);
  f.Method("OnAttackPlayer", &AIAttackPlayer::OnAttackPlayer);
  f.Method("OnAttackEnd", &AIAttackPlayer::OnAttackEnd);
  f.Method("ToRun", &AIAttackPlayer::ToRun);
}

void AIAttackPlayer::OnCreate() {
  AbstractAIAttackPlayer::OnCreate();
  if (!SavedGame::IsSoundOn()) m_is_sound = false;
}

void AIAttackPlayer::OnUpdate() {
  if (!m_target_player) return;
  if (m_state_attack == StateAttack::MOVE_TO_PLAYER) {
    ChaseStep();
    return;
  }
  Play(StrikeState());
}

void AIAttackPlayer::OnAttackPlayer() {
  PlayerStat* target = m_target_player.Get();
  // The reach is measured again at the hit frame, so a player can step away: with the defaults the
  // zombie stops at 1.0, still hits at 1.8 and misses, without a sound, at 2.1.
  if (!target || DistanceToStrike() > m_distance_attack) return;
  if (TakeDamage* receiver = target->GetObject()->GetComponent<TakeDamage>()) receiver->Damage(m_damage_box);
  if (!m_is_sound || m_list_sound_kick.empty()) return;
  if (SoundManager* sounds = SoundManager::Get()) {
    const int pick = Random::Range(0, static_cast<int>(m_list_sound_kick.size()));
    sounds->PlaySoundOneShoot(m_list_sound_kick[static_cast<std::size_t>(pick)], Random::Range(0.9f, 1.0f), 0.5f);
  }
}

void AIAttackPlayer::OnAttackEnd() {
  m_state_attack = StateAttack::MOVE_TO_PLAYER;
  Play("Idle");
  // The end event can come after death or deactivation, and the agent of such a zombie is not set
  // moving again.
  if (GetObject()->ActiveInHierarchy() && !IsZombieDead()) LetAgentMove();
}

void AIAttackPlayer::ToRun() {
  m_type_move = TypeMove::RUN;
  if (NavMeshAgent* agent = m_nav_mesh_agent.Get()) agent->SetSpeed(m_speed_run);
}

}  // namespace zr
