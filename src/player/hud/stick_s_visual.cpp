/*
 * Claims one finger in each late update and places two sprites by it: m_stick_2 is the base and
 * m_stick_1 the knob. m_is_touch holds the claimed finger's id, or -1 when there is none.
 * Positions are kept in screen pixels and turned into world points each frame, so the stick keeps
 * its place on the screen while the camera moves.
 */
#include "player/hud/stick_s_visual.hpp"

#include "foundations/constants.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/data/fields.hpp"
#include "platform/input/input.hpp"
#include "platform/input/touch.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screen.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace zr {

ZR_REGISTER_CLASS(StickSVisual);

namespace {

void Show(SpriteRenderer* sprite, bool shown) {
  if (sprite) sprite->GetObject()->SetActive(shown);
}

}  // namespace

void StickSVisual::OnEnable() {
  // Both start hidden, and with two players both stay so, since OnLateUpdate then does nothing.
  Show(m_stick_1.Get(), false);
  Show(m_stick_2.Get(), false);
  if (Constants::DEVICE == Constants::Device::DESKTOP) {
    GetObject()->SetActive(false);
    return;
  }
  if (!Constants::IS_TWO_PLAYER) Show(m_stick_2.Get(), true);
}

Camera* StickSVisual::Cam() {
  // The camera is cached once found; while it is missing, each call looks again, so a rig created
  // later is still picked up.
  if (!m_cam_1) {
    if (Object* rig = Engine::Current().FindWithTag("Cam_1")) {
      if (Object* cam = rig->Find("Pivot/Main Camera")) m_cam_1.Reset(cam->GetComponent<Camera>());
    }
  }
  return m_cam_1.Get();
}

Vector3 StickSVisual::ToWorld(Vector3 screen) {
  Camera* cam = Cam();
  if (!cam) return {};
  Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
  // The sprites are placed in the z = 0 plane, whatever depth the camera returned.
  w.z = 0.0f;
  return w;
}

// Zero means that there is no base sprite to measure, and the caller then leaves the knob
// unlimited.
float StickSVisual::Reach() const {
  const SpriteRenderer* base = m_stick_2.Get();
  if (!base || !base->GetSprite()) return 0.0f;
  // A sprite 1.5 units wide at scale 2 has a half width of 1.5 and so a reach of 3: the knob's
  // centre may pass the base's edge by another half width.
  const float half_width = base->GetSprite()->WorldSize().x * 0.5f * base->GetTransform().LossyScale().x;
  return 2.0f * half_width;
}

void StickSVisual::Forget() {
  m_is_touch = -1;
  m_finger_id = -1;
  m_is_move = false;
  Show(m_stick_1.Get(), false);
}

void StickSVisual::OnLateUpdate() {
  if (Constants::IS_TWO_PLAYER) return;
  SpriteRenderer* knob = m_stick_1.Get();
  SpriteRenderer* base = m_stick_2.Get();
  const auto& touches = Input::Touches();
  if (m_is_touch < 0) {
    for (const Touch& t : touches) {
      // Only a fresh touch can claim the stick, so a finger that slides over from the right half
      // does not.
      if (t.phase != TouchPhase::Began) continue;
      // A finger landing on the right half fires; the stick waits for this frame.
      if (t.position.x >= Screen::Width() * 0.5f) return;
      m_is_touch = t.finger_id;
      m_finger_id = t.finger_id;
      m_mouse_start = {t.position.x, t.position.y, 0.0f};
      Show(knob, true);
      if (base) base->GetTransform().SetPosition(ToWorld(m_mouse_start));
      break;
    }
  }
  if (m_is_touch >= 0) {
    const Touch* held = nullptr;
    for (const Touch& t : touches) {
      // The finger is found by id, as its place in the list may change between frames.
      if (t.finger_id == m_is_touch) held = &t;
    }
    // A finger missing from the list counts as lifted, even if its end phase was never seen.
    if (!held || !IsOngoing(held->phase)) {
      Forget();
    } else {
      m_is_move = held->phase == TouchPhase::Moved;
      m_mouse_end = {held->position.x, held->position.y, 0.0f};
      const Vector3 centre = ToWorld(m_mouse_start);
      if (base) base->GetTransform().SetPosition(centre);
      Vector3 finger = ToWorld(m_mouse_end);
      const Vector3 offset = finger - centre;
      const float reach = Reach();
      // The direction is kept and only the length is cut: with a reach of 3 and an offset of (3,
      // 4), length 5, the factor 0.6 gives (1.8, 2.4).
      if (reach > 0.0f && offset.Magnitude() > reach) finger = centre + offset * (reach / offset.Magnitude());
      if (knob) knob->GetTransform().SetPosition(finger);
    }
  }
  // Tested again rather than in an else, so the base goes back to rest in the same frame in which
  // Forget ran.
  if (m_is_touch < 0 && base) {
    const Vector3 rest{Screen::Width() * kRestFraction, Screen::Height() * kRestFraction, 0.0f};
    base->GetTransform().SetPosition(ToWorld(rest));
  }
}

void StickSVisual::Describe(Fields<StickSVisual>& f) {
  f("m_cam_1", &StickSVisual::m_cam_1);
  f("m_stick_1", &StickSVisual::m_stick_1);
  f("m_stick_2", &StickSVisual::m_stick_2);
  f("m_is_move", &StickSVisual::m_is_move, DumpOnly);
  f("m_is_touch", &StickSVisual::m_is_touch, DumpOnly);
  f("m_finger_id", &StickSVisual::m_finger_id, DumpOnly);
}

}  // namespace zr
