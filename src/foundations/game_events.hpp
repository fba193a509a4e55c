#pragma once

#include <functional>
#include <string>

#include "foundations/constants.hpp"
#include "platform/core/color.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/vector3.hpp"

namespace zr {

class Buff;
class BuffManager;
class Object;
class Sprite;
class WeaponItem;

// Every bus event of the game with its payload types. Publish and subscribe through
// these names (Messenger::Broadcast(GameEvents::DMG, 12.0f)) so both sides agree on the
// payload. Events with a TypePlayer address one player: every subscriber acts only
// when the slot is its own.
//
// Events whose payload classes do not exist yet are declared next to those classes:
//   "SetBoundsToCam" (CameraBounds*) with the camera, src/level/;
//   "Monolog" (SimpleMonolog::Param) with the floating texts, src/level/.
struct GameEvents {
  using TypePlayer = Constants::TypePlayer;
  // A callback without arguments, carried by an event.
  using Callback = std::function<void()>;

  // ---- Players and combat.
  // That player died.
  static constexpr EventName<TypePlayer> DESTROY_PLAYER{"DestroyPlayer"};
  // That player is alive again with full health.
  static constexpr EventName<TypePlayer> RESTART_LIFE{"RestartLife"};
  // Request to revive that player.
  static constexpr EventName<TypePlayer> RESET_LIFE{"ResetLife"};
  // Equip that player's next weapon slot.
  static constexpr EventName<TypePlayer> NEXT_WEAPONS{"NextWeapons"};
  // Equip the given slot of that player.
  static constexpr EventName<int, TypePlayer> SET_CURR_WEAPONS{"SetCurrWeapons"};
  // That player's current weapon changed (none for an empty hand).
  static constexpr EventName<WeaponItem*, TypePlayer> CURR_GUN_CHANGED{"CurrGunChanged"};
  // Damage dealt to an enemy, limited to the health it had left; charges super weapons.
  static constexpr EventName<float> DMG{"Dmg"};
  // A fighter died (always 1).
  static constexpr EventName<int> KILL{Constants::KILL};
  // Current and maximum health after a hit.
  static constexpr EventName<float, float> EHP{"EHP"};
  // Release that player's super weapon; the int is the current level's number.
  static constexpr EventName<TypePlayer, int> SUPER_WEAPON_ACTIVATE{"SuperWeaponActivate"};
  // Fill the super-weapon charge at once.
  static constexpr EventName<> SUPER_WEAPON_FULL{"SuperWeaponFull"};
  // Show this icon on that player's super-weapon button.
  static constexpr EventName<TypePlayer, Sprite*> SUPER_WEAPON_ICON_UPDATE{"SuperWeaponIconUpdate"};
  // Shake the camera: duration, power.
  static constexpr EventName<float, float> SHAKE{"Shake"};
  // The boss calls reinforcements; its remaining health in percent (unused).
  static constexpr EventName<float> BOSS1_ROAR{"Boss1Roar"};
  static constexpr EventName<> BOSS_IS_DEAD{"BossIsDead"};

  // ---- Buffs.
  // A buff started in a free icon slot (a restarted buff is not announced again).
  static constexpr EventName<Buff*> ADD_BUFF{"AddBuff"};
  // A player's buff manager, one second after it started: the icon row follows it.
  static constexpr EventName<BuffManager*> BUFF_MANAGER{"BuffManager"};

  // ---- Floating texts: position and text.
  static constexpr EventName<Vector3, std::string> TX_N{"TxN"};           // normal
  static constexpr EventName<Vector3, std::string> TX_R{"TxR"};           // red
  static constexpr EventName<Vector3, std::string> TX_G{"TxG"};           // green
  static constexpr EventName<Vector3, std::string> TX_GL{"TxGL"};         // gold
  static constexpr EventName<Vector3, std::string, Color> TX_CL{"TxCl"};  // in the given colour
  // A name label over an object: object, text, whether to show it.
  static constexpr EventName<Object*, std::string, bool> SHOW_NAME_PLAYER{"ShowNamePlayer"};
  static constexpr EventName<Object*> DELETE_NAME_PLAYER{"DeleteNamePlayer"};

  // ---- Level, camera and interface.
  // The level is won.
  static constexpr EventName<> NEXT_LEVEL{"NextLevel"};
  // Load the named scene.
  static constexpr EventName<std::string> LOAD_SCENE{"LoadScene"};
  // A level started.
  static constexpr EventName<> SCENE_ENTERED{"SceneEntered"};
  // Add this amount to the level's money.
  static constexpr EventName<int> CHMONEY{Constants::CHANGE_MONEY};
  // Offer a safe's money; the callback collects it.
  static constexpr EventName<int, Callback> PANEL_SAFE_MONEY{"PanelSafeMoney"};
  // A weapon was found and unlocked.
  static constexpr EventName<WeaponItem*> PANEL_WEAPON_TAKE_OK{"PanelWeaponTakeOk"};
  // Show and hide the activate button.
  static constexpr EventName<> PL_ENTRY{"PlEntry"};
  static constexpr EventName<> PL_EXIT{"PlExit"};
  static constexpr EventName<> RATE_US_SHOW{"RateUsShow"};
  static constexpr EventName<> CONTROL_INFO_SHOW{"ControlInfoShow"};
  // Open the game's own privacy text.
  static constexpr EventName<> PRIVACY_SHOW{"PrivacyShow"};
  // The language changed and the menu-side tables are loaded in it: labels look
  // their texts up again.
  static constexpr EventName<> LANGUAGE_CHANGED{"LanguageChanged"};
  // Follow this point (player one's camera, player two's camera).
  static constexpr EventName<Object*> SET_TRSF_TO_CAM{"SetTrsfToCam"};
  static constexpr EventName<Object*> SET_TRSF_TO_CAM_2{"SetTrsfToCam_2"};
  // Follow a target and a gun.
  static constexpr EventName<Object*, Object*> SET_TRSF_AND_GUN_TO_CAM{"SetTrsfAndGunToCam"};
  // Jump to the target at once.
  static constexpr EventName<> CAM_INSTANTLY{"CamInstantly"};
  // The view size changed.
  static constexpr EventName<> RESIZE_CAMERA_ORTO{"ResizeCameraOrto"};
  // Shake the camera with duration 1 and power 1.
  static constexpr EventName<> BOOM{"BOOM"};
};

}  // namespace zr
