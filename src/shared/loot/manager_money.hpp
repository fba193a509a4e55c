#pragma once

#include "platform/core/component.hpp"
#include "platform/core/multicast_event.hpp"
#include "platform/core/per_run.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class Text;

// The level's money counter: starts from the saved total, adds every "CHMONEY" times
// the two run-wide multipliers, shows the total on "Panel/TextMoney" and writes it
// back to the saved state when the level scene ends.
class ManagerMoney : public Component {
  ZR_CLASS(ManagerMoney)
 public:
  // Raised with the new total after every change, by whichever counter made it.
  static inline PerRun<MulticastEvent<int>, struct OnMoneyChangedTag> OnMoneyChanged;
  // 2 while the money-doubling buff runs, else 1.
  static inline PerRun<int, struct Money2xTag> MONEY_2X{1};
  // 5 from the start of every level; a five-times money buff sets it to 5 and back
  // to 1 when it ends.
  static inline PerRun<int, struct Money5xTag> MONEY_5X{1};
  static constexpr int kLevelMoneyFactor = 5;

  // The current level's counter; none between levels.
  static ManagerMoney* GetManagerMoney() { return m_manager_money->Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  int Money() const { return m_money; }
  // Adds `money` times both multipliers; the total never drops below 0.
  void Change(int money);
  // Writes the total under "MONEY" and flushes the store.
  void Save() const;

  static void Describe(Fields<ManagerMoney>& f);

 private:
  static inline PerRun<Ref<ManagerMoney>, struct ManagerMoneyTag> m_manager_money;

  void Show() const;

  Ref<Text> m_text_money;
  int m_money = 0;
};

}  // namespace zr
