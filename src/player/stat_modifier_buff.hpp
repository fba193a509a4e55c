#pragma once

#include "foundations/stat_modifier.hpp"
#include "player/buff.hpp"

namespace zr {

class PlayerStat;

// A buff that holds one stat modifier on the whole team: player one and, in
// two-player mode, player two. Restarting takes the modifier off and puts it back,
// so it never stacks.
class StatModifierBuff : public Buff {
  ZR_CLASS(StatModifierBuff)
 public:
  void Activate(int number) override;
  void Process(float delta_time) override;
  void Stop() override;

  const StatModifier& Modifier() const { return m_modifier; }

  static void Describe(Fields<StatModifierBuff>& f);

 protected:
  explicit StatModifierBuff(StatModifier modifier) : m_modifier(modifier), m_kind_mod_type(modifier.m_stat_mod_type) {}
  // The kind's authored value, written into the modifier at every start.
  virtual float ModifierValue() const = 0;

  StatModifier m_modifier;

 private:
  // How this kind acts, whatever the authored modifier says.
  StatModType m_kind_mod_type;

  void RemoveFromTeam();
  void RemoveFrom(PlayerStat* player);
};

}  // namespace zr
