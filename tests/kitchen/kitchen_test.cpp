/*
 * Brings simulated phones from boot into a running match and gives tests the means to lay a table
 * and time gestures. Each Enter function prepares its phones, opens or joins a room, and ends in
 * LoadMatch, which leaves the warm-up's tips open. ReadTips or StartClock comes next. Most helpers
 * act on the current phone, which On switches.
 */
#include "kitchen/kitchen_test.h"

#include "engine/core/input.h"
#include "foundation/common/pool_manager.h"
#include "kitchen/tips/tips_manager.h"
#include "match/controllers/game_controller_base.h"
#include "match/display/ui_container.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {

using Manager = PhotonNetworkManager;

// Strips every player set of tools, orders and plates, so that only what a test puts down is on
// the table. It returns once the master server is reached, which hosting and joining rely on.
void KitchenTest::Prepare(const std::string& name, const std::string& level, int slots) {
  ASSERT_TRUE(Boot(name));
  Save().player.playerName = name;
  GM::instance->object().AddComponent<PoolManager>();
  GM::instance->selectedLevel = Design().GetLevelDataFromID(level);
  for (LevelData::PlayerSets& set : GM::instance->selectedLevel->playerSets) {
    set.tools.clear();
    set.numOrder = set.numPlate = 0;
    set.numSlots = slots;
  }
  ASSERT_TRUE(Eventually(Manager::isOnMasterServer));
}

void KitchenTest::EnterSolo(const std::string& level, int slots) {
  Prepare("ann", level, slots);
  Manager::SetCurrentMode(GameMode::Solo);
  // Prepare has just connected this phone, so it disconnects before going offline and creating its
  // room there.
  rooms::Client::Get().Disconnect();
  rooms::Client::Get().SetOfflineMode(true);
  rooms::Client::Get().Create(Manager::myRoomName());
  LoadMatch();
}

void KitchenTest::EnterParty(const std::vector<std::string>& names, const std::string& level) {
  std::string room;
  for (const std::string& name : names) {
    Prepare(name, level, 4);
    Manager::SetCurrentMode(GameMode::Party);
    // The room's name is still empty for the first phone, which hosts; the others join by the name
    // it got.
    room.empty() ? Manager::instance->HostRoom() : void(rooms::Client::Get().Join(room));
    if (room.empty()) room = Manager::instance->RoomName();
    GM::instance->ChangeGameState(GM::GameState::Lobby);
    Wait(1);
  }
  LoadMatch();
}

void KitchenTest::EnterOnline(const std::string& level) {
  Prepare("ann", level, 4);
  Manager::SetCurrentMode(GameMode::Online);
  Manager::instance->HostRoom();
  GM::instance->ChangeGameState(GM::GameState::Lobby);
  LoadMatch();
}

// What the lobby does once everybody is ready.
void KitchenTest::LoadMatch() {
  Wait(0.5);
  // Every phone loads the scene before the first one starts the game, and that first phone stays
  // the current one.
  for (const auto& each : simulation.phones()) On(each->name), GM::instance->LoadGameScene(0);
  Wait(0.5);
  On(simulation.phones().front()->name);
  GameControllerBase::instance->StartGameInit();
  ASSERT_TRUE(Eventually([] { return !TipsManager::instance->showingOrder.empty(); }));
  Wait(1);
}

// A failed tap returns at once, so a tip that cannot be closed does not loop forever.
void KitchenTest::ReadTips() {
  while (!TipsManager::instance->showingOrder.empty()) ASSERT_TRUE(Play("tap 'Got It' \n wait 0.3"));
}

void KitchenTest::StartClock() {
  // The loop changes the current phone, so its name is kept and restored afterwards.
  const std::string current = phone().name;
  for (const auto& each : simulation.phones()) {
    On(each->name);
    TipsManager::instance->HideAllPanel();
    LevelController::instance->ui->WarmUpReady();
  }
  On(current);
  ASSERT_TRUE(Eventually([] { return GM::IsState(GM::GameState::LevelPlaying); }));
  Wait(0.5);
}

void KitchenTest::Spawn(int slot, ObjectType type, int id, RecipeState state, int seconds) {
  LevelController::instance->CmdSpawn(LocalSeat(), slot, id, type, false, seconds, SpawnType::Spawn, state, -1);
  // A slot that already holds this type meets the wait at once, so empty it before putting down
  // another of the same type.
  ASSERT_TRUE(Eventually([&] { return Slot(slot).Find(type) != nullptr; }));
  simulation.Step();
}

ToolData& KitchenTest::Tune(ToolId tool, float rate, ToolAbility::Type ability) {
  ToolData& data = *ToolById(static_cast<int>(tool));
  data.rate = rate;
  data.upgradeConfig[data.upgradeLevel] = {};
  data.GetSkin()->abilities.assign(1, {});
  data.GetSkin()->abilities[0].type = ability;
  return data;
}

void KitchenTest::FinishGesture() {
  while (phone().finger.busy()) simulation.Step();
  // One more step lets the game handle the lifting.
  simulation.Step();
}

void KitchenTest::TapLiftedLate(Vec2 place, double lasted, int frames) {
  const auto frame = [&] {
    // With slow frames one simulation step may not bring a new device frame, so it steps until the
    // frame number changes.
    const int64_t at = phone().device().clock().frame;
    while (phone().device().clock().frame == at) simulation.Step();
  };
  const double pressed = Time::PreciseRealNow();
  Input::Push({PointerInput::Kind::Down, 0, place, pressed});
  for (int i = 0; i < frames; ++i) frame();
  // The lifting's stamp ignores the frames just run: at 0.15 s each, six take 0.9 s, while the
  // stamp may say 0.05 s.
  Input::Push({PointerInput::Kind::Up, 0, place, pressed + lasted});
  frame();
  frame();
}

}  // namespace potluck
