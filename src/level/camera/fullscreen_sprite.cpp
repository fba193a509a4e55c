/*
 * Sets the sprite's x and y scale once, at creation, from the view's aspect; a later change of
 * aspect does not rescale it.
 */
#include "level/camera/fullscreen_sprite.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"

namespace zr {

ZR_REGISTER_CLASS(FullscreenSprite);

void FullscreenSprite::OnCreate() {
  const Camera* cam = Camera::Main();
  const float aspect = cam ? cam->Aspect() : static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  const float ratio = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
  Log::Info("aspect = " + std::to_string(aspect));
  Log::Info("ratio = " + std::to_string(ratio));
  // The scale grows in proportion to the aspect: 1.779 gives 3, and a wider 2.372 gives 4.
  const float s = aspect * kAuthoredScale / kAuthoredAspect;
  GetTransform().SetLocalScale({s, s, 0.0f});
}

void FullscreenSprite::Describe(Fields<FullscreenSprite>& /*f*/) {}

}  // namespace zr
