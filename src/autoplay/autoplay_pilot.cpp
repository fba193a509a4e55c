#include "autoplay/autoplay_pilot.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "foundations/constants.hpp"
#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "level/flow/level_manager.hpp"
#include "platform/core/application.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input_module.hpp"
#include "platform/nav/navigation.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"
#include "platform/ui/button.hpp"
#include "player/hud/super_weapon_activate.hpp"
#include "player/player_stat.hpp"
#include "player/weapon_manager.hpp"
#include "services/local_advert_screen.hpp"
#include "shared/loot/manager_money.hpp"
#include "shared/progress/level_number.hpp"
#include "shared/progress/target_level.hpp"

namespace zr {
namespace {

using TypePlayer = Constants::TypePlayer;

// The buttons of a level's panels, in the order they are answered: the advert a
// continue asks for before the continue itself, the mission's play button, continue
// after game over by the advert (or the plain continue and restart when no advert is
// offered), the safe's advert, the chest's take button, and the panels a player closes.
// The respawn panels of a two-player game are answered while the other player plays on.
struct PanelButton {
  const char* path;
  bool stops_play;
};
constexpr PanelButton kPanelButtons[] = {
    {"Level/Canvas/PanelWatchAd/Panel/ButtonAd", true},
    {"Level/Canvas/PanelBoost/Panel/ButtonPlay", true},
    {"Level/Canvas/PanelGameOver/ImageFade/ButtonADRestartGame", true},
    {"Level/Canvas/PanelGameOver/ImageFade/ButtonContinue", true},
    {"Level/Canvas/PanelGameOver/ImageFade/ButtonRestartGame", true},
    {"Level/Canvas/PanelSafeMoney/Panel/ButtonAD", true},
    {"Level/Canvas/PanelSafeMoney/Panel/ButtonExit", true},
    {"Level/Canvas/PanelWeaponTakeOk/Panel/ButtonPlay", true},
    {"Level/Canvas/PanelPause/Panel/ButtonPlay", true},
    {"Level/Canvas/PanelRateUs/ImageFade/ButtonBack", true},
    {"Level/Canvas/PanelControlInfo/ImageFade/ButtonBack", true},
    {"Level/Canvas/PanelWatchAd/Panel/ButtonBack", true},
    {"Level/Canvas/PanelRespawnPlayerOne/Panel/ButtonRespawn", false},
    {"Level/Canvas/PanelRespawnPlayerOne/Panel/ButtonAdLife", false},
    {"Level/Canvas/PanelRespawnPlayerTwo/Panel/ButtonRespawn", false},
    {"Level/Canvas/PanelRespawnPlayerTwo/Panel/ButtonAdLife", false},
};
constexpr const char* kGameOver = "Level/Canvas/PanelGameOver/ImageFade";
constexpr const char* kGameOverButtons[] = {
    "Level/Canvas/PanelGameOver/ImageFade/ButtonADRestartGame",
    "Level/Canvas/PanelGameOver/ImageFade/ButtonContinue",
    "Level/Canvas/PanelGameOver/ImageFade/ButtonRestartGame",
};
constexpr const char* kAdvert = "LocalAdvert";
constexpr const char* kAdvertClose = "LocalAdvert/Panel/ButtonClose";

// The menu's questions and their answers, in the order they are answered: the consent
// dialog (no personalised adverts), the player mode, the way from the main menu.
constexpr const char* kConsent = "Menu/Canvas/PanelGDPR/Panel/ButtonNo";
constexpr const char* kPlayerMode[] = {"Menu/Canvas/PanelSelectPlayerMode/Panel/ButtonPlayer_1",
                                       "Menu/Canvas/PanelSelectPlayerMode/Panel/ButtonPlayer_2"};
constexpr const char* kLevelPanel = "Menu/Canvas/PanelSelectLevel";
constexpr const char* kPlay = "Menu/Canvas/PanelMainMenu/Panel/ButtonSelectLevel";

std::string PathOf(const Object& o) { return o.Parent() ? PathOf(*o.Parent()) + "/" + o.Name() : o.Name(); }

// The digits of a level button's name, as its level number (0 when there are none).
int NumberIn(const std::string& name) {
  int number = 0;
  for (char c : name) {
    if (std::isdigit(static_cast<unsigned char>(c))) number = number * 10 + (c - '0');
  }
  return number;
}

int PlayerNumber(TypePlayer type) { return type == TypePlayer::PLAYERONE ? 1 : type == TypePlayer::PLAYERTWO ? 2 : 0; }

// An --autoplay run gets its pilot before the first scene, ahead of the input
// modules, so what it presses is sampled in the same frame.
const bool kPilotHooked = Application::AddStartupHook([] {
  if (Application::AutoplayPlayers() > 0 && Engine::HasCurrent()) Engine::Current().Module<AutoplayPilot>();
});

}  // namespace

AutoplayPilot::AutoplayPilot() : m_players(std::clamp(Application::AutoplayPlayers(), 1, 2)) {
  Log::Info("autoplay: playing for " + std::to_string(m_players) + " player(s)");
  Listen();
}

void AutoplayPilot::Listen() {
  Messenger::AddListener(GameEvents::KILL.name, this, std::function<void(int)>([this](int n) {
                           if (m_in_level) m_level.kills += n;
                         }));
  Messenger::AddListener(GameEvents::DESTROY_PLAYER.name, this, std::function<void(TypePlayer)>([this](TypePlayer p) {
                           if (m_in_level && PlayerNumber(p) > 0) ++m_level.deaths;
                         }));
}

void AutoplayPilot::StopListening() { Messenger::RemoveListenersOf(this); }

void AutoplayPilot::OnSceneLoaded() {
  Engine& engine = Engine::Current();
  const std::string scene = engine.ActiveScene().Name();
  // The bus is emptied between scenes in some runs; listening again is harmless.
  StopListening();
  Listen();
  m_drivers = {};
  m_coins_out_of_reach.clear();
  m_clicker.Forget();
  m_clicker.Pause(AutoplayClicker::kInterval);
  m_loadout.Reset();
  m_game_over_up = false;
  m_game_over_stuck_since = -1.0;
  // One look for the level controller per scene, kept as a reference.
  const std::vector<LevelManager*> levels = engine.FindObjectsOfType<LevelManager>();
  m_level_manager.Reset(levels.empty() ? nullptr : levels.front());
  m_views = {};
  // The players' super-weapon meters, as the screen shows them.
  m_supers = {};
  for (SuperWeaponActivate* super : engine.FindObjectsOfType<SuperWeaponActivate>()) {
    const int player = PlayerNumber(super->Player());
    if (player > 0) m_supers[static_cast<std::size_t>(player - 1)].Reset(super);
  }
  const bool is_level = !levels.empty();
  if (m_first_scene) m_single_level = is_level;
  m_first_scene = false;

  // A level left before its win (to the menu, or a restart) ends its figures; a
  // restart of the same level goes on counting.
  if (m_in_level && !(is_level && scene == m_scene && !m_level_won)) {
    EndLevel(m_level_won ? "won" : "not won");
    if (m_single_level) Application::Quit();
  }
  m_scene = scene;
  if (is_level && !m_in_level) {
    m_in_level = true;
    m_level_won = false;
    m_level = {};
    m_level.name = scene;
    m_level_number = LevelNumberFromName(scene);
    m_last_money = -1;
  }
  if (is_level) {
    m_stage = Stage::Level;
  } else if (scene == "menu") {
    m_stage = Stage::Menu;
  } else if (scene.rfind("Comics", 0) == 0) {
    m_stage = Stage::Comics;
    m_next_page = Time::RealTime() + kReadTime;
  } else if (scene == "SelectCharacter") {
    m_stage = Stage::Loadout;
  } else if (scene == "Congratulation") {
    m_stage = Stage::Finished;
    if (!m_single_level) FinishGame("finished");
  } else {
    m_stage = Stage::Wait;
  }
}

void AutoplayPilot::OnInput() {
  Engine& engine = Engine::Current();
  if (!engine.FindModule<InputModule>()) return;
  switch (m_stage) {
    case Stage::Wait: return;
    case Stage::Menu: PlayMenu(); return;
    case Stage::Comics: PlayComics(); return;
    case Stage::Loadout:
      if (!m_single_level) m_loadout.Step();
      return;
    case Stage::Level: PlayLevel(); return;
    case Stage::Finished:
      if (m_finished_at >= 0.0 && Time::RealTime() - m_finished_at >= kQuitAfterFinish) Application::Quit();
      return;
  }
}

void AutoplayPilot::PlayMenu() {
  if (m_clicker.Press(kConsent) || m_clicker.Press(kPlayerMode[m_players - 1])) return;
  // The furthest level open: the highest number among the level buttons that can be pressed.
  if (const Object* panel = Engine::Current().ActiveScene().Find(kLevelPanel)) {
    const Object* best = nullptr;
    for (const Object* world : panel->Children()) {
      const Object* buttons = world->ActiveInHierarchy() ? world->Find("PanelLevelButtons") : nullptr;
      if (!buttons) continue;
      for (const Object* button : buttons->Children()) {
        // Locked levels show too, but cannot be pressed.
        const Button* press = button->GetComponent<Button>();
        if (!button->ActiveInHierarchy() || !press || !press->IsInteractable()) continue;
        if (!best || NumberIn(button->Name()) > NumberIn(best->Name())) best = button;
      }
    }
    if (best && m_clicker.Press(PathOf(*best))) return;
  }
  m_clicker.Press(kPlay);
}

void AutoplayPilot::PlayComics() {
  // Every page is read for a moment, then the next one is asked for.
  if (Time::RealTime() < m_next_page) return;
  m_clicker.Forget();
  if (m_clicker.Press(m_scene + "/Canvas/ButtonNext")) m_next_page = Time::RealTime() + kReadTime;
}

void AutoplayPilot::PlayLevel() {
  Engine& engine = Engine::Current();
  InputModule& input = engine.Module<InputModule>();
  if (const ManagerMoney* money = ManagerMoney::GetManagerMoney()) {
    if (m_last_money >= 0 && money->Money() > m_last_money) m_level.money += money->Money() - m_last_money;
    m_last_money = money->Money();
  }
  if (!m_level_won) m_level.game_time += Time::DeltaTime();
  const LevelManager* level = m_level_manager.Get();
  if (!m_level_won && level && level->IsNextLevel()) {
    m_level_won = true;
    Log::Info("autoplay: " + m_level.name + " complete");
    for (int p = 1; p <= m_players; ++p) input.ClearGamepad(p);
  }
  if (m_level_won) {
    // Hands off; coins still flying in count. A run of this level alone ends once the
    // win is stored (the progress rose past it); a whole game goes on in the scene the
    // level loads next, and the level's line is written when it is left.
    if (m_single_level && SavedGame::ProgressLevel() > m_level_number) {
      EndLevel("won");
      Application::Quit();
    }
    return;
  }
  if (AnswerPanels()) {
    for (int p = 1; p <= m_players; ++p) input.ClearGamepad(p);
    for (Driver& d : m_drivers) d.firing = false;
    return;
  }
  for (int player = 1; player <= m_players; ++player) {
    PlayerStat* stat = player == 1 ? PlayerStat::GetPlayerStat_ONE() : PlayerStat::GetPlayerStat_TWO();
    Driver& driver = m_drivers[static_cast<std::size_t>(player - 1)];
    if (!stat || !stat->GetObject()->ActiveInHierarchy() || stat->IsDead()) {
      input.ClearGamepad(player);
      driver.firing = false;
      driver.in_view = 0;
      continue;
    }
    Drive(player, *stat->GetObject(), driver);
  }
  if (!Constants::IS_BLOCK_CONTROLL) CountFight();
}

bool AutoplayPilot::AnswerPanels() {
  // An advert on screen is watched to its end, then closed; nothing else meanwhile.
  if (AutoplayClicker::Shown(kAdvert)) {
    const Object* advert = Engine::Current().PersistentScene().Find(kAdvert);
    const LocalAdvertScreen* screen = advert ? advert->GetComponent<LocalAdvertScreen>() : nullptr;
    // Rewarded: the continue it paid for is taken with the plain continue button.
    if (screen && screen->IsEarned() && m_clicker.Press(kAdvertClose)) m_clicker.Exhaust(kGameOverButtons[0]);
    return true;
  }
  const bool game_over = AutoplayClicker::Shown(kGameOver);
  WatchGameOver(game_over);
  bool stopped = false;
  bool up = false;
  bool pressed = false;
  for (const PanelButton& b : kPanelButtons) {
    if (!AutoplayClicker::Shown(b.path)) continue;
    up = true;
    stopped |= b.stops_play;
    if (!pressed && !m_clicker.Spent(b.path)) pressed = m_clicker.Press(b.path) || !m_clicker.Ready();
  }
  if (!up) m_clicker.Forget();
  return stopped;
}

void AutoplayPilot::WatchGameOver(bool up) {
  if (up && !m_game_over_up) ++m_level.game_overs;
  m_game_over_up = up;
  bool answerable = false;
  for (const char* path : kGameOverButtons) answerable |= !m_clicker.Spent(path) && AutoplayClicker::Pressable(path);
  if (!up || answerable) {
    m_game_over_stuck_since = -1.0;
    return;
  }
  if (m_game_over_stuck_since < 0.0) m_game_over_stuck_since = Time::RealTime();
  if (Time::RealTime() - m_game_over_stuck_since < kGiveUpGameOver) return;
  // Nothing left to press: the level is lost, and so is the game.
  EndLevel("lost");
  if (!m_single_level) FinishGame("not finished");
  Application::Quit();
}

AutoplayPlanner::View AutoplayPilot::Look(Vector2 self, const AutoplaySight::Scene& seen) const {
  AutoplayPlanner::View view;
  view.self = self;
  for (const AutoplaySight::Enemy& enemy : seen.enemies) {
    view.enemies.push_back({enemy.feet, enemy.aim.has_value()});
  }
  // Loot lying on spikes or by a mine is not worth the bites.
  for (const Vector2& p : seen.loot) {
    bool skip = false;
    for (const Vector2& spot : m_coins_out_of_reach) skip |= Vector2::Distance(p, spot) < kOutOfReach;
    for (const Vector2& h : seen.hazards) skip |= Vector2::Distance(p, h) < AutoplayPlanner::kHazardClearance;
    if (!skip) view.coins.push_back({p, true});
  }
  for (const Vector2& p : seen.openables) {
    bool skip = false;
    for (const Vector2& spot : m_coins_out_of_reach) skip |= Vector2::Distance(p, spot) < kOutOfReach;
    if (!skip) view.openables.push_back({p, true});
  }
  if (TargetLevel* target = TargetLevel::GetTargetLevel()) {
    // The arrow points at the nearest enemy still up in the goal's group (or at the
    // goal itself when it is one object).
    if (Object* goal = target->GetEnemyTransform(); goal && goal->ActiveInHierarchy()) {
      if (goal->ChildCount() == 0) view.arrow = AutoplaySight::Flat(*goal);
      for (const Object* child : goal->Children()) {
        if (!child->ActiveInHierarchy()) continue;
        const Vector2 p = AutoplaySight::Flat(*child);
        if (!view.arrow || Vector2::Distance(self, p) < Vector2::Distance(self, *view.arrow)) view.arrow = p;
      }
    }
  }
  return view;
}

void AutoplayPilot::Drive(int player, Object& body, Driver& driver) {
  InputModule& input = Engine::Current().Module<InputModule>();
  const Vector2 self = AutoplaySight::Flat(body);
  const double now = Time::RealTime();
  if (now >= driver.next_look) {
    driver.seen = AutoplaySight::Around(self, kLookRadius);
    driver.next_look = now + kLookInterval;
    const Camera* view = ViewOf(player);
    driver.in_view = view ? InView(*view, driver.seen) : 0;
  }
  const AutoplayPlanner::Plan plan = AutoplayPlanner::Choose(Look(self, driver.seen));

  if (plan.walk && (now >= driver.next_plan || Vector2::Distance(plan.destination, driver.destination) > 1.0f)) {
    if (Vector2::Distance(plan.destination, driver.destination) > 1.0f) driver.stuck.NewGoal();
    driver.destination = plan.destination;
    driver.corners = Navigation::Current().HasMesh() ? Navigation::Current().FindPath(self, plan.destination)
                                                     : std::vector<Vector2>{};
    // Off the mesh (a trigger in a doorway, a pickup on a table): straight at it.
    if (driver.corners.empty()) driver.corners = {self, plan.destination};
    AutoplaySight::FitBody(driver.corners);
    driver.next_plan = now + kReplanInterval;
  }

  if (plan.goal == AutoplayPlanner::Goal::Coin) {
    // The clock runs on from one coin to the next: two coins out of reach, chased by
    // turns, are no progress either.
    const float distance = Vector2::Distance(self, plan.destination);
    if (Vector2::Distance(plan.destination, driver.coin) >= kOutOfReach) {
      driver.coin = plan.destination;
      driver.coin_nearest = distance;
    }
    if (distance < driver.coin_nearest - kOutOfReach) {
      driver.coin_nearest = distance;
      driver.coin_since = now;
    } else if (now - driver.coin_since > kCoinTimeout) {
      m_coins_out_of_reach.push_back(driver.coin);
      driver.coin_since = now;
    }
  } else {
    driver.coin_since = now;
  }

  const Vector2 walk =
      plan.walk ? AutoplaySight::ClearStep(body, AutoplayPlanner::Steer(self, driver.corners, driver.seen.hazards))
                : Vector2{};
  const Vector2 step = driver.stuck.Step(now, self, walk);
  // A coin or a box that stopped the walk this often is left where it is.
  const bool loot = plan.goal == AutoplayPlanner::Goal::Coin || plan.goal == AutoplayPlanner::Goal::Open;
  if (driver.stuck.GiveUp() && loot) m_coins_out_of_reach.push_back(plan.destination);
  input.SetGamepadAxis(player, "leftx", step.x);
  input.SetGamepadAxis(player, "lefty", -step.y);  // the controller's y points down

  if (plan.shoot_at) {
    // At the part of the body the sight found open to a shot.
    Vector2 at = *plan.shoot_at + AutoplaySight::kAimHeights[0];
    for (const AutoplaySight::Enemy& e : driver.seen.enemies) {
      if (e.feet == *plan.shoot_at && e.aim) at = *e.aim;
    }
    Aim(player, self, at);
  } else if (m_players == 2) {
    // The stick let go: the gun turns to the game's own target, or along the walk.
    input.SetGamepadAxis(player, "rightx", 0.0f);
    input.SetGamepadAxis(player, "righty", 0.0f);
  }
  Fire(player, plan.shoot_at.has_value(), driver);
  SwitchWhenDry(player, driver);
  ReleaseSuper(player, self, plan.shoot_at.has_value(), driver);

  // At a safe or a chest: press "Activate" once.
  const bool at_box = plan.goal == AutoplayPlanner::Goal::Open && Vector2::Distance(self, plan.destination) < 1.5f;
  const bool press = at_box && !m_activate_down;
  input.QueueVirtualButton("Activate", press);
  m_activate_down = press;
}

const Camera* AutoplayPilot::ViewOf(int player) {
  if (m_players == 1) return Camera::Main();
  // Each player's rig is tagged with its number; looked up once a level.
  Ref<Camera>& view = m_views[static_cast<std::size_t>(player - 1)];
  if (!view) {
    const Object* rig = Engine::Current().FindWithTag(player == 1 ? "Cam_1" : "Cam_2");
    view.Reset(rig ? rig->GetComponentInChildren<Camera>() : nullptr);
  }
  return view.Get();
}

int AutoplayPilot::InView(const Camera& camera, const AutoplaySight::Scene& seen) {
  int in_view = 0;
  for (const AutoplaySight::Enemy& e : seen.enemies) {
    const Vector3 p = camera.WorldToViewportPoint({e.feet.x, e.feet.y, 0.0f});
    in_view += p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
  }
  return in_view;
}

void AutoplayPilot::CountFight() {
  const double dt = Time::DeltaTime();
  m_level.fight_time += dt;
  bool crowded = false;
  for (int player = 1; player <= m_players; ++player) {
    crowded |= m_drivers[static_cast<std::size_t>(player - 1)].in_view >= AutoplayTally::kCrowd;
  }
  if (crowded) m_level.crowded_time += dt;
}

void AutoplayPilot::Aim(int player, Vector2 self, Vector2 at) {
  InputModule& input = Engine::Current().Module<InputModule>();
  if (m_players == 2) {
    // Two players aim with their right sticks, from the gun at the point the sight chose:
    // the game's own target, aimed at the body's centre, may be behind a desk's top.
    const Vector2 aim = (at - (self + AutoplaySight::kMuzzle)).Normalized();
    input.SetGamepadAxis(player, "rightx", aim.x);
    input.SetGamepadAxis(player, "righty", -aim.y);  // the controller's y points down
    return;
  }
  // One player aims the mouse.
  Camera* camera = Camera::Main();
  if (!camera) return;
  const Vector3 screen = camera->WorldToScreenPoint({at.x, at.y, 0.0f});
  input.QueueMouseMove({screen.x, static_cast<float>(Screen::Height()) - screen.y});
}

void AutoplayPilot::Fire(int player, bool fire, Driver& driver) {
  if (fire == driver.firing) return;
  Engine::Current().Module<InputModule>().SetGamepadButton(player, "righttrigger", fire);
  driver.firing = fire;
}

void AutoplayPilot::SwitchWhenDry(int player, Driver& driver) {
  InputModule& input = Engine::Current().Module<InputModule>();
  if (driver.switch_down) {
    input.SetGamepadButton(player, "rightshoulder", false);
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
      input.SetGamepadButton(player, "rightshoulder", true);
      driver.switch_down = true;
    }
  }
  driver.was_dry = dry;
}

void AutoplayPilot::ReleaseSuper(int player, Vector2 self, bool shooting, Driver& driver) {
  InputModule& input = Engine::Current().Module<InputModule>();
  if (driver.super_down) {
    input.SetGamepadButton(player, "y", false);
    driver.super_down = false;
    return;
  }
  const SuperWeaponActivate* super = m_supers[static_cast<std::size_t>(player - 1)].Get();
  if (!shooting || !super || super->CurrDamage() < super->MaxDamage() || super->Cooldown() > 0.0f) return;
  int near = 0;
  for (const AutoplaySight::Enemy& e : driver.seen.enemies) {
    near += Vector2::Distance(e.feet, self) <= AutoplayPlanner::kStandOffRange;
  }
  if (near < AutoplayTally::kCrowd) return;
  input.SetGamepadButton(player, "y", true);
  driver.super_down = true;
}

void AutoplayPilot::EndLevel(const std::string& outcome) {
  if (!m_in_level) return;
  m_in_level = false;
  Log::Info("autoplay: " + AutoplayTally::LevelLine(m_level, outcome));
  AutoplayTally::Add(m_game, m_level, outcome == "won");
}

void AutoplayPilot::FinishGame(const std::string& outcome) {
  if (m_game_done) return;
  m_game_done = true;
  m_game.money_spent = m_loadout.Spent();
  m_game.purchases = m_loadout.Purchases();
  Log::Info("autoplay: " + AutoplayTally::GameLine(m_game, outcome));
  m_finished_at = Time::RealTime();
}

void AutoplayPilot::OnShutdown() {
  EndLevel(m_level_won ? "won" : "not won");
  if (!m_single_level) FinishGame("not finished");
  StopListening();
}

}  // namespace zr
