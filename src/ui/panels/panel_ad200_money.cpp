/*
 * Registers the class with its base's fields; behaviour comes from PanelWatchAd.
 */
#include "ui/panels/panel_ad200_money.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(PanelAD200Money);

void PanelAD200Money::Describe(Fields<PanelAD200Money>& f) { f.Base<PanelWatchAd>(); }

}  // namespace zr
