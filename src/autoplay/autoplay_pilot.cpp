#include "autoplay/autoplay_pilot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundations/constants.hpp"
#include "foundations/contact_damage.hpp"
#include "foundations/game_events.hpp"
#include "foundations/get_layer_mask.hpp"
#include "level/chests_weapon.hpp"
#include "level/flow/level_manager.hpp"
#include "level/money_bonus.hpp"
#include "level/safe_with_money.hpp"
#include "platform/core/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_module.hpp"
#include "platform/nav/navigation.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"
#include "player/buff_effect.hpp"
#include "player/player_stat.hpp"
#include "player/weapon_manager.hpp"
#include "shared/loot/manager_money.hpp"
#include "shared/progress/target_level.hpp"
#include "weapons/hazards/mine.hpp"

namespace zr {
namespace {

// Panels that wait for an answer, each with the button a player presses: the
// mission's play button, continue after game over by watching the advert (or the
// plain continue and restart when no advert is offered), the safe's advert, the
// chest's take button.
constexpr const char* kPanelButtons[] = {
    "Level/Canvas/PanelBoost/Panel/ButtonPlay",
    "Level/Canvas/PanelGameOver/ImageFade/ButtonADRestartGame",
    "Level/Canvas/PanelGameOver/ImageFade/ButtonContinue",
    "Level/Canvas/PanelGameOver/ImageFade/ButtonRestartGame",
    "Level/Canvas/PanelSafeMoney/Panel/ButtonAD",
    "Level/Canvas/PanelWeaponTakeOk/Panel/ButtonPlay",
};

Vector2 Flat(const Object& o) {
  const Vector3 p = o.GetTransform().Position();
  return {p.x, p.y};
}

// Whether nothing that stops a bullet or a walk (walls, props on the default
// layer) stands between the two points.
bool InSight(Vector2 from, Vector2 to) {
  const Vector2 d = to - from;
  const float distance = d.Magnitude();
  if (distance < 1e-3f) return true;
  const int walls = GetLayerMask::MaskOf(GetLayerMask::Instance()->GetDefault());
  for (const RaycastHit2D& hit : Physics2D::RaycastAll(from, d / distance, distance, walls)) {
    if (!hit.is_trigger) return false;
  }
  return true;
}

// An --autoplay run gets its pilot before the first scene, ahead of the input
// modules, so what it presses is sampled in the same frame.
const bool kPilotHooked = Application::AddStartupHook([] {
  if (Application::AutoplayPlayers() > 0 && Engine::HasCurrent()) Engine::Current().Module<AutoplayPilot>();
});

}  // namespace

AutoplayPilot::AutoplayPilot() : m_players(std::clamp(Application::AutoplayPlayers(), 1, 2)) {
  Log::Info("autoplay: playing for " + std::to_string(m_players) + " player(s)");
}

AutoplayPilot::~AutoplayPilot() {
  Messenger::RemoveListener(GameEvents::KILL.name, this);
  Messenger::RemoveListener(GameEvents::SUPER_WEAPON_FULL.name, this);
}

void AutoplayPilot::OnSceneLoaded() {
  m_drivers = {};
  m_coins_out_of_reach.clear();
  m_level = Engine::Current().ActiveScene().Name();
  Messenger::RemoveListener(GameEvents::KILL.name, this);
  Messenger::RemoveListener(GameEvents::SUPER_WEAPON_FULL.name, this);
  Messenger::AddListener(GameEvents::KILL.name, this, std::function<void(int)>([this](int n) { m_kills += n; }));
  Messenger::AddListener(GameEvents::SUPER_WEAPON_FULL.name, this,
                         std::function<void()>([this] { m_super_ready = true; }));
}

void AutoplayPilot::OnInput() {
  Engine& engine = Engine::Current();
  if (!engine.FindModule<InputModule>()) return;
  // Won: hands off, and the run ends a moment later (the next scene may be up by then).
  const std::vector<LevelManager*> levels = engine.FindObjectsOfType<LevelManager>();
  if (m_won_at < 0.0 && !levels.empty() && levels.front()->IsNextLevel()) ReportWin();
  if (m_won_at >= 0.0) {
    if (Time::RealTime() - m_won_at >= kQuitAfterWin) Application::Quit();
    return;
  }
  if (ClickPanels()) return;
  for (PlayerStat* stat : engine.FindObjectsOfType<PlayerStat>()) {
    const int player = stat->GetTypePlayer() == Constants::TypePlayer::PLAYERONE   ? 1
                       : stat->GetTypePlayer() == Constants::TypePlayer::PLAYERTWO ? 2
                                                                                   : 0;
    if (player < 1 || player > m_players) continue;
    Driver& driver = m_drivers[static_cast<std::size_t>(player - 1)];
    if (stat->IsDead()) {
      if (!driver.was_dead) ++m_deaths;
      driver.was_dead = true;
      engine.Module<InputModule>().ClearGamepad(player);
      driver.firing = false;
      continue;
    }
    driver.was_dead = false;
    Drive(player, *stat->GetObject(), driver);
  }
}

bool AutoplayPilot::ClickPanels() {
  Engine& engine = Engine::Current();
  const double now = Time::RealTime();
  bool panel_up = false;
  for (const char* path : kPanelButtons) {
    const Object* button = engine.ActiveScene().Find(path);
    if (!button || !button->ActiveInHierarchy()) continue;
    panel_up = true;
    // A button that did not take after a few presses (no advert to show): the next one.
    if (m_presses[path] >= kPressesPerButton) continue;
    if (now >= m_next_click) {
      Log::Info(std::string("autoplay: pressing ") + path);
      engine.Module<InputModule>().QueueClick(path);
      ++m_presses[path];
      m_next_click = now + kClickInterval;
    }
    break;
  }
  if (!panel_up) {
    m_presses.clear();
    return false;
  }
  // A panel is up: hands off the controls while answering it.
  for (int p = 1; p <= m_players; ++p) engine.Module<InputModule>().ClearGamepad(p);
  return true;
}

std::vector<Vector2> AutoplayPilot::Hazards() {
  std::vector<Vector2> hazards;
  for (Mine* mine : Engine::Current().FindObjectsOfType<Mine>()) hazards.push_back(Flat(*mine->GetObject()));
  // Saws and spikes: whatever hurts on contact.
  for (ContactDamage* harm : Engine::Current().FindObjectsOfType<ContactDamage>()) {
    hazards.push_back(Flat(*harm->GetObject()));
  }
  return hazards;
}

AutoplayPlanner::View AutoplayPilot::Look(Vector2 self) const {
  Engine& engine = Engine::Current();
  AutoplayPlanner::View view;
  view.self = self;
  for (Object* enemy : engine.FindAllWithTag("Enemy")) {
    if (!enemy->ActiveInHierarchy()) continue;
    const Vector2 p = Flat(*enemy);
    // Bullets fly from chest to chest, not along the floor: a bench between the feet
    // and the gun blocks the shot, not the view.
    view.enemies.push_back({p, InSight(self + kChest, p + kChest)});
  }
  // Pickups lying about are worth the same detour as coins.
  std::vector<Vector2> loot;
  for (MoneyBonus* coin : engine.FindObjectsOfType<MoneyBonus>()) loot.push_back(Flat(*coin->GetObject()));
  for (BuffEffect* pickup : engine.FindObjectsOfType<BuffEffect>()) loot.push_back(Flat(*pickup->GetObject()));
  // Loot lying on spikes or by a mine is not worth the bites.
  const std::vector<Vector2> hazards = Hazards();
  for (const Vector2& p : loot) {
    bool skip = false;
    for (const Vector2& spot : m_coins_out_of_reach) skip |= Vector2::Distance(p, spot) < kOutOfReach;
    for (const Vector2& h : hazards) skip |= Vector2::Distance(p, h) < AutoplayPlanner::kHazardClearance;
    if (!skip) view.coins.push_back({p, true});
  }
  for (SafeWithMoney* safe : engine.FindObjectsOfType<SafeWithMoney>()) {
    if (!safe->IsTake()) view.openables.push_back({Flat(*safe->GetObject()), true});
  }
  for (ChestsWeapon* chest : engine.FindObjectsOfType<ChestsWeapon>()) {
    if (!chest->IsTake()) view.openables.push_back({Flat(*chest->GetObject()), true});
  }
  if (TargetLevel* target = TargetLevel::GetTargetLevel()) {
    // The arrow points at the nearest enemy still up in the goal's group (or at the
    // goal itself when it is one object).
    if (Object* goal = target->GetEnemyTransform(); goal && goal->ActiveInHierarchy()) {
      if (goal->ChildCount() == 0) view.arrow = Flat(*goal);
      for (const Object* child : goal->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        const Vector2 p = Flat(*child);
        if (!view.arrow || Vector2::Distance(self, p) < Vector2::Distance(self, *view.arrow)) view.arrow = p;
      }
    }
  }
  return view;
}

void AutoplayPilot::Drive(int player, Object& body, Driver& driver) {
  InputModule& input = Engine::Current().Module<InputModule>();
  const Vector2 self = Flat(body);
  const double now = Time::RealTime();
  const AutoplayPlanner::Plan plan = AutoplayPlanner::Choose(Look(self));

  if (plan.walk && (now >= driver.next_plan || Vector2::Distance(plan.destination, driver.destination) > 1.0f)) {
    driver.destination = plan.destination;
    driver.corners = Navigation::Current().HasMesh() ? Navigation::Current().FindPath(self, plan.destination)
                                                     : std::vector<Vector2>{};
    // Off the mesh (a trigger in a doorway, a pickup on a table): straight at it.
    if (driver.corners.empty()) driver.corners = {self, plan.destination};
    driver.next_plan = now + kReplanInterval;
  }

  if (plan.goal == AutoplayPlanner::Goal::Coin) {
    if (Vector2::Distance(plan.destination, driver.coin) >= kOutOfReach) {
      driver.coin = plan.destination;
      driver.coin_since = now;
    } else if (now - driver.coin_since > kCoinTimeout) {
      m_coins_out_of_reach.push_back(driver.coin);
    }
  }

  Vector2 step = plan.walk ? AutoplayPlanner::Steer(self, driver.corners, Hazards()) : Vector2{};

  // Stuck against something the mesh does not know (a barrier, a car): a sideways
  // detour, to the other side each time it happens again.
  if (now < driver.detour_until) {
    step = driver.detour;
  } else if (Vector2::Distance(self, driver.last_position) > 0.05f || !plan.walk) {
    driver.last_position = self;
    driver.still_since = now;
  } else if (now - driver.still_since > kStuckTime) {
    driver.detour_side = -driver.detour_side;
    driver.detour = (Vector2{-step.y, step.x} * driver.detour_side - step * 0.3f).Normalized();
    driver.detour_until = now + kDetourTime;
    driver.still_since = now;
    step = driver.detour;
  }
  input.SetGamepadAxis(player, "leftx", step.x);
  input.SetGamepadAxis(player, "lefty", -step.y);  // the controller's y points down

  if (plan.shoot_at) Aim(player, *plan.shoot_at + kChest);
  Fire(player, plan.shoot_at.has_value(), driver);
  SwitchWhenDry(player, driver);
  input.SetGamepadButton(player, "y", plan.shoot_at && m_super_ready);
  if (plan.shoot_at && m_super_ready) m_super_ready = false;

  // At a safe or a chest: press "Activate" once.
  const bool at_box = plan.goal == AutoplayPlanner::Goal::Open && Vector2::Distance(self, plan.destination) < 1.5f;
  const bool press = at_box && !m_activate_down;
  input.QueueVirtualButton("Activate", press);
  m_activate_down = press;
}

void AutoplayPilot::Aim(int player, Vector2 at) {
  // Two players aim with their sticks and the auto-target; one player aims the mouse.
  if (m_players == 2 || player != 1) return;
  Camera* camera = Camera::Main();
  if (!camera) return;
  const Vector3 screen = camera->WorldToScreenPoint({at.x, at.y, 0.0f});
  Engine::Current().Module<InputModule>().QueueMouseMove({screen.x, static_cast<float>(Screen::Height()) - screen.y});
}

void AutoplayPilot::Fire(int player, bool fire, Driver& driver) {
  if (fire == driver.firing) return;
  Engine::Current().Module<InputModule>().SetGamepadButton(player, "a", fire);
  driver.firing = fire;
}

void AutoplayPilot::SwitchWhenDry(int player, Driver& driver) {
  InputModule& input = Engine::Current().Module<InputModule>();
  if (driver.switch_down) {
    input.SetGamepadButton(player, "x", false);
    driver.switch_down = false;
  }
  const WeaponManager* weapons = player == 1 ? WeaponManager::GetWeaponMG_ONE() : WeaponManager::GetWeaponMG_TWO();
  if (!weapons) return;
  const bool dry = weapons->IsReloadEnergy();
  if (dry && !driver.was_dry) {
    bool other = false;
    for (int slot = 0; slot < WeaponManager::MAX_WEAPONS; ++slot) {
      other = other || (slot != weapons->GetCurrSlot() && weapons->GetWeaponSlot(slot));
    }
    if (other) {
      input.SetGamepadButton(player, "x", true);
      driver.switch_down = true;
    }
  }
  driver.was_dry = dry;
}

void AutoplayPilot::ReportWin() {
  m_won_at = Time::RealTime();
  LogResult("won");
  for (int p = 1; p <= m_players; ++p) Engine::Current().Module<InputModule>().ClearGamepad(p);
}

void AutoplayPilot::OnShutdown() {
  if (m_won_at < 0.0) LogResult("not won");
}

void AutoplayPilot::LogResult(const std::string& outcome) const {
  const ManagerMoney* money = ManagerMoney::GetManagerMoney();
  char game_time[32];
  std::snprintf(game_time, sizeof game_time, "%.1f", Time::GameTime());
  Log::Info("autoplay: " + m_level + " " + outcome + ", game time " + game_time + " s, deaths " +
            std::to_string(m_deaths) + ", kills " + std::to_string(m_kills) + ", money " +
            std::to_string(money ? money->Money() : 0));
}

}  // namespace zr
