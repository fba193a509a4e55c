/*
 * Registers the component and its single field, m_next_scene, and does nothing more.
 */
#include "shared/progress/next_load_scene.hpp"

#include "platform/data/fields.hpp"

namespace zr {

ZR_REGISTER_CLASS(NextLoadScene);

void NextLoadScene::Describe(Fields<NextLoadScene>& f) { f("m_next_scene", &NextLoadScene::m_next_scene); }

}  // namespace zr
