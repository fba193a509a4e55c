#pragma once

#include <string>

#include "foundations/stat_type.hpp"
#include "platform/core/per_run.hpp"

namespace zr {

// The vocabulary every part of the game shares: enumerations (their numbers are
// stored in assets and compared as numbers), the run-wide flags, fixed numbers, the
// names of the saved keys and a few small value helpers.
class Constants {
 public:
  enum class Device : int { DESKTOP = 0, MOBILE = 1 };
  enum class TypePlayer : int { PLAYERONE = 0, PLAYERTWO = 1, NPS = 2 };
  // The side a damage packet is meant for; receivers test it as bits.
  enum class ObjectDamage : int { NONE = 0, PLAYER = 1, ENEMY = 2, ALL = 4 };
  enum class TypeDamage : int { NONE = 0, PHYSICAL = 1, PLASMA = 2, ACID = 4 };
  // ARM is the melee family, and what an empty hand reports.
  enum class TypeWeapon : int {
    NONE = 0,
    ARM = 1,
    PISTOL = 2,
    RIFLE = 3,
    SMG = 4,
    SNIPER = 5,
    SHOOTGUN = 6,
    LASER = 7,
    ROCKET = 8,
  };
  enum class EyeDir : int { LEFT = 0, RIGHT = 1 };

  // Run-wide flags, kept by the running engine.
  static inline PerRun<bool, struct IsTwoPlayerTag> IS_TWO_PLAYER{false};
  // While set, players can neither move, aim, shoot nor release the super weapon.
  static inline PerRun<bool, struct IsBlockControllTag> IS_BLOCK_CONTROLL{false};
  static inline PerRun<Device, struct DeviceTag> DEVICE{Device::MOBILE};

  static constexpr int PLAYERS_COUNT = 2;
  static constexpr int MAX_WEAPONS = 3;
  static constexpr int MAX_AMMO_PISTOL = 350;
  static constexpr int MAX_AMMO_RIFLE = 500;
  static constexpr int MAX_AMMO_SMG = 650;
  static constexpr int MAX_AMMO_LASER = 1000;
  static constexpr int MAX_AMMO_SHOOTGUN = 120;
  static constexpr int MAX_AMMO_SNIPER = 200;
  static constexpr int MAX_AMMO_ROCKET = 40;

  // ---- Saved keys. Keys are plain concatenations without separators:
  // player prefix + "weapon_name_slot" + "1", item name + "damage".

  // Global keys.
  static constexpr const char* MONEY = "MONEY";
  static constexpr const char* SOUND_ON = "SOUND_ON";
  // Comfort settings: controller rumble (1 on, 0 off), screen shake (0 on, 1 reduced,
  // 2 off) and text size (0 normal, 1 large).
  static constexpr const char* RUMBLE_ON = "RUMBLE_ON";
  static constexpr const char* SCREEN_SHAKE = "SCREEN_SHAKE";
  static constexpr const char* TEXT_SIZE = "TEXT_SIZE";
  static constexpr const char* MUSIC_ON = "MUSIC_ON";
  static constexpr const char* LANGUAGES = "Languages";
  static constexpr const char* GAME_START = "GameStart";
  static constexpr const char* RESULT_GDPR = "result_gdpr";
  static constexpr const char* RESULT_GDPR_SDK = "result_gdpr_sdk";
  static constexpr const char* PROGRESSLEVEL = "progress_level";
  static constexpr const char* PROGRESSMULTI = "progress_multi";
  static constexpr const char* CHARACTER_SELECTED = "CHARACTER_SELECTED";
  static constexpr const char* CHARACTER_SELECTED_2 = "CHARACTER_SELECTED_2";

  // Item key suffixes (after the item's name).
  static constexpr const char* HIDE = "hide";
  static constexpr const char* IS_BUY = "isbuy";
  static constexpr const char* LEVEL = "level";
  static constexpr const char* DAMAGE = "damage";
  static constexpr const char* FIRE_RATE = "fire_rate";
  static constexpr const char* CRITICAL = "critical";
  static constexpr const char* CLIP_SIZE = "clip_size";
  static constexpr const char* ACCURACY = "accuracy";
  static constexpr const char* PIERCE_ARMOR = "pierce_armor";
  static constexpr const char* RELOAD_SPEED = "reload_speed";
  static constexpr const char* BUY_HEALTH = "buyhealth";
  static constexpr const char* BUY_ARMOR = "buyarmor";
  static constexpr const char* BUY_SPEED = "buyspeed";

  // Player prefixes and the player key names that follow them.
  static constexpr const char* PL_1 = "pl_1";
  static constexpr const char* PL_2 = "pl_2";
  static constexpr const char* WEAPON_NAME_SLOT = "weapon_name_slot";
  static constexpr const char* WEAPON_LEVEL_SLOT = "weapon_level_slot";
  static constexpr const char* WEAPON_CURR = "weapon_curr";
  static constexpr const char* AMMO_PISTOL = "ammo_pistol";
  static constexpr const char* AMMO_SMG = "ammo_smg";
  static constexpr const char* AMMO_SHOTGUN = "ammo_shotgun";
  // What a weapon slot's name key holds when the slot is empty.
  static constexpr const char* EMPTY_SLOT = "null";

  // Event names kept here as well; their payloads are in GameEvents.
  static constexpr const char* CHANGE_MONEY = "CHMONEY";
  static constexpr const char* KILL = "KILL";
  static constexpr const char* KILL_ALL = "KILL_ALL";

  // The straight line through (x0, y0) and (x1, y1) at x, extrapolated outside
  // [x0, x1]; the midpoint of y0 and y1 when x0 equals x1.
  static float linear(float x, float x0, float x1, float y0, float y1);
  // The attacker's damage stat for a damage kind; NONE for every other value.
  static StatType ConvertTypeDamageToStatType(TypeDamage type_damage);
  // True when `value` has any of the bits of `bits`.
  static bool HasBits(ObjectDamage value, ObjectDamage bits);

  // The control scheme of this machine: asked for with --desktop or --touch, else
  // desktop on a machine without a touch screen. The menu and the levels call this
  // when they start; it stores the answer in DEVICE and returns it.
  static Device SelectDevice();
  // Sets IS_TWO_PLAYER and tells the input layer, which then hands the arrow keys
  // to the second player. The play-mode choice of the menu goes through here.
  static void SetTwoPlayer(bool two);
};

}  // namespace zr
