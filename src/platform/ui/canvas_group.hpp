#pragma once

#include "platform/data/class_info.hpp"

namespace zr {

// The opacity of a widget and everything below it, multiplied into their colours.
// A transparent group still takes clicks; only `m_interactable` and
// `m_blocks_raycasts` change what the pointer does.
class CanvasGroup : public Component {
  ZR_CLASS(CanvasGroup)
 public:
  static void Describe(Fields<CanvasGroup>& f);

  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha) { m_alpha = alpha; }
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  bool BlocksRaycasts() const { return m_blocks_raycasts; }
  void SetBlocksRaycasts(bool blocks) { m_blocks_raycasts = blocks; }

 private:
  float m_alpha = 1.0f;
  bool m_interactable = true;
  bool m_blocks_raycasts = true;
};

}  // namespace zr
