/*
 * Feeds buffs to the HUD slots by two routes: a manager that announces itself has the buffs it
 * already holds shown at once, and later ones arrive one by one as they are added. Both listeners
 * are held just while the panel is enabled.
 */
#include "player/panel_buff_icon.hpp"

#include "foundations/game_events.hpp"
#include "platform/core/messenger.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "player/buff.hpp"
#include "player/buff_icon.hpp"
#include "player/buff_manager.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelBuffIcon);

void PanelBuffIcon::OnCreate() {
  if (Object* panel = GetObject()->Find("Panel")) m_icons = panel->GetComponentsInChildren<BuffIcon>(true);
}

void PanelBuffIcon::OnEnable() {
  Messenger::AddListener(GameEvents::BUFF_MANAGER, this, &PanelBuffIcon::OnBuffManager);
  Messenger::AddListener(GameEvents::ADD_BUFF, this, &PanelBuffIcon::OnAddBuff);
}

void PanelBuffIcon::OnDisable() {
  Messenger::RemoveListener(GameEvents::BUFF_MANAGER, this, &PanelBuffIcon::OnBuffManager);
  Messenger::RemoveListener(GameEvents::ADD_BUFF, this, &PanelBuffIcon::OnAddBuff);
}

void PanelBuffIcon::OnBuffManager(BuffManager* manager) {
  m_buff_manager.Reset(manager);
  if (!manager) return;
  for (Buff* buff : manager->Buffs()) Show(buff);
}

void PanelBuffIcon::OnAddBuff(Buff* buff) { Show(buff); }

void PanelBuffIcon::Show(Buff* buff) {
  if (!buff) return;
  const int slot = buff->Number();
  // The range test comes before the index: with 4 icons, number 3 reaches the last slot, while 4
  // or -1 is dropped.
  if (slot >= 0 && slot < static_cast<int>(m_icons.size())) m_icons[slot]->AddBuff(buff);
}

void PanelBuffIcon::Describe(Fields<PanelBuffIcon>& f) { f("m_buff_manager", &PanelBuffIcon::m_buff_manager); }

}  // namespace zr
