// The seat table and the AI chefs.
#include "foundation/data/level_data.h"
#include "match/gm.h"
#include "multiplayer/chefs/photon_ai_player.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/matchmaking/online_lobby_page.h"

namespace potluck {
namespace {

// Null for an empty seat and for one held by a human alike, since the cast fails on both.
PhotonAIPlayer* ChefAt(int seat) { return dynamic_cast<PhotonAIPlayer*>(PhotonNetworkManager::PlayerAt(seat)); }

}  // namespace

// ---- Seats ----

PhotonCustomPlayer* PhotonNetworkManager::localPlayer() {
  return dynamic_cast<PhotonCustomPlayer*>(rooms::Client::Get().local().player.get());
}

// Static, so it also answers with null when there is no manager. A slot whose object has been
// destroyed reads as empty, which lets FindSlot give that seat out again.
PhotonCustomPlayer* PhotonNetworkManager::PlayerAt(int seat) {
  PhotonCustomPlayer* player = instance ? ElementOrDefault(instance->lobbySlots, seat).get() : nullptr;
  return player && !player->object().isDestroyed() ? player : nullptr;
}

std::vector<PhotonCustomPlayer*> PhotonNetworkManager::LobbyPlayers() const {
  std::vector<PhotonCustomPlayer*> players;
  for (int seat = 0; seat < Count(lobbySlots); ++seat) {
    // A player marked pendingRemoved is left out here, yet PlayerAt still finds them, so their
    // seat is not free for FindSlot.
    if (PhotonCustomPlayer* player = PlayerAt(seat); player && !player->pendingRemoved) players.push_back(player);
  }
  return players;
}

int PhotonNetworkManager::GetLobbyPlayersReadyCount() const {
  return static_cast<int>(std::ranges::count_if(LobbyPlayers(), &PhotonCustomPlayer::lobbyReady));
}

// Gives the lowest free seat, or kNoSlot when all maxPlayers seats are taken.
std::uint8_t PhotonNetworkManager::FindSlot() const {
  for (std::uint8_t seat = 0; seat < maxPlayers; ++seat) {
    if (!PlayerAt(seat)) return seat;
  }
  return kNoSlot;
}

void PhotonNetworkManager::Seat(PhotonCustomPlayer& player, int seat) {
  if (!InRange(lobbySlots, seat)) return Log::Warning("There is no seat {}", seat);
  // The old slot is cleared first, so that a player who moves never stands in two. The range check
  // comes earlier still: a refused move leaves the old seat as it was. The target slot is
  // overwritten without a look at who holds it, so the caller checks that, as RpcAddBot does.
  if (const int old = IndexOf(lobbySlots, &player); old >= 0) lobbySlots[old] = nullptr;
  lobbySlots[seat] = player;
  player.thisPlayerID = seat;
}

// ---- AI chefs ----

Routine PhotonNetworkManager::DelaySpawnAIPlayers(float delay) {
  co_await Seconds(delay);
  SpawnAIPlayers();
}

void PhotonNetworkManager::SpawnAIPlayers() {
  for (int index = 0; index < Count(aiSlots); ++index) {
    auto* chef = dynamic_cast<PhotonAIPlayer*>(rooms::Client::Get().InstantiateRoomObject(kChefTemplate));
    if (!chef) return;  // this client is not the master
    // Slots are filled in ascending order, so a chef in the last one means that all are there.
    // DelayAddBots relies on this.
    aiSlots[index] = chef;
    chef->index = index;
    Trace("Spawn AI Player : {}", index);
  }
}

// Goes by the seat a chef holds, not by its place in aiSlots. Asked for kNoSeat, it finds the
// first chef who is not seated.
PhotonAIPlayer* PhotonNetworkManager::FindChef(int seat) const {
  for (PhotonAIPlayer* chef : aiSlots) {
    if (chef && chef->thisPlayerID == seat) return chef;
  }
  return nullptr;
}

void PhotonNetworkManager::AddBot() {
  if (const int seat = FindSlot(); seat < kOnlineSeats) AddBot(seat);
}

void PhotonNetworkManager::AddBot(int seat) {
  if (isOnline() && !PlayerAt(seat) && localPlayer()) localPlayer()->CallAddBot(seat);
}

void PhotonNetworkManager::RpcAddBot(int seat) {
  if (!InRange(aiSlots, seat) || PlayerAt(seat)) return;  // somebody may have sat down since the call was sent
  PhotonAIPlayer* chef = aiSlots[seat];
  // The chef whose index equals the seat is preferred. If seat 2 is free but the chef of index 2
  // already sits in seat 1, the first unseated chef takes seat 2 instead; with none left, nothing
  // happens.
  if (chef && chef->isSeated()) chef = FindChef(PhotonCustomPlayer::kNoSeat);
  if (!chef) return;

  Seat(*chef, seat);
  chef->AssignBot(seat);
  chef->LobbyReady();
  Trace("Add bot {}", seat);
}

void PhotonNetworkManager::BotLobbyReady() {
  for (PhotonCustomPlayer* player : LobbyPlayers()) {
    if (!player->isAI()) continue;
    player->LobbyReady();
    Trace("RoomLobby ready bot {}", player->thisPlayerID);
  }
}

void PhotonNetworkManager::CleanBots() {
  for (int seat = 0; seat < Count(lobbySlots); ++seat) CleanBot(seat);
}

void PhotonNetworkManager::CleanBot(int seat) {
  if (PhotonAIPlayer* chef = ChefAt(seat)) chef->LeaveSeat();
}

void PhotonNetworkManager::TransferAI(const rooms::Participant& participant) {
  // Goes through aiSlots and not the lobby seats, so chefs without a seat change hands too.
  for (PhotonAIPlayer* chef : aiSlots) {
    if (!chef) continue;
    rooms::Client::Get().TransferControl(*chef, participant.number);
    Trace("Transfer Ai {} to {}", chef->thisPlayerID, participant.displayText());
  }
}

void PhotonNetworkManager::StartFakeRoom() {
  if (!GM::instance || !onlineLobby) return Log::Error("A fake room needs the main scene");
  // Cleared so that DelayAddBots, which waits for a selected level, does not go on with an earlier
  // choice.
  GM::instance->selectedLevel = nullptr;
  SetCurrentMode(GameMode::Online);
  onlineLobby->FakeOnlineHostLobby();
  StartRoutine(DelayAddBots());
  Trace("Host Fake Room");
}

void PhotonNetworkManager::StartAsSpectator() {
  StartFakeRoom();
  spectatorMode = true;
}

Routine PhotonNetworkManager::DelayAddBots() {
  co_await Until([this] { return aiSlots.back() != nullptr; });
  co_await Until(
      [] { return GM::instance && GM::instance->selectedLevel && GM::instance->selectedLevel->idInTheme >= 0; });
  co_await Seconds(1.4f);
  // A seat taken during the waits is skipped, as AddBot checks it again.
  AddBot(1);
  co_await Seconds(1);
  AddBot(2);
}

}  // namespace potluck
