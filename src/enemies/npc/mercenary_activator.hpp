#pragma once

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/ref.hpp"
#include "platform/data/class_info.hpp"

namespace zr {

class BodyItem;

// A hidden character waiting in a level: the first player to reach the figure finds
// the mercenary, who is owned from then on (its saved mark, written to disk at once).
// On every later visit the figure and the objects in `m_disable_obj` are gone.
class MercenaryActivator : public Component {
  ZR_CLASS(MercenaryActivator)
 public:
  void OnCreate() override;
  void OnTriggerEnter(Collider2D& other) override;

  bool IsTake() const { return m_is_take; }

  static void Describe(Fields<MercenaryActivator>& f);

 private:
  BodyItem* m_body_item = nullptr;
  bool m_is_take = false;
  std::vector<Ref<Object>> m_disable_obj;
};

}  // namespace zr
