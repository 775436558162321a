/*
 * Tests the counters that run a label towards a number and the bursts of icons that fly to a
 * counter. The fixture spawns a component with what it needs already attached, and the tests then
 * change the shared currency or raise an event and read the label or the flying pictures after a
 * set time. Those waits are tied to the speeds and durations of the animations, so changing one
 * means working out the other again.
 */
#include "economy/currencies/currency.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/fly_to/currency_animation.h"
#include "foundation/fly_to/stars_animation.h"
#include "foundation/numbers/currency_lerp.h"
#include "foundation/numbers/number_count_up.h"
#include "foundation/numbers/number_lerp.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "support/device_test.h"

namespace potluck {
namespace {

class NumbersTest : public DeviceTest {
 protected:
  // Adds the label before prepare runs, so prepare can already set its text. A later call points
  // label at the new counter's text.
  template <class T>
  T& WithText(const std::function<void(T&)>& prepare) {
    return Spawn<T>([&](T& counter) {
      label = &counter.object().template AddComponent<Text>();
      prepare(counter);
    });
  }

  template <class T>
  T& Burst(const std::function<void(T&)>& prepare) {
    return Spawn<T>([&](T& burst) {
      burst.from = burst.object();
      burst.to = NewObject("Counter");
      burst.to->SetPosition({900, 1800});
      burst.totalSpawnTime = 0.1f;
      burst.iconTemplate = DefineTemplate("Icon", [](Object& root) {
        root.AddComponent<TranslationAnimationObject>().icon = root.AddComponent<Image>();
      });
      prepare(burst);
    });
  }

  std::vector<std::string> Flying() {
    // Icons spawn over 0.1 s, so after 0.2 s the burst is complete and still in the air. A second
    // later they must be gone, or they would be counted in the next burst.
    Wait(0.2);
    std::vector<std::string> pictures;
    for (const Image* icon : FindComponents<Image>()) pictures.push_back(icon->sprite.path);
    Wait(1);
    EXPECT_TRUE(FindComponents<Image>().empty());
    return pictures;
  }

  Currency coins;
  Text* label = nullptr;
};

TEST_F(NumbersTest, ACounterRunsUpKeepsItsSpriteAndDropsAtOnce) {
  coins.amount = 100;
  int ends = 0;
  WithText<NumberLerp>([&](auto& counter) {
    label->text = "<b> <sprite=2> 1 250";
    counter.currency = &coins;
    counter.endLerp.Wire([&] { ++ends; });
  });
  // Only the sprite tag survives from the prepared text; the rest gives way to the amount.
  EXPECT_EQ(label->text, "<sprite=2>100");
  coins.SetAmount(140);
  // Half way up: 100 + 40 / 2 = 120. A fall to a lower amount is shown within two steps instead,
  // and it raises endLerp too, which makes two ends.
  Step(32);
  EXPECT_EQ(label->text, "<sprite=2>120");
  Wait(0.6);
  EXPECT_EQ(label->text, "<sprite=2>140");
  coins.SetAmount(20);
  Step(2);
  EXPECT_EQ(label->text, "<sprite=2>20");
  EXPECT_EQ(ends, 2);
}

TEST_F(NumbersTest, EveryKindOfCurrencyLerpArrivesAndCanThenGoDown) {
  using enum CurrencyLerp::LerpType;
  for (const auto type : {Standard, Relative, Instant}) {
    coins.SetAmount(10);
    int increments = 0;
    auto& counter = WithText<CurrencyLerp>([&](auto& it) {
      it.type = type;
      it.currency = &coins;
      it.OnIntIncremented.Wire([&] { ++increments; });
    });
    coins.SetAmount(13);
    Wait(1);
    EXPECT_EQ(label->text, "13");
    // From 10 to 13 there are three whole steps, one event for each; Instant jumps and raises
    // none.
    EXPECT_EQ(increments, type == Instant ? 0 : 3);
    EXPECT_FALSE(counter.lerping);
    coins.SetAmount(2);
    Step(3);
    EXPECT_EQ(label->text, "2");
    // The handler refers to increments, which ends with this pass, while the counter object lives
    // on. Switching it off keeps it out of the next pass.
    counter.object().SetActive(false);
  }
}

TEST_F(NumbersTest, ACountPausesThenEndsOnItsTarget) {
  Step();
  auto& count = WithText<NumberCountUp>([](auto& it) { it.unit = "%"; });
  count.StartCount(NumberCountUp::Method::FixedSpeedPerSecond, 100, 3, 60);
  // The count holds for 0.25 s and then falls by 60 a second: after 1.25 s it is 100 - 60 = 40.
  // Another second would take it below the target, so it stops at 3.
  Wait(1.25);
  EXPECT_EQ(label->text, "40%");
  Wait(1);
  EXPECT_EQ(label->text, "3%");
}

TEST_F(NumbersTest, OneIconFliesForEachUnitGained) {
  Burst<CurrencyAnimation>([&](auto& burst) { burst.currency = &coins; });
  // Fractions are dropped, so 3.7 gives 3 icons; a loss gives none, and 250 is capped at 100.
  const std::pair<float, size_t> changes[] = {{3.7f, 3}, {-2, 0}, {250, 100}};
  for (const auto& [gain, icons] : changes) {
    coins.Recieve(gain);
    EXPECT_EQ(Flying().size(), icons);
  }
  CurrencyAnimation::pause = true;
  // The pause swallows one gain and then lifts itself, so the second gain of 5.5 sends 5 icons.
  for (const size_t icons : {0, 5}) {
    coins.Recieve(5.5f);
    EXPECT_EQ(Flying().size(), icons);
  }
}

TEST_F(NumbersTest, StarsFlyInTheirColours) {
  Burst<StarsAnimation>([](auto& burst) {
    burst.goldStarSprite = "gold";
    burst.amberStarSprite = "amber";
    burst.purpleStarSprite = "purple";
  });
  RoomLobbyPage::OnStarsGranted(2, 1, 1);
  EXPECT_THAT(Flying(), testing::ElementsAre("gold", "gold", "amber", "purple"));
}

}  // namespace
}  // namespace potluck
