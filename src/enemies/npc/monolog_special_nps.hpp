#pragma once

#include "enemies/npc/monolog_nps.hpp"
#include "platform/core/ref.hpp"

namespace zr {

// A spot that makes one character speak once it has arrived: when `m_nps` itself
// walks in, its line floats over it `m_colldown` seconds later, and the spot is gone.
class MonologSpecialNPS : public MonologNps {
  ZR_CLASS(MonologSpecialNPS)
 public:
  void OnStart() override;
  void OnUpdate() override {}
  void OnTriggerEnter(Collider2D& other) override;

  static void Describe(Fields<MonologSpecialNPS>& f);

 private:
  Routine SayLater();

  Ref<Object> m_nps;
};

}  // namespace zr
