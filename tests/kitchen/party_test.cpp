/*
 * Runs a party as several phones in one simulation, joined by the network. On chooses the phone
 * whose tables, events and settings the following calls use, so a test acts on one and then looks
 * from another. It covers requests and phrases, pokes and peeks at other chefs, passes between
 * tables, and tools that the owner's client works while the others watch. Waits after a switch or
 * an action give messages time to arrive, and most tests start the clock first, as the warm-up has
 * rules of its own.
 */
#include "engine/core/screen.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/orders/done_recipe.h"
#include "kitchen/requests/auto_request_system.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/requests/item_request_display.h"
#include "kitchen/tools/tool_rapid_tap.h"
#include "kitchen/tools/tool_tap_on_off.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PartyTest : public KitchenTest {
 protected:
  // Seats follow the order of the names given to EnterParty.
  static constexpr int kAnn = 0, kBob = 1;

  void SetUp() override { EnterParty({"ann", "bob"}); }

  static CharacterSlot& Chef(int seat) { return *LevelController::AvatarOf(seat); }
  // Any seat's slot as the selected phone sees it, whereas Slot means that phone's own table.
  static SlotUI& SlotOf(int seat, int slot) { return *LevelController::instance->GetPlayerSlot(seat, slot); }

  // Also checks that each has its bubble.
  static std::vector<int> FoodAskedBy(int seat) {
    // Keeps the order in which the requests were made, which the tests compare too.
    std::vector<int> ids;
    for (const RequestItem& request : ChatManagerScript::instance->RequestsOf(seat))
      ids.push_back(request.IngredientRequest);
    EXPECT_EQ(Chef(seat).requestDisplay->requestSpawnLocation->childCount(), Count(ids));
    return ids;
  }
};

TEST_F(PartyTest, ARequestStandsUntilAPassFulfilsIt) {
  StartClock();
  On("bob");
  // The half second lets both requests reach Ann's phone before they are read there.
  ASSERT_TRUE(Play("tap Ask \n tap \"Rice\" \n tap Ask \n tap \"Salmon\" \n wait 0.5"));
  On("ann");
  EXPECT_THAT(FoodAskedBy(kBob), ElementsAre(kRice, kSalmon));

  Put(0, kRice);
  ASSERT_TRUE(Play("until \"Pass me!\" 2"));
  Drag(0, Chef(kBob).object().position());
  Wait(1);
  EXPECT_THAT(FoodAskedBy(kBob), ElementsAre(kSalmon));
  EXPECT_TRUE(Slot(0).isEmpty());

  On("bob");
  EXPECT_EQ(FoodOn(3), kRice);
  EXPECT_LT(Distance(Slot(3).currentIngredient->object().position(), PlaceOf(3)), 1) << "it has landed";
  // Asking in the menu for what is already asked for takes the request back, and this time the
  // menu stays open.
  ASSERT_TRUE(Play("tap Ask \n tap \"Salmon\" \n wait 0.5 \n expect Requests/Close"));
  On("ann");
  EXPECT_THAT(FoodAskedBy(kBob), IsEmpty());
}

TEST_F(PartyTest, RequestsAreCappedCheckedAndGoneWhenPlayStarts) {
  ChatManagerScript& chat = *ChatManagerScript::instance;
  // In a party of two the seats are 0 and 1, so 2 is the first past the end. None of the calls
  // down to the clearing of seat -5 may leave a request behind.
  for (const int seat : {-1, 2, 6, 1000}) chat.ItemRequest(seat, ObjectType::Ingredient, kRice);
  for (const int id : {-1, 100000}) chat.ItemRequest(kAnn, ObjectType::Tool, id);
  chat.ItemRequest(kAnn, static_cast<ObjectType>(9), 0);
  chat.DeleteItemRequest(77, ObjectType::Recipe, 0);
  chat.ChatRequestClearAll(-5);
  // Three requests are the most a seat can have, so the salmon is dropped. The same food may stand
  // twice when it is asked for by a direct call.
  for (const int food : {kRice, kRice, kTuna, kSalmon}) chat.ItemRequest(kAnn, ObjectType::Ingredient, food);
  Wait(0.5);
  On("bob");
  EXPECT_THAT(FoodAskedBy(kAnn), ElementsAre(kRice, kRice, kTuna));
  StartClock();
  EXPECT_THAT(FoodAskedBy(kAnn), IsEmpty());
}

TEST_F(PartyTest, APhraseShowsInEachPlayersLanguageAndGoesByItself) {
  StartClock();
  On("bob");
  // Set on Bob's phone alone. Ann still taps the English phrase, and his phone must show the same
  // one in Spanish.
  Terms::SetLanguage("es");
  ASSERT_TRUE(Play(R"(phone ann
                      tap Chat
                      tap "Thanks!"
                      phone bob
                      until "¡Gracias!" 1
                      until-no "¡Gracias!" 4)"));
}

TEST_F(PartyTest, AutomaticRequestsGoBackAsFarAsTheTablesToolsReach) {
  StartClock();
  ASSERT_TRUE(Play("tap Ask \n tap 'Auto Request' \n tap Requests/Close"));
  EXPECT_TRUE(Save().autoRequestEnabled);
  Put(0, kSalmonNigiri);
  // The plate is there already, so it is not among the requests.
  Put(1, kPlate);
  Wait(1.5);
  EXPECT_THAT(FoodAskedBy(kAnn), ElementsAre(kSlicedSalmon, kRice));

  // Without a board the table has to ask for sliced salmon. With one it can slice its own, so that
  // request gives way to raw salmon, which joins the end of the list behind the rice.
  Put(2, ToolId::Board);
  Wait(1.5);
  EXPECT_THAT(FoodAskedBy(kAnn), ElementsAre(kRice, kSalmon));

  ChatManagerScript::instance->ItemRequest(kAnn, ObjectType::Ingredient, kTuna);
  // With the order gone its rice and salmon are no longer needed, and both automatic requests are
  // withdrawn.
  Slot(0).ResetSlot();
  Wait(1.5);
  EXPECT_THAT(FoodAskedBy(kAnn), ElementsAre(kTuna)) << "the player's own request stays";
}

TEST_F(PartyTest, ATapPokesAndARestingFingerPeeks) {
  StartClock();
  On("bob");
  Put(1, kSalmonNigiri);
  // Subscribed while Bob's phone is selected, so it counts the pokes that arrive there.
  const auto pokes = Counter(LevelEvents::instance->ForceTouchTargetDevice);
  const std::string title = Format("\"{}'s table\"", Chef(kBob).thisPlayer->thisPlayerName);

  On("ann");
  for (int taps = 0; taps < 2; ++taps) phone().finger.Tap(Chef(kBob).object().position());
  Wait(1);
  EXPECT_EQ(*pokes, 1) << "the second came too soon";
  // Bob's order fills one of his four slots, which leaves three dots lit.
  EXPECT_EQ(std::ranges::count_if(Chef(kBob).currentEmptySlot, [](Object* dot) { return dot->activeSelf(); }), 3);
  ASSERT_TRUE(Play("expect-no \"Salmon Nigiri\""));

  // A long press opens Bob's table for as long as the finger rests, and must not count as a poke.
  phone().finger.Press(Chef(kBob).object().position());
  ASSERT_TRUE(Play("wait 1 \n expect \"Salmon Nigiri\" \n expect " + title));
  phone().finger.Lift();
  ASSERT_TRUE(Play("wait 0.5 \n expect-no " + title));
  EXPECT_EQ(*pokes, 1);

  // On a slow phone a tap's lifting may come two long frames after its press: still a poke, not a peek.
  ASSERT_TRUE(Play("frames 300"));
  phone().finger.Hold(Chef(kBob).object().position(), 0.95f);
  ASSERT_TRUE(Play("wait 2 \n expect-no " + title));
  EXPECT_EQ(*pokes, 2);
  // Or so many frames late that they have counted the press as long: its own time says that it was a tap.
  ASSERT_TRUE(Play("frames 150"));
  TapLiftedLate(Chef(kBob).object().position(), 0.05);
  ASSERT_TRUE(Play("wait 2 \n expect-no " + title));
  EXPECT_EQ(*pokes, 3);
}

// The guards between two taps, the pot's against a double tap and a chef's against a second poke, go by the taps' own
// times: one slow frame that brings both taps does not make them one, and its game time, which is cut short, does not
// stretch the guard over the next frame.
TEST_F(PartyTest, AGuardBetweenTwoTapsGoesByTheirOwnTimesHoweverTheFramesFall) {
  StartClock();
  Tune(ToolId::Pot, 1);
  const auto pokes = Counter(LevelEvents::instance->ForceTouchSourceDevice);
  // Steps the simulation until the phone's frame number changes, so that the taps start at a known
  // point within a frame.
  const auto nextFrame = [&] {
    const int64_t at = phone().device().clock().frame;
    while (phone().device().clock().frame == at) simulation.Step();
  };
  // From the start of a frame, two taps so many seconds apart from press to press; whether the second landed.
  const auto secondLands = [&](bool onPot, double frameSeconds, double apart) {
    // A fresh pot for each case, since the last one may have been left cooking.
    if (onPot) {
      Slot(0).ResetSlot();
      Put(0, ToolId::Pot);
      Put(0, kNoodles);
    }
    Wait(1);
    const Vec2 place = onPot ? PlaceOf(0) : Chef(kBob).object().position();
    // The counter runs on through all cases, so the difference is what counts.
    const int pokesBefore = *pokes;
    phone().SetFrameSeconds(frameSeconds);
    nextFrame();
    phone().finger.Tap(place);
    // Rests for what the first tap leaves of the interval, because the interval runs from press to
    // press. If the tap takes 0.05 s, an interval of 0.5 s leaves 0.45 s of rest.
    phone().finger.Rest(apart - phone().finger.framesQueued() / double(sim::kFramesPerSecond));
    phone().finger.Tap(place);
    while (phone().finger.busy()) simulation.Step();
    // Lets the frame that receives the last tap run to its end before the frame length goes back
    // to normal.
    nextFrame();
    phone().SetFrameSeconds(0);
    Wait(0.2);
    if (!onPot) return *pokes - pokesBefore == 2;
    return !In<Tool_TapOnOff>(0)->cooking;  // the first tap switched it on, the second off
  };
  // Taps 0.5 s apart fit into one frame of 0.6 s, and taps 0.7 s apart need two. The pot's guard
  // must end between 0.3 and 0.5 s, the chef's between 0.15 and 0.35 s, whatever the frames are.
  const struct {
    const char* what;
    bool onPot;
    double frameSeconds, apart;
    bool lands;
  } cases[] = {
      {"pot, one slow frame", true, 0.6, 0.5, true},
      {"pot, two slow frames", true, 0.6, 0.7, true},
      {"pot, quick frames", true, 0, 0.5, true},
      {"pot, a double tap in one slow frame", true, 0.6, 0.3, false},
      {"pot, a double tap in quick frames", true, 0, 0.3, false},
      {"chef, one slow frame", false, 0.6, 0.5, true},
      {"chef, quick frames", false, 0, 0.35, true},
      {"chef, too soon in one slow frame", false, 0.6, 0.15, false},
      {"chef, too soon in quick frames", false, 0, 0.15, false},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(secondLands(each.onPot, each.frameSeconds, each.apart), each.lands)
        << Format("{}: taps {} s apart in frames of {} s", each.what, each.apart, each.frameSeconds);
  }
}

// A crowd of six stands along the whole counter, which a wider screen makes longer, and none of them is cut at its
// sides.
class CrowdTest : public KitchenTest, public testing::WithParamInterface<Vec2> {};

TEST_P(CrowdTest, SixChefsFillTheCounterOnTheScreen) {
  const std::vector<std::string> names = {"ann", "bob", "cat", "dan", "eve", "fay"};
  for (const std::string& name : names) {
    simulation.Start(name, GetParam());
    ASSERT_TRUE(Boot(name));
  }
  EnterParty(names);
  const Rect canvas = Screen::Canvas();
  // Each starts at the opposite edge, so that the first chef replaces both.
  float left = canvas.max.x, right = canvas.min.x;
  for (int seat = 0; seat < Count(names); ++seat) {
    const Rect chef = LevelController::AvatarOf(seat)->object().worldRect();
    EXPECT_GE(chef.min.x, canvas.min.x) << "seat " << seat;
    EXPECT_LE(chef.max.x, canvas.max.x) << "seat " << seat;
    left = std::min(left, chef.min.x), right = std::max(right, chef.max.x);
  }
  EXPECT_GE(right - left, 0.9f * canvas.width());
}

// A 9:16 phone, a taller one and a wide 3:4 screen.
INSTANTIATE_TEST_SUITE_P(Shapes, CrowdTest, testing::Values(Vec2{1080, 1920}, Vec2{1080, 2520}, Vec2{1440, 1920}));

TEST_F(PartyTest, OnlyTheOwnersClientWorksATool) {
  StartClock();
  Tune(ToolId::Pan, 50);
  Tune(ToolId::Pot, 100);
  // Counts on Ann's phone, where Bob's burning food must raise no event.
  const auto burnsAtAnns = Counter(LevelEvents::OnSpawnIneditable);
  Put(0, kRice);
  On("bob");
  Put(0, ToolId::Pan);
  Put(0, kBacon);
  Put(1, kTomatoSoup, RecipeState::Tool, 30);
  ASSERT_TRUE(Eventually([] { return FoodOn(0) == kInedible && FoodOn(1) == kInedible; }));
  Wait(0.5);

  On("ann");
  EXPECT_EQ(*burnsAtAnns, 0);
  // Slots 0 and 1 are the numbers that burnt on Bob's table. Ann's own slots of the same numbers
  // must be untouched, while her view of Bob's shows the result.
  EXPECT_EQ(FoodOn(0), kRice);
  EXPECT_TRUE(Slot(1).isEmpty());
  EXPECT_EQ(FoodOn(SlotOf(kBob, 0)), kInedible);
}

TEST_F(PartyTest, OnASlowLinkQuickTapsGiveOneOutputAndAnEagerDragTakesIt) {
  StartClock();
  ASSERT_TRUE(Play("net delay 120"));
  Tune(ToolId::Board, 50);
  Put(0, ToolId::Board);
  Put(0, kSalmon);
  const auto outputs = Counter(In<Tool_RapidTap>(0)->onProgressFull);
  for (int taps = 0; taps < 3; ++taps) Tap(0);
  // Begins straight after the taps, without waiting for the output to show.
  phone().finger.Drag(PlaceOf(0), PlaceOf(1), 0.45f);
  Wait(1.5);
  EXPECT_EQ(*outputs, 1);
  EXPECT_EQ(FoodOn(0), kNothing);
  EXPECT_EQ(FoodOn(1), kSlicedSalmon);
}

TEST_F(PartyTest, AChosenSkinsMiniActionStaysOnTheOwnTable) {
  ToolData& sink = *ToolById(static_cast<int>(ToolId::Sink));
  // Ann's chosen skin turns her sink into one to hold. Bob's sink, seen from her phone, must still
  // be the one to tap.
  sink.skins[1]->toolPrefab = "Tools/HoldSink";
  Save().SetCurrentToolSkin(sink.uniqueID, 1);
  Put(0, ToolId::Sink);
  On("bob");
  Put(0, ToolId::Sink);
  Wait(0.3);
  On("ann");
  EXPECT_FALSE(In<Tool_RapidTap>(0));
  EXPECT_TRUE(SlotOf(kBob, 0).currentTool->GetComponent<Tool_RapidTap>());

  // No skin has this number, so the tool falls back to skin 0.
  SlotOf(kBob, 0).currentTool->SetSkinID(99);
  EXPECT_EQ(SlotOf(kBob, 0).currentTool->skinID, 0);
}

TEST_F(PartyTest, ASeatThatBecomesThisClientsIsWorkedUnderItsOwnID) {
  StartClock();
  ToolData& pot = Tune(ToolId::Pot, 50, ToolAbility::Type::Manual);
  On("bob");
  Put(0, ToolId::Pot);
  Put(1, kNoodles);
  Drag(1, 0);
  Put(2, kTomatoSoup, RecipeState::Tool, 30);
  Wait(0.3);

  // As when an AI chef takes over on the master.
  On("ann");
  // Ann's client now counts these slots of Bob's as its own, though her seat is still 0.
  for (const int slot : {0, 2}) SlotOf(kBob, slot).isLocal = true;
  ASSERT_TRUE(Eventually([] {
    for (const int slot : {0, 2}) {
      if (auto* tool = SlotOf(kBob, slot).object().GetComponentInChildren<ToolFuction>(); tool && tool->hasWork()) {
        tool->PerformToolFunctionAsAi(kBob);
      }
    }
    return FoodOn(SlotOf(kBob, 0)) == kBoiledNoodles && SlotOf(kBob, 2).object().GetComponentInChildren<DoneRecipe>();
  }));
  // Outputs made under her own seat would have landed on her table. Nor does work done as an AI
  // count as her use of the pot.
  EXPECT_EQ(LocalTable()->GetNumEmptySlots(), 4);
  EXPECT_EQ(pot.timesUsed, 0);
}

using FlightsTest = KitchenTest;

TEST_F(FlightsTest, OnlookersAndFullTablesSeeCopiesThatGoByThemselves) {
  EnterParty({"ann", "bob", "cat"});
  // Reads away the tips on each phone, and ends on Ann's, which makes the passes.
  for (const char* name : {"cat", "bob", "ann"}) On(name), ReadTips();
  // Ann passes a slot's object to a seat while the named phone looks on. A copy in flight is known
  // by its disabled component. It must be there after 0.25 s and gone a second later, and the
  // named phone stays selected.
  const auto copiesSeenBy = [this](const char* name, int slot, int seat) {
    On("ann");
    Drag(slot, LevelController::AvatarOf(seat)->object().position());
    Wait(0.25);
    On(name);
    const auto isCopy = [](const ObjectBaseClass* thing) { return !thing->enabled(); };
    const auto copies = std::ranges::count_if(FindComponents<ObjectBaseClass>(), isCopy);
    Wait(1);
    EXPECT_TRUE(std::ranges::none_of(FindComponents<ObjectBaseClass>(), isCopy));
    return copies;
  };
  Put(0, ToolId::Pan);
  Put(1, kRice);
  Put(2, kSalmonNigiri);
  EXPECT_EQ(copiesSeenBy("cat", 0, 1), 1);

  On("bob");
  // With the pan that has just arrived, three tuna fill Bob's four slots.
  for (const int slot : {0, 1, 2}) Put(slot, kTuna);
  EXPECT_EQ(copiesSeenBy("bob", 1, 1), 1);
  EXPECT_EQ(copiesSeenBy("bob", 2, 1), 1);
  EXPECT_TRUE(Play("expect \"Your table is full! Bin something to make room.\""));
  On("ann");
  EXPECT_EQ(FoodOn(1), kRice);
}

}  // namespace

}  // namespace potluck
