// The weapon manager: slots from the saved state, equipping, energy and the shot packet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/game_events.hpp"
#include "foundations/saved_game.hpp"
#include "foundations/take_damage.hpp"
#include "foundations/weapon_item.hpp"
#include "platform/core/log.hpp"
#include "platform/data/fields.hpp"
#include "platform/data/project_settings.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/input/input_module.hpp"
#include "platform/physics/box_collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "player/player_stat.hpp"
#include "player/weapon_manager.hpp"
#include "player_test_support.hpp"
#include "shared/combat/abstract_gun.hpp"

namespace zr {
namespace {

using player_test::EventLog;
using player_test::PlayerWorld;
using TP = Constants::TypePlayer;

// Who every packet an enemy took came from.
class HitSources : public Component {
  ZR_CLASS(HitSources)
 public:
  std::vector<Object*> from;
  void OnEnable() override { GetObject()->GetComponent<TakeDamage>()->DelegateOnDamage.Add(this, &HitSources::OnHit); }
  void OnHit(const DamageBox& box) { from.push_back(box.FromObject()); }
};
ZR_DEFINE_CLASS(HitSources);

class WeaponManagerTest : public ::testing::Test {
 protected:
  // A tall enemy target, so the gun's spread cannot miss it.
  Object* EnemyAt(Vector3 at) {
    Object* o = world.engine.CreateObject("Enemy");
    o->SetLayer(ProjectSettings::NameToLayer("Enemy"));
    o->SetTag("Enemy");
    o->GetTransform().SetPosition(at);
    o->AddComponent<Rigidbody2D>()->SetBodyType(Rigidbody2D::BodyType::Static);
    o->AddComponent<BoxCollider2D>()->SetSize({1.0f, 2.5f});
    o->AddComponent<TakeDamage>();
    o->AddComponent<HitSources>();
    return o;
  }
  // A body from the weapon fixtures; its manager loads the slots before the first frame.
  WeaponManager* Body(const std::string& name = "Body", Vector3 at = {}) {
    const Object* tmpl = Resources::LoadTemplate("Prefabs/WeaponTest/" + name);
    Object* body = Instantiate(*tmpl, at, 0.0f);
    world.Run(1.0 / 60.0);
    return body->GetComponent<WeaponManager>();
  }
  static void SaveSlots(TP player, const char* s0, const char* s1, const char* s2) {
    const char* names[] = {s0, s1, s2};
    for (int n = 0; n < 3; ++n) SavedGame::SetWeaponNameSlot(player, n, names[n]);
  }
  static std::string SlotName(const WeaponManager& m, int slot) {
    const WeaponItem* item = m.GetWeaponSlot(slot);
    return item ? item->ResourceName() : "none";
  }
  static Object* GunInHand(const WeaponManager& m) {
    for (Object* child :
         m.GetGunTransform() ? m.GetObject()->Find("Sprites/SlotGuns")->Children() : std::vector<Object*>{}) {
      if (child->ActiveSelf()) return child;
    }
    return nullptr;
  }
  static StatValue& Stat(const WeaponManager& m, StatType type) {
    return *m.GetObject()->GetComponent<PlayerStat>()->GetStat(type);
  }

  static void PressKey(Key key, bool down) { Engine::Current().Module<InputModule>().QueueKey(key, down); }

  PlayerWorld world;
};

TEST_F(WeaponManagerTest, AFreshSaveGetsTheDefaultWeaponsAndStoresEverySlot) {
  EventLog<WeaponItem*, TP> changed(GameEvents::CURR_GUN_CHANGED);
  WeaponManager* m = Body();
  EXPECT_EQ(SlotName(*m, 0), "MIP400");
  EXPECT_EQ(SlotName(*m, 1), "SPARK");
  EXPECT_EQ(SlotName(*m, 2), "Shotgun");
  EXPECT_EQ(m->GetCurrSlot(), 0);
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERONE, n), SlotName(*m, n));
    EXPECT_TRUE(SavedState::HasKey(SavedGame::SlotKey(TP::PLAYERONE, Constants::WEAPON_LEVEL_SLOT, n)));
  }
  EXPECT_TRUE(SavedState::HasKey("pl_1weapon_curr"));
  EXPECT_FALSE(SavedState::HasKey("pl_2weapon_name_slot0"));
  // The model of slot 0 is in the hand with the item's rate and spread.
  Object* gun = GunInHand(*m);
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->Name(), "MIP400");
  ASSERT_NE(m->GetCurrGun(), nullptr);
  EXPECT_FLOAT_EQ(m->GetCurrGun()->ShootingRate(), m->GetCurrWeapoItem()->GetFireRate());
  EXPECT_FLOAT_EQ(m->GetCurrGun()->AccuracyOfFire(), m->GetCurrWeapoItem()->GetAccuracy());
  ASSERT_FALSE(changed.calls.empty());
  EXPECT_EQ(std::get<0>(changed.calls.back()), m->GetCurrWeapoItem());
  // Loading fills the health.
  EXPECT_FLOAT_EQ(Stat(*m, StatType::HEALTH).CurrValue(), 50.0f);
}

TEST_F(WeaponManagerTest, SavedSlotsLoadWithTheirLevelsAndAnUnknownNameLeavesItsSlotEmpty) {
  SaveSlots(TP::PLAYERTWO, "VRK9", "NoSuchGun", "null");
  SavedGame::SetWeaponLevelSlot(TP::PLAYERTWO, 0, 3);
  SavedGame::SetWeaponCurr(TP::PLAYERTWO, 2);
  EventLog<WeaponItem*, TP> changed(GameEvents::CURR_GUN_CHANGED);
  LogCapture log;
  WeaponManager* m = Body("BodyTwo");
  EXPECT_EQ(SlotName(*m, 0), "VRK9");
  EXPECT_EQ(m->GetWeaponSlot(0)->Level(), 3);
  EXPECT_EQ(SlotName(*m, 1), "none");
  EXPECT_TRUE(log.Contains("NoSuchGun"));
  EXPECT_EQ(SlotName(*m, 2), "none");
  // The selected slot is empty: an empty hand.
  EXPECT_EQ(m->GetCurrSlot(), 2);
  EXPECT_EQ(m->GetCurrTypeWeapon(), Constants::TypeWeapon::ARM);
  EXPECT_EQ(GunInHand(*m), nullptr);
  ASSERT_FALSE(changed.calls.empty());
  EXPECT_EQ(changed.calls.back(), std::make_tuple(static_cast<WeaponItem*>(nullptr), TP::PLAYERTWO));
  // Player one's keys were never touched, and nothing was written back for player two.
  EXPECT_FALSE(SavedState::HasKey("pl_1weapon_name_slot0"));
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERTWO, 1), "NoSuchGun");
  EXPECT_EQ(WeaponManager::GetWeaponMG_TWO(), m);
  EXPECT_EQ(WeaponManager::GetWeaponMG_ONE(), nullptr);
}

TEST_F(WeaponManagerTest, SwitchingRemovesTheOldModifiersAndWritesTheNewWeaponIntoTheStats) {
  SaveSlots(TP::PLAYERONE, "VRK9", "SPARK", "null");
  WeaponManager* m = Body();
  // VRK9 adds 2 armour while held.
  EXPECT_FLOAT_EQ(Stat(*m, StatType::ARMOR).Value(), 3.0f);
  EXPECT_FLOAT_EQ(Stat(*m, StatType::DAMAGE).BaseValue(), m->GetWeaponSlot(0)->GetDamage());
  const DamageBox& packet = m->GetWeaponSlot(0)->DamageBoxValue();
  EXPECT_EQ(packet.ObjectDamage(), Constants::ObjectDamage::ENEMY);
  EXPECT_EQ(packet.GetTypeWeapon(), Constants::TypeWeapon::RIFLE);

  // Another player's request is not ours.
  Messenger::Broadcast(GameEvents::NEXT_WEAPONS, TP::PLAYERTWO);
  EXPECT_EQ(m->GetCurrSlot(), 0);
  Messenger::Broadcast(GameEvents::NEXT_WEAPONS, TP::PLAYERONE);
  EXPECT_EQ(m->GetCurrSlot(), 1);
  EXPECT_EQ(SavedGame::WeaponCurr(TP::PLAYERONE), 1);
  EXPECT_FLOAT_EQ(Stat(*m, StatType::ARMOR).Value(), 1.0f);
  // SPARK deals plasma damage: the plasma stat takes its damage.
  EXPECT_FLOAT_EQ(Stat(*m, StatType::DAMAGE_PLASMA).BaseValue(), m->GetWeaponSlot(1)->GetDamage());
  EXPECT_EQ(GunInHand(*m)->Name(), "SPARK");

  // Back to VRK9 through the empty slot: one copy of the modifier, never two.
  Messenger::Broadcast(GameEvents::NEXT_WEAPONS, TP::PLAYERONE);
  EXPECT_EQ(GunInHand(*m), nullptr);
  EXPECT_FLOAT_EQ(Stat(*m, StatType::ARMOR).Value(), 1.0f);
  Messenger::Broadcast(GameEvents::SET_CURR_WEAPONS, 0, TP::PLAYERONE);
  EXPECT_FLOAT_EQ(Stat(*m, StatType::ARMOR).Value(), 3.0f);
  // Putting a weapon into the current slot re-equips it at once.
  EXPECT_EQ(m->AddWeapons(0, WeaponItem::LoadByName("Ps_7"), true)->ResourceName(), "VRK9");
  EXPECT_EQ(GunInHand(*m)->Name(), "Ps_7");
  EXPECT_FLOAT_EQ(Stat(*m, StatType::ARMOR).Value(), 1.0f);
  EXPECT_EQ(SavedGame::WeaponNameSlot(TP::PLAYERONE, 0), "Ps_7");
  EXPECT_EQ(m->AddWeapons(3, nullptr, true), nullptr);
}

TEST_F(WeaponManagerTest, TwentyShotsOfFiveEmptyTheTankAndTheRefillTakesThePauseAndAFastFill) {
  SaveSlots(TP::PLAYERONE, "LZR3", "null", "null");  // 5 energy a shot
  WeaponManager* m = Body();
  StatValue& energy = Stat(*m, StatType::CHARGE);
  ASSERT_FLOAT_EQ(m->GetCurrWeapoItem()->GetEnergy(), 5.0f);
  int fired = 0;
  m->GetCurrGun()->OnShotFired.Add(this, [&fired] { ++fired; });
  // Holding fire: a shot whenever the gun is ready, so the refill never starts.
  for (int frame = 0; frame < 60 * 4 && !m->IsReloadEnergy(); ++frame) {
    m->Shoot();
    EXPECT_FLOAT_EQ(energy.CurrValue(), 100.0f - 5.0f * fired);
    world.Run(1.0 / 60.0);
  }
  EXPECT_EQ(fired, 20);  // the shot that emptied the tank was fired
  EXPECT_FLOAT_EQ(energy.CurrValue(), 0.0f);
  m->Shoot();
  EXPECT_EQ(fired, 20);
  // 0.8 s of pause, then 100 / 75 s to fill; the lock holds until the tank is full.
  int frames = 0;
  while (m->IsReloadEnergy() && frames < 600) {
    world.Run(1.0 / 60.0);
    ++frames;
    if (m->IsReloadEnergy()) m->Shoot();
  }
  EXPECT_EQ(fired, 20);
  EXPECT_NEAR(frames / 60.0, 0.8 + 100.0 / 75.0, 2.5 / 60.0);
  EXPECT_FLOAT_EQ(energy.CurrValue(), 100.0f);
  world.Run(0.2);
  m->Shoot();
  EXPECT_EQ(fired, 21);
  m->GetCurrGun()->OnShotFired.RemoveOwner(this);
}

TEST_F(WeaponManagerTest, TheRefillStartsWhenFrameTimesAddUpExactlyToThePause) {
  SaveSlots(TP::PLAYERONE, "LZR3", "null", "null");
  WeaponManager* m = Body();
  StatValue& energy = Stat(*m, StatType::CHARGE);
  m->Shoot();
  ASSERT_FLOAT_EQ(energy.CurrValue(), 95.0f);
  // Four frames of exactly a quarter of the 1 s pause: the fourth reaches 0 and refills.
  for (int i = 0; i < 4; ++i) world.engine.Tick(0.25);
  EXPECT_GT(energy.CurrValue(), 95.0f);
}

TEST_F(WeaponManagerTest, TwoPlayersWithTheSameWeaponAreEachCreditedForTheirOwnShots) {
  SaveSlots(TP::PLAYERONE, "MIP400", "null", "null");
  SaveSlots(TP::PLAYERTWO, "MIP400", "null", "null");
  WeaponManager* one = Body("Body", {0, 0, 0});
  WeaponManager* two = Body("BodyTwo", {0, 5, 0});
  ASSERT_EQ(one->GetCurrWeapoItem(), two->GetCurrWeapoItem());  // one shared asset and packet
  const DamageBox& packet = one->GetCurrWeapoItem()->DamageBoxValue();
  Object* in_front_of_one = EnemyAt({5, 1.1f, 0});
  Object* in_front_of_two = EnemyAt({5, 6.1f, 0});
  one->Shoot();
  EXPECT_EQ(packet.FromObject(), one->GetObject());
  two->Shoot();
  EXPECT_EQ(packet.FromObject(), two->GetObject());
  // Both shots are in flight at once: each lands credited to its own shooter.
  world.Run(1.0);
  EXPECT_EQ(in_front_of_one->GetComponent<HitSources>()->from, std::vector<Object*>{one->GetObject()});
  EXPECT_EQ(in_front_of_two->GetComponent<HitSources>()->from, std::vector<Object*>{two->GetObject()});
}

TEST_F(WeaponManagerTest, DesktopFireAndNextWeaponKeysFollowThePlayersSlot) {
  Constants::DEVICE = Constants::Device::DESKTOP;
  Constants::IS_TWO_PLAYER = true;
  SaveSlots(TP::PLAYERTWO, "Ps_7", "MIP400", "null");
  WeaponManager* m = Body("BodyTwo");
  int fired = 0;
  m->GetCurrGun()->OnShotFired.Add(this, [&fired] { ++fired; });
  PressKey(Key::Space, true);  // player one's key
  world.Run(0.1);
  EXPECT_EQ(fired, 0);
  PressKey(Key::Space, false);
  PressKey(Key::RightControl, true);
  world.Run(0.1);
  EXPECT_EQ(fired, 1);
  PressKey(Key::RightControl, false);
  m->GetCurrGun()->OnShotFired.RemoveOwner(this);
  PressKey(Key::K, true);
  world.Run(1.0 / 30.0);
  EXPECT_EQ(m->GetCurrSlot(), 1);
}

}  // namespace
}  // namespace zr
