#pragma once

#include "player/buff.hpp"

namespace zr {

// A money factor while it runs: MONEY_2X doubles credited money. MONEY_5x sets the
// five-times factor to 5 and to 1 when it ends, so it only ever lowers income in a
// level (where the factor already is 5); no shipped asset uses it.
class MoneyBuff : public Buff {
  ZR_CLASS(MoneyBuff)
 public:
  enum class TypeMoney : int { MONEY_2X = 0, MONEY_5x = 1 };

  void Activate(int number) override;
  void Process(float delta_time) override;
  void Stop() override;

  static void Describe(Fields<MoneyBuff>& f);

 private:
  void SetMultiplier(bool active) const;

  TypeMoney m_type_money = TypeMoney::MONEY_2X;
};

}  // namespace zr
