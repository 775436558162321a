/*
 * Drives matches on simulated phones for the tests, and turns tables into text and back. The start
 * helpers chain into one another: bring up the phones, reach the lobby, select a level, ready up,
 * wait for the warm-up and close the tips. The game's singletons are read through whichever phone
 * is current, so helpers that touch several phones switch between them and then switch back. Lay
 * and Table share one notation, so a test can lay a kitchen and compare the result as a string.
 */
#include "match_test.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/pages/ui_page_base.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/objects/object_base_class.h"
#include "kitchen/table/player_table.h"
#include "kitchen/table/slot_ui.h"
#include "kitchen/tips/tips_manager.h"
#include "match/scene_numbers.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"

namespace potluck {
namespace {

using NM = PhotonNetworkManager;

// The position in this array is the tool's id, for reading a table and for laying one: "Pot" is 3
// both ways. A change in the order changes which tool gets spawned.
constexpr const char* kToolNames[] = {"Crate", "Board", "Sink", "Pot", "Pan", "Grill", "Oven"};

// The first entry with the name wins; a name that is not in the list gives -1.
int IdByName(const auto& list, std::string_view name) {
  const auto found =
      std::ranges::find(list, name, [](const ObjData* data) -> std::string_view { return data->objNameEditor; });
  return found == list.end() ? -1 : (*found)->id;
}

// The parts come out in a fixed order, tool, food, order, whatever order they arrived in, so
// expected strings must be written that way: "Board+Salmon", not "Salmon+Board".
std::string Describe(const SlotUI& slot) {
  std::vector<std::string> things;
  if (const auto* tool = slot.Find(ObjectType::Tool)) things.emplace_back(kToolNames[tool->data->id]);
  if (const auto* food = slot.Find(ObjectType::Ingredient)) things.push_back(food->data->objNameEditor);
  if (const auto* order = slot.Find(ObjectType::Recipe)) things.push_back("#" + order->data->objNameEditor);
  return things.empty() ? "-" : Join(things, "+");
}

}  // namespace

// The phone must have been created already, since the result of Find is dereferenced.
void MatchTest::On(int seat) { simulation.Select(*simulation.Find(Format("p{}", seat))); }

// A failed ASSERT inside the action ends it for that phone only; the loop goes on and the earlier
// phone is selected again. The trace puts the phone's name into the failure message.
void MatchTest::OnEach(const std::function<void()>& action) {
  sim::Phone& before = phone();
  for (const auto& each : simulation.phones()) {
    if (!each->running()) continue;
    SCOPED_TRACE(each->name);
    simulation.Select(*each);
    action();
  }
  simulation.Select(before);
}

bool MatchTest::Eventually(const std::function<bool()>& condition, double seconds) {
  return simulation.WaitUntil(condition, seconds);
}

bool MatchTest::AllReach(State state, double seconds) {
  return Eventually(
      [&] {
        // Starts afresh at each poll, so all running phones must be in the state at the same
        // moment, not merely have passed through it.
        bool all = true;
        OnEach([&] { all = all && GM::IsState(state); });
        return all;
      },
      seconds);
}

// Start seats in ascending order, because the phone count is taken from the last seat started.
void MatchTest::StartReturningPlayer(int seat) {
  ASSERT_TRUE(Play(Format("phone p{}", seat)));
  ASSERT_TRUE(PlayFile("steps/seasoned_player.sim"));
  phones_ = seat + 1;
}

void MatchTest::StartSolo(std::string_view levelID) {
  StartReturningPlayer(0);
  ASSERT_TRUE(Play("tap Home/Solo \n wait 3"));
  StartNextMatch(levelID);
}

void MatchTest::GatherParty(int phones) {
  std::string room;
  for (int seat = 0; seat < phones; ++seat) {
    StartReturningPlayer(seat);
    ASSERT_TRUE(Play("tap Home/Party \n wait 2"));
    if (seat == 0) {
      ASSERT_TRUE(Play("tap Party/HostButton"));
    } else {
      ASSERT_TRUE(Play(Format("tap Party/Code \n type {} \n tap Party/JoinButton", room)));
    }
    // Waiting for the seat before the next phone starts keeps phone numbers and seat numbers the
    // same.
    ASSERT_TRUE(Eventually([&] { return NM::IsLocalPlayer(seat) && GM::IsState(State::Lobby); }));
    // Read while the host's phone is current; the later phones type it to join.
    if (seat == 0) room = NM::instance->RoomName();
  }
  simulation.Wait(2);
}

void MatchTest::StartParty(int phones, std::string_view levelID) {
  GatherParty(phones);
  StartNextMatch(levelID);
}

void MatchTest::StartOnline(std::string_view levelID) {
  StartReturningPlayer(0);
  ASSERT_TRUE(Play("tap Home/Online \n wait 2 \n tap Online/HostButton"));
  ASSERT_TRUE(Eventually([] { return NM::IsLocalPlayer(0) && GM::IsState(State::Lobby); }));
  simulation.Wait(2);
  SelectLevel(levelID);
  // The remaining seats fill by themselves, so readying up waits until the lobby is full.
  ASSERT_TRUE(Eventually([] { return Count(NM::instance->LobbyPlayers()) == NM::kOnlineSeats; }, 90));
  ReadyUp();
  ASSERT_TRUE(AllReach(State::LevelPreparing));
  CloseTips();
}

// Leaves the host's phone current: after GatherParty(3) that was p2, and from here on it is p0.
// The level ID must exist, as the lookup is dereferenced.
void MatchTest::SelectLevel(std::string_view levelID) {
  On(0);
  const LevelData& level = *GM::levelDesignData()->GetLevelDataFromID(std::string(levelID));
  GM::instance->roomLobby->SelectLevel(level.themeData->id, level.id);
  simulation.Wait(1);
}

void MatchTest::ReadyUp() {
  OnEach([] { NM::localPlayer()->LobbyReady(); });
  ASSERT_TRUE(AllReach(State::LevelStarting));
}

// Stops at LevelStarting, while StartNextMatch goes on to the warm-up.
void MatchTest::LoadMatch(std::string_view levelID) {
  SelectLevel(levelID);
  ReadyUp();
}

void MatchTest::StartNextMatch(std::string_view levelID) {
  LoadMatch(levelID);
  ASSERT_TRUE(AllReach(State::LevelPreparing));
  CloseTips();
}

void MatchTest::LeaveScoreBoard() {
  ASSERT_TRUE(Play(R"(until Score/Panel/Safe/Podium/Buttons/Continue 30
                      wait 3
                      tap Score/Panel/Safe/Podium/Buttons/Continue
                      until Rewards/Panel/Safe/Podium/Buttons/OK 20
                      wait 2
                      tap Rewards/Panel/Safe/Podium/Buttons/OK
                      wait 2
                      tap-if Bonus/Panel/Safe/Podium/Buttons/OK)"));
}

void MatchTest::CloseTips() {
  simulation.Wait(4);
  OnEach([this] {
    // Ten taps is a bound, so a tip that never closes cannot hang the test.
    for (int tip = 0; tip < 10 && !TipsManager::instance->showingOrder.empty(); ++tip) {
      ASSERT_TRUE(Play("tap-if 'Got It' \n wait 1"));
    }
  });
}

void MatchTest::StartClock() {
  // A phone that has waited long enough is reminded, and readies up from the reminder.
  OnEach([this] {
    const UI_PageBase* reminder = controller().readyUpPage;
    ASSERT_TRUE(Play(reminder && reminder->isOpened ? "tap ReadyUp/Ready" : "tap WarmUp/Controls/Ready"));
  });
  ASSERT_TRUE(AllReach(State::LevelPlaying));
  simulation.Wait(1.5);
}

// The scheduled calls are cancelled first, and the wait lets what is already under way arrive;
// tables reset before that could be filled again.
void MatchTest::EmptyKitchen() {
  OnEach([] { controller().CancelInvoke(); });
  simulation.Wait(1.5);
  OnEach([] {
    for (int seat = 0; seat < LevelController::kSeats; ++seat) {
      if (PlayerTable* table = board().GetTable(seat)) table->ResetTable();
    }
  });
}

// Adds to what is on the table, so it normally follows EmptyKitchen. "Board+Salmon, -, #Salmon
// Nigiri" spawns tool 1 and then the salmon in slot 0, nothing in slot 1, and the order at its
// first step in slot 2.
void MatchTest::Lay(int seat, std::string_view table) {
  const LevelDesignData& design = *GM::levelDesignData();
  const std::vector<std::string> slots = Split(table, ',');
  for (int slot = 0; slot < Count(slots); ++slot) {
    const auto spawn = [&](int id, ObjectType type, RecipeState state = RecipeState::Undefine) {
      board().CmdSpawn(seat, slot, id, type, false, 0, SpawnType::Spawn, state, -1);
    };
    for (const std::string& thing : Split(Trim(slots[slot]), '+')) {
      if (thing.starts_with('#')) {
        spawn(IdByName(design.recipesList, thing.substr(1)), ObjectType::Recipe, RecipeState::Step1);
      } else if (Contains(kToolNames, thing)) {
        spawn(IndexOf(kToolNames, thing), ObjectType::Tool);
      } else if (thing != "-") {
        spawn(IdByName(design.ingredientsList, thing), ObjectType::Ingredient);
      }
    }
  }
  simulation.Wait(0.7);
}

// Free slots at the end are dropped, but one is kept: a pan in the first of four slots reads
// "Pan", and an empty table reads "-".
std::string MatchTest::Table(int seat) {
  std::vector<std::string> slots;
  for (const SlotUI* slot : board().GetTable(seat)->slots) slots.push_back(Describe(*slot));
  while (slots.size() > 1 && slots.back() == "-") slots.pop_back();
  return Join(slots, ", ");
}

std::string MatchTest::Kitchen() {
  std::vector<std::string> tables;
  for (const PhotonCustomPlayer* player : board().players()) tables.push_back(Table(player->thisPlayerID));
  return Join(tables, " | ");
}

// The current phone's view is the reference that each running phone is compared with.
void MatchTest::ExpectKitchensAgree() {
  const std::string kitchen = Kitchen();
  OnEach([&] { EXPECT_EQ(Kitchen(), kitchen); });
}

void MatchTest::DragSlot(int from, int to) {
  ASSERT_TRUE(Play(Format("drag 'Local Slot {}' 'Local Slot {}'", from, to)));
}

// Both ends are worked out once, at the call, from where the slot and the avatar are then.
void MatchTest::DragToChef(int from, int seat) {
  phone().finger.Drag(board().localTable->GetSlot(from)->object().worldRect().center(),
                      LevelController::AvatarOf(seat)->object().worldRect().center());
}

}  // namespace potluck
