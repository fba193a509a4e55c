/*
 * Runs the mission panel: Show fills in the two texts and slides the panel in with the game
 * slowed, and Play slides it out and brings back normal speed. Meanwhile BoostWatch polls for a
 * rewarded video and switches the two boost buttons to match. The two taken flags tie the parts
 * together: a boost sets its flag once the buff is given, the watch reads it, and ShowPanel clears
 * it.
 */
#include "ui/panels/panel_boost.hpp"

#include <utility>

#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/data/fields.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "player/buff.hpp"
#include "player/buff_manager.hpp"
#include "player/player_stat.hpp"
#include "services/ads_manager.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelBoost);

PanelBoost::PanelBoost() {
  m_time_move = 0.5f;
  m_dim_alpha = 0.9f;
  m_start_position = {5000.0f, 0.0f, 0.0f};
  m_hide_position = {5000.0f, 0.0f, 0.0f};
}

void PanelBoost::OnCreate() {
  FindPanelParts("ImageFade");
  m_text_mission.Reset(FindText("Panel/TextMission"));
  m_text_brifing.Reset(FindText("Panel/TextBrifing"));
  m_button_play.Reset(FindButton("Panel/ButtonPlay"));
  m_button_boost_money.Reset(FindButton("Panel/ButtonBoostMoney"));
  m_button_boost_damage.Reset(FindButton("Panel/ButtonBoostDamage"));
  SetFocusRoles(m_button_play.Get(), nullptr);
  if (m_button_play) m_button_play->OnClick().Add(this, &PanelBoost::Play);
  if (m_button_boost_money) m_button_boost_money->OnClick().Add(this, &PanelBoost::BoostMoney);
  if (m_button_boost_damage) m_button_boost_damage->OnClick().Add(this, &PanelBoost::BoostDamage);
}

void PanelBoost::Show(const std::string& mission, const std::string& brifing, Callback callback) {
  if (m_text_mission) m_text_mission->SetText(mission);
  if (m_text_brifing) m_text_brifing->SetText(brifing);
  ShowPanel(std::move(callback));
}

void PanelBoost::ShowPanel(Callback /*callback*/) {
  // Cleared before the watch starts, so both boosts can be taken again in this showing.
  m_is_add_money = false;
  m_is_add_damage = false;
  Time::SetTimeScale(kSlowMotion);
  StandardShow({});
  StartRoutine(BoostWatch());
}

void PanelBoost::HidePanel(Callback callback) { StandardHide({}, ThenNormalSpeed(std::move(callback))); }

Routine PanelBoost::BoostWatch() {
  // Off until the first check, so for the first second no boost can be pressed.
  if (m_button_boost_money) m_button_boost_money->SetInteractable(false);
  if (m_button_boost_damage) m_button_boost_damage->SetInteractable(false);
  while (true) {
    // Real time, because the level is slowed: at time scale 0.05 one game second would last 20
    // real seconds.
    co_await WaitReal(kBoostCheckInterval);
    ADS_manager* ads = ADS_manager::Instance();
    const bool ready = ads && ads->CheckIsLoadedRewardedVideo();
    if (m_button_boost_money) m_button_boost_money->SetInteractable(ready && !m_is_add_money);
    if (m_button_boost_damage) m_button_boost_damage->SetInteractable(ready && !m_is_add_damage);
  }
}

void PanelBoost::Play() {
  if (TakeConfirmation()) HidePanel(nullptr);
}

bool PanelBoost::GiveToPlayerOne(Buff* buff) {
  PlayerStat* player = PlayerStat::GetPlayerStat_ONE();
  BuffManager* buffs = player ? player->GetObject()->GetComponent<BuffManager>() : nullptr;
  if (!buffs || !buff) return false;
  buffs->AddBuff(buff);
  return true;
}

void PanelBoost::BoostMoney() {
  // The flag is set only when the buff was given. Without a player or buff manager the button
  // still goes off, but the watch turns it on again at its next check if a video is ready.
  if (!m_is_add_money && GiveToPlayerOne(m_buff_money)) m_is_add_money = true;
  if (m_button_boost_money) m_button_boost_money->SetInteractable(false);
}

void PanelBoost::BoostDamage() {
  if (!m_is_add_damage && GiveToPlayerOne(m_buff_damage)) m_is_add_damage = true;
  if (m_button_boost_damage) m_button_boost_damage->SetInteractable(false);
}

void PanelBoost::Describe(Fields<PanelBoost>& f) {
  f.Base<AbstractPanel>();
  f("m_buff_money", &PanelBoost::m_buff_money);
  f("m_buff_damage", &PanelBoost::m_buff_damage);
  f("m_is_add_money", &PanelBoost::m_is_add_money);
  f("m_is_add_damage", &PanelBoost::m_is_add_damage);
}

}  // namespace zr
