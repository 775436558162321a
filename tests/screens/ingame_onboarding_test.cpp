/*
 * Checks when each lesson of a match appears, when it is skipped, and how its completion reaches
 * the save and the done event. Begin builds the objects the onboarding refers to, wires its two
 * lesson events to counters and starts it, so a test sets the player data that decides whether a
 * lesson is due before that call. It then lets time pass, hides the lesson panel to end a step,
 * and reads the counters and the saved flags.
 */
#include "engine/ui/button.h"
#include "foundation/buttons/button_involk.h"
#include "foundation/layout/to_target_position.h"
#include "foundation/panels/ui_controller.h"
#include "kitchen/table/player_table.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "screens/onboarding/ingame_meta_onboarding.h"
#include "services/save/local_save_load.h"
#include "support/device_test.h"

namespace potluck {
namespace {

// The lessons of a match, with a lesson panel whose hiding ends a step, and two slide buttons.
class IngameOnboardingTest : public DeviceTest {
 protected:
  IngameOnboardingTest() {
    // The event is static, so it is subscribed once here rather than in Begin, which one test
    // calls several times; a second subscription would count each completion twice.
    IngameMetaOnboarding::OnMetaOnBoardingCheckDone.Add(&NewObject(), [this] { ++done; });
  }

  void Begin(GameMode mode, int slots) {
    PhotonNetworkManager::SetCurrentMode(mode);
    *LocalSaveLoad::isLoaded = true;
    lesson = &NewObject("Lesson").AddComponent<UIController>();
    table = &NewObject("Table").AddComponent<PlayerTable>();
    table->slots.resize(slots);
    left = &NewObject("Left").AddComponent<Button>();
    right = &NewObject("Right").AddComponent<Button>();
    // Only the left button starts out active, so the finger has one clear button to follow first.
    right->object().SetActive(false);
    Object& finger = NewObject("Finger");
    follow = &finger.AddComponent<ToTargetPosition>();
    press = &finger.AddComponent<ButtonInvolk>();

    onboarding = &Spawn<IngameMetaOnboarding>([&](IngameMetaOnboarding& made) {
      made.prepDoneListener.targetOnHide = lesson;
      made.meta_AutoRequest.Wire([this] { ++autoRequestShown; });
      made.meta_SlidingTable.Wire([this] { ++slideShown; });
      made.metaGameDelayOpen = 1;
      made.playerTable = table;
      made.slidingBLeft = &left->object();
      made.slidingBRight = &right->object();
      made.slidingFingerFollow = follow;
      made.slidingFingerButton = press;
    });
    onboarding->StartIngameOnboarding();
  }

  LocalSaveLoad::Player& player() { return LocalSaveLoad::data->player; }

  IngameMetaOnboarding* onboarding = nullptr;
  UIController* lesson = nullptr;
  PlayerTable* table = nullptr;
  Button *left = nullptr, *right = nullptr;
  ToTargetPosition* follow = nullptr;
  ButtonInvolk* press = nullptr;
  int autoRequestShown = 0, slideShown = 0, done = 0;
};

TEST_F(IngameOnboardingTest, OnlineTeachesTheAutomaticRequestsOnceAfterTheDelay) {
  Begin(GameMode::Online, 8);
  Wait(0.5);
  EXPECT_EQ(autoRequestShown, 0);
  // 0.5 and 1 make 1.5 in all, past the metaGameDelayOpen of 1 that Begin sets.
  Wait(1);
  ASSERT_EQ(autoRequestShown, 1);
  EXPECT_FALSE(player().meta_doneAutoRequest);

  lesson->Hide();
  Step(2);
  EXPECT_TRUE(player().meta_doneAutoRequest);
  EXPECT_EQ(slideShown, 0) << "an online table never slides";
  EXPECT_EQ(done, 1);
}

TEST_F(IngameOnboardingTest, APlayerWhoAlreadyAsksAutomaticallyIsNotTaught) {
  LocalSaveLoad::data->autoRequestEnabled = true;
  Begin(GameMode::Online, 4);
  Wait(2);
  EXPECT_EQ(autoRequestShown, 0);
  EXPECT_TRUE(player().meta_doneAutoRequest);
  EXPECT_EQ(done, 1);
}

TEST_F(IngameOnboardingTest, OnlyASoloTableOfMoreThanFourSlotsIsTaughtToSlide) {
  struct Case {
    GameMode mode;
    int slots;
    int shown;
  };
  for (const Case& each : {Case{GameMode::Solo, 4, 0}, Case{GameMode::Party, 8, 0}, Case{GameMode::Tutorial, 8, 0},
                           Case{GameMode::Solo, 5, 1}}) {
    // The save outlives each onboarding, so the flag and the counters are reset, or a case could
    // start from the results of the one before.
    player().meta_doneSlidingTable = false;
    slideShown = done = 0;
    Begin(each.mode, each.slots);
    Wait(2);
    EXPECT_EQ(slideShown, each.shown) << each.slots << " slots";
    // A skipped lesson reports done by itself, while a shown one waits for its panel to hide: Solo
    // with 4 slots gives shown 0 and done 1, Solo with 5 gives shown 1 and done 0.
    EXPECT_EQ(done, 1 - each.shown);
    onboarding->object().Destroy();
    Step();
  }
}

TEST_F(IngameOnboardingTest, TheFingerFollowsTheShownSlideButtonUntilTheTableHasSlid) {
  Begin(GameMode::Solo, 6);
  Wait(2);
  ASSERT_EQ(slideShown, 1);
  EXPECT_EQ(follow->targetPosition.get(), &left->object());
  EXPECT_EQ(press->button.get(), left);

  left->object().SetActive(false);
  right->object().SetActive(true);
  Step();
  EXPECT_EQ(follow->targetPosition.get(), &right->object());

  onboarding->FinishMetaSlidingTable();
  lesson->Hide();
  Step(2);
  EXPECT_TRUE(player().meta_doneSlidingTable);
  EXPECT_EQ(done, 1);
}

TEST_F(IngameOnboardingTest, SlidingBeforeTheLessonSkipsIt) {
  Begin(GameMode::Solo, 6);
  // The slide comes while the opening delay still runs, so the lesson has nothing left to teach,
  // yet done must still be reported once.
  onboarding->FinishMetaSlidingTable();
  Wait(2);
  EXPECT_EQ(slideShown, 0);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace potluck
