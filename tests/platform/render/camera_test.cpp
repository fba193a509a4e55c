#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/fit_view_to_window.hpp"
#include "platform/render/screen.hpp"

namespace zr {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(1280, 720); }
  Camera* Make(const char* name, Vector3 position, float rotation, Camera::ViewportRect rect) {
    Object* o = engine.CreateObject(name);
    o->GetTransform().SetLocalPosition(position);
    o->GetTransform().SetLocalRotation(rotation);
    Camera* c = o->AddComponent<Camera>();
    c->SetRect(rect);
    return c;
  }
  Engine engine;
};

TEST_F(CameraTest, FullScreenCameraMapsScreenCornersToTheViewEdges) {
  Camera* c = Make("Cam", {3, 1, -10}, 0, {});
  EXPECT_EQ(c->PixelWidth(), 1280);
  EXPECT_FLOAT_EQ(c->Aspect(), 1280.0f / 720.0f);
  const float half_w = 5.0f * 1280.0f / 720.0f;
  ExpectNear(c->ScreenToWorldPoint({0, 0, 10}), {3 - half_w, -4, 0});
  ExpectNear(c->ViewportToWorldPoint({1, 1, -10}), {3 + half_w, 6, -20});
  ExpectNear(c->WorldToScreenPoint({3, 1, 0}), {640, 360, 10});
}

TEST_F(CameraTest, QuarterTurnedHalfScreenCameraTurnsEveryConversion) {
  // Player one's view on a phone: left half, turned a quarter.
  Camera* c = Make("Cam", {0, 0, -10}, 90, {0, 0, 0.5f, 1});
  EXPECT_EQ(c->PixelWidth(), 640);
  EXPECT_EQ(c->PixelHeight(), 720);
  // The viewport's up runs along the world's -x, its right along +y.
  ExpectNear(c->ViewportToWorldPoint({0.5f, 1, 0}), {-5, 0, -10});
  const float half_w = 5.0f * 640.0f / 720.0f;
  ExpectNear(c->ViewportToWorldPoint({1, 0.5f, 0}), {0, half_w, -10});
  // Widths measured from the corners the way the camera rig does it.
  const Vector3 bl = c->ViewportToWorldPoint({0, 0, -10});
  const Vector3 br = c->ViewportToWorldPoint({1, 0, -10});
  const Vector3 tr = c->ViewportToWorldPoint({1, 1, -10});
  EXPECT_NEAR(std::abs(br.x - bl.x), 0.0f, 1e-3f);
  EXPECT_NEAR(tr.y - br.y, 0.0f, 1e-3f);
  EXPECT_NEAR(br.y - bl.y, 2 * half_w, 1e-3f);
  for (const Vector3 w : {Vector3{1.5f, -2, 0}, Vector3{-4, 3, 2}}) {
    ExpectNear(c->ScreenToWorldPoint(c->WorldToScreenPoint(w)), w);
  }
  // A screen point on the right half lies outside this camera's viewport.
  EXPECT_GT(c->ScreenToViewportPoint({960, 360, 0}).x, 1.0f);
}

TEST_F(CameraTest, MainCameraIsTheTaggedOneElseTheFirst) {
  Camera* a = Make("A", {}, 0, {});
  Camera* b = Make("B", {}, 0, {});
  a->SetDepth(1);
  EXPECT_EQ(Camera::Main(), b);  // the first by depth
  a->GetObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), a);
  a->GetObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), b);
  b->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AFittedViewKeepsTheWholeAuthoredFieldInAnyWindowAndFollowsResizes) {
  Camera* c = Make("Cam", {2, 1, -10}, 0, {});
  c->SetOrthographicSize(7.5f);
  c->GetObject()->AddComponent<FitViewToWindow>();
  const float half_w = 7.5f * 16.0f / 9.0f;
  struct Case {
    int width, height;
    float size;  // a window as wide as the art keeps the authored size
  };
  for (const Case k : {Case{1280, 720, 7.5f}, Case{1920, 1080, 7.5f}, Case{2560, 720, 7.5f},
                       Case{1000, 700, 7.5f * (16.0f / 9.0f) / (1000.0f / 700.0f)}, Case{640, 720, 15.0f}}) {
    SCOPED_TRACE(std::to_string(k.width) + "x" + std::to_string(k.height));
    Screen::SetSize(k.width, k.height);
    engine.Tick(1.0 / 60);
    EXPECT_NEAR(c->OrthographicSize(), k.size, 1e-3f);
    // The corners of the authored field are on screen, and one pair of them on its edge.
    const Vector3 low = c->WorldToViewportPoint({2 - half_w, 1 - 7.5f, 0});
    const Vector3 high = c->WorldToViewportPoint({2 + half_w, 1 + 7.5f, 0});
    EXPECT_GE(low.x, -1e-4f);
    EXPECT_GE(low.y, -1e-4f);
    EXPECT_LE(high.x, 1 + 1e-4f);
    EXPECT_LE(high.y, 1 + 1e-4f);
    EXPECT_TRUE(std::fabs(low.x) < 1e-3f || std::fabs(low.y) < 1e-3f);
  }
}

}  // namespace
}  // namespace zr
