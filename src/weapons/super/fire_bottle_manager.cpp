/*
 * Adds no fields or behaviour of its own; GrenadeManager does the throwing.
 */
#include "weapons/super/fire_bottle_manager.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(FireBottleManager);

void FireBottleManager::Describe(Fields<FireBottleManager>& f) { f.Base<GrenadeManager>(); }

}  // namespace zr
