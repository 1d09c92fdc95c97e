#include <gtest/gtest.h>

#include "popups/FadeState.h"

namespace vandrel {
namespace {

using Fade = FadeState::Fade;
using Tick = FadeState::Tick;

// Ticks until the fade stops (or `limit` ticks), returning the number of ticks that changed the alpha and
// the tick that ended it.
std::pair<int, Tick> RunFade(FadeState& fade, int limit = 100) {
  int changes = 0;
  for (int i = 0; i < limit; ++i) {
    Tick tick = fade.tick();
    if (!tick.alphaChanged) return {changes, tick};
    ++changes;
  }
  return {changes, {}};
}

TEST(FadeState, FadesInToOpaqueThenOutToClearAndHides) {
  FadeState fade;
  EXPECT_EQ(fade.tick(), Tick{}) << "an idle tick does nothing";
  fade.start(Fade::In);
  auto [inSteps, endIn] = RunFade(fade);
  EXPECT_EQ(inSteps, 51);  // 255 / 5
  EXPECT_EQ(fade.alpha(), 255);
  EXPECT_EQ(endIn, (Tick{.stopTimer = true}));
  EXPECT_EQ(fade.fade(), Fade::Idle);

  fade.start(Fade::Out);
  auto [outSteps, endOut] = RunFade(fade);
  EXPECT_EQ(outSteps, 51);
  EXPECT_EQ(fade.alpha(), 0);
  EXPECT_EQ(endOut, (Tick{.stopTimer = true, .hide = true}));
  EXPECT_EQ(fade.fade(), Fade::Idle);
}

TEST(FadeState, TurnsBackHalfWayAndStopsWhenClosed) {
  FadeState fade;
  fade.start(Fade::In);
  for (int i = 0; i < 10; ++i) fade.tick();
  EXPECT_EQ(fade.alpha(), 50);
  fade.start(Fade::Out);
  auto [steps, end] = RunFade(fade);
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(end.hide);

  fade.start(Fade::In);
  fade.tick();
  fade.stop();
  EXPECT_EQ(fade.tick(), Tick{});
  EXPECT_EQ(fade.alpha(), 5) << "a closed box keeps its alpha";
}

}  // namespace
}  // namespace vandrel
