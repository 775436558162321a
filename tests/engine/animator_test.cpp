#include "engine/anim/animator.h"

#include "engine/core/routine.h"
#include "engine/core/time.h"

#include "support/device_test.h"

namespace potluck {
namespace {

using Animation = DeviceTest;

TEST_F(Animation, ATriggerPlaysItsStateWhichLeavesNoTrace) {
  Animator& animator = Spawn<Animator>();
  animator.states = {{.name = "Idle"},
                     {.name = "Hop", .clip = AnimationClip().Y({{0, 0}, {1, 100}}), .trigger = "Hop", .next = "Idle"}};
  const Vec2 rest = animator.object().position();
  animator.SetTrigger("Hop");
  EXPECT_TRUE(animator.GetBool("Hop"));
  Step(31);
  EXPECT_FALSE(animator.GetBool("Hop"));
  EXPECT_NEAR(animator.object().position().y, rest.y + 50, 0.1);
  Wait(1);
  EXPECT_TRUE(animator.IsIn("Idle"));
  EXPECT_EQ(animator.object().position(), rest);
}

TEST_F(Animation, ActivationStartsOverUnlessAStateIsPlayedFirst) {
  int entries = 0;
  Animator& animator = Spawn<Animator>();
  animator.states = {{.name = "Init",
                      .onEnter =
                          [&](Animator& self) {
                            ++entries;
                            self.object().SetActive(false);
                          }},
                     {.name = "Show"}};
  animator.SetFloat("speed", 3);
  Step();
  animator.object().SetActive(true);
  EXPECT_EQ(animator.GetFloat("speed"), 0);
  animator.Play("Show");
  Step(2);
  EXPECT_EQ(entries, 1);
  EXPECT_GT(animator.normalizedTime(), 1);
}

TEST_F(Animation, CuesComeOnceInEachPassAndUnscaledTimeIgnoresAPause) {
  int starts = 0, middles = 0;
  const auto clip = AnimationClip().At(0, [&] { ++starts; }).At(0.5f, [&] { ++middles; }).Lasting(1).Looping();
  Animate(NewObject(), clip).unscaledTime = true;
  Animate(NewObject(), clip);
  Time::SetScale(0);
  Wait(3.25);
  EXPECT_EQ(starts, 4);
  EXPECT_EQ(middles, 3);
}

// A resting screen stays at rest only while nothing but loops moves there: a clip that ends, or a routine stepping
// frame by frame, wakes it until it is done.
TEST_F(Animation, OnlyLoopsLetTheScreenRest) {
  Animator& ornament = Animate(NewObject(), AnimationClip().Y({{0, 0}, {0.5f, 10}, {1, 0}}).Looping());
  ornament.StartRoutine([]() -> Routine {
    for (;;) co_await Seconds(0.5f);  // a beat, as a blinking ornament keeps
  }());
  Wait(3);
  EXPECT_GT(Time::SinceWoken(), 2.9);

  Animate(NewObject(), AnimationClip().X({{0, 0}, {2, 100}}));  // a page sliding in
  Wait(1);
  EXPECT_LT(Time::SinceWoken(), 0.05);
  Wait(3);
  EXPECT_NEAR(Time::SinceWoken(), 2, 0.05);

  ornament.StartRoutine([]() -> Routine {
    for (int i = 0; i < 60; ++i) co_await NextFrame();  // a count-up
  }());
  Wait(0.5);
  EXPECT_LT(Time::SinceWoken(), 0.05);
}

// Over the time a host spends at its resting rate, loops hold their pose, so that a frame a second redraws only what
// truly changed; a clip that ends plays on, and the loops go on from where they stood once the rest is over.
TEST_F(Animation, LoopsHoldStillOverARest) {
  Animator& ornament = Animate(NewObject(), AnimationClip().Y(Curve::Straight({{0, 0}, {1, 10}, {2, 0}})).Looping());
  Animator& slide = Animate(NewObject(), AnimationClip().X({{0, 0}, {4, 100}}));
  const float rest = ornament.object().position().y;
  Wait(0.5);
  const float held = ornament.object().position().y, slid = slide.object().position().x;
  EXPECT_NEAR(held, rest + 5, 0.3);
  device.clock().resting = true;
  for (int second = 0; second < 3; ++second) {
    device.Step(1);
    EXPECT_EQ(ornament.object().position().y, held) << "after " << second + 1 << " s at rest";
  }
  EXPECT_GT(slide.object().position().x, slid + 20);
  device.clock().resting = false;
  Wait(0.25);
  EXPECT_NEAR(ornament.object().position().y, rest + 7.5, 0.3);
}

}  // namespace
}  // namespace potluck
