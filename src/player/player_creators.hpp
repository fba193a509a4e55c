#pragma once

#include <string>

#include "foundations/constants.hpp"
#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class BodyItem;

// One per player slot in a level, placed where that player starts: creates the
// selected character's body with its upgraded stats and hands the camera its follow
// point. In one-player games the second slot's creator switches itself off.
class PlayerCreators : public Component {
  ZR_CLASS(PlayerCreators)
 public:
  using TypePlayer = Constants::TypePlayer;

  void OnCreate() override;
  void OnStart() override;

  Object* GetPlayer() const { return m_player.Get(); }
  BodyItem* GetBodyItem() const { return m_body_item; }
  const std::string& GetCharacterSelected() const { return m_character_selected; }

  static void Describe(Fields<PlayerCreators>& f);

 private:
  // The item of the selected character, falling back to the default character.
  BodyItem* LoadCharacter();
  // The body of this player's slot, none when its template did not load.
  const Object* BodyPrefab(const BodyItem& item) const;
  // The body template the item's file names for this slot, quoted, for an error line.
  std::string AuthoredBodyTemplate(const BodyItem& item) const;
  void LoadUpgradeLevels();
  void ApplyStats();

  TypePlayer m_player_type = TypePlayer::PLAYERONE;
  std::string m_character_selected = "VUZAV";
  BodyItem* m_body_item = nullptr;
  Ref<Object> m_player;
  bool m_is_double_radius_find_player = false;
};

}  // namespace zr
