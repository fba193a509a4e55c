/*
 * Checks the helpers of Constants and the layer table against fixed expected values. Interpolation
 * and device choice are driven by tables of cases, while the rest compares the results of single
 * calls. The tests that reach into Application or GetLayerMask create an Engine first and keep it
 * in scope to the end. The device test changes static state that outlives it, so it saves the
 * requested scheme and the touch flag before its loop and puts both back afterwards.
 */
#include <gtest/gtest.h>

#include "foundations/constants.hpp"
#include "foundations/get_layer_mask.hpp"
#include "platform/core/application.hpp"
#include "platform/core/engine.hpp"

namespace zr {
namespace {

TEST(ConstantsLinear, EvaluatesTheLineWithoutClampingAndHandlesAZeroWideInterval) {
  struct Case {
    float x, x0, x1, y0, y1, expected;
  };
  const Case cases[] = {
      {5, 0, 0, 1, 3, 2},                              // zero-wide interval: midpoint of y0 and y1
      {30, 0, 20, 100, 0, -50},                        // extrapolates past x1
      {-10, 0, 20, 100, 0, 150},                       // and before x0
      {10, 0, 20, 100, 0, 50},   {3, 4, 2, 0, 10, 5},  // a reversed interval is still a straight line
  };
  for (const Case& c : cases) {
    // The expected values follow y0 + (x - x0) / (x1 - x0) * (y1 - y0): 30 on 0..20 gives 100 +
    // 1.5 * -100 = -50, and 3 on 4..2 gives 0 + 0.5 * 10 = 5.
    EXPECT_FLOAT_EQ(Constants::linear(c.x, c.x0, c.x1, c.y0, c.y1), c.expected) << "x=" << c.x;
  }
}

TEST(ConstantsDamageStat, OnlyTheThreeDamageKindsHaveAStat) {
  using TD = Constants::TypeDamage;
  EXPECT_EQ(Constants::ConvertTypeDamageToStatType(TD::PHYSICAL), StatType::DAMAGE);
  EXPECT_EQ(Constants::ConvertTypeDamageToStatType(TD::PLASMA), StatType::DAMAGE_PLASMA);
  EXPECT_EQ(Constants::ConvertTypeDamageToStatType(TD::ACID), StatType::DAMAGE_ACID);
  EXPECT_EQ(Constants::ConvertTypeDamageToStatType(TD::NONE), StatType::NONE);
  EXPECT_EQ(Constants::ConvertTypeDamageToStatType(static_cast<TD>(3)), StatType::NONE);
  EXPECT_EQ(Constants::ConvertTypeDamageToStatType(static_cast<TD>(8)), StatType::NONE);
}

TEST(ConstantsDevice, CommandLineWinsElseATouchScreenDecides) {
  Engine engine;
  using CS = Application::ControlScheme;
  using D = Constants::Device;
  struct Case {
    CS scheme;
    bool touch_screen;
    D expected;
  };
  const Case cases[] = {
      {CS::Desktop, true, D::DESKTOP},
      {CS::Touch, false, D::MOBILE},
      {CS::Automatic, false, D::DESKTOP},
      {CS::Automatic, true, D::MOBILE},
  };
  const CS saved_scheme = Application::RequestedControlScheme();
  const bool saved_touch = Application::HasTouchScreen();
  for (const Case& c : cases) {
    Application::SetRequestedControlScheme(c.scheme);
    Application::SetHasTouchScreen(c.touch_screen);
    // DEVICE starts from the opposite value, so a SelectDevice that returned the right answer
    // without storing it would fail the second check.
    Constants::DEVICE = c.expected == D::DESKTOP ? D::MOBILE : D::DESKTOP;
    EXPECT_EQ(Constants::SelectDevice(), c.expected);
    EXPECT_EQ(Constants::DEVICE, c.expected);
  }
  Application::SetRequestedControlScheme(saved_scheme);
  Application::SetHasTouchScreen(saved_touch);
}

TEST(GetLayerMaskTest, LooksTheLayersUpByNameAndUnknownLayersGiveAnEmptyMask) {
  Engine engine;
  GetLayerMask* layers = GetLayerMask::Instance();
  ASSERT_NE(layers, nullptr);
  // The project's own table, not the defaults written before the lookup.
  EXPECT_EQ(layers->GetDefault(), 0);
  EXPECT_EQ(layers->GetPlayer(), 6);
  EXPECT_EQ(layers->GetEnemy(), 8);
  EXPECT_EQ(layers->GetBulletCollider(), 12);
  EXPECT_EQ(layers->GetBulletPlayer(), 10);
  EXPECT_EQ(layers->GetStaticEnvironment(), 9);
  EXPECT_EQ(layers->GetWayPoint(), 14);
  EXPECT_EQ(layers->GetWayPointFly(), 15);
  EXPECT_EQ(GetLayerMask::Instance(), layers);

  EXPECT_EQ(GetLayerMask::MaskOf(layers->GetEnemy()), 1 << 8);
  EXPECT_EQ(GetLayerMask::MaskOf(-1), 0);
  EXPECT_EQ(GetLayerMask::MaskOf(99), 0);
  // Bit 31 is the sign bit of an int, so the expected mask is shifted as unsigned and then cast.
  // Layer 31 still gets a mask, while 99 gives 0.
  EXPECT_EQ(GetLayerMask::MaskOf(31), static_cast<int>(1u << 31));
}

}  // namespace
}  // namespace zr
