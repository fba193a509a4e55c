/*
 * Describes a group's opacity and pointer flags as data fields; Canvas::Layout reads them and
 * combines nested groups.
 */
#include "platform/ui/canvas_group.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& f) {
  f("m_alpha", &CanvasGroup::m_alpha);
  f("m_interactable", &CanvasGroup::m_interactable);
  f("m_blocks_raycasts", &CanvasGroup::m_blocks_raycasts);
}

}  // namespace zr
