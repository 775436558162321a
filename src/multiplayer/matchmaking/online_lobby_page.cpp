/*
 * Builds the list of online rooms and starts the hosting of a new one. A refresh clears the old
 * entries, passes the client's room list through the availability test and then adds kitchens that
 * a chef hosts. Each entry is instantiated first and filled afterwards, from a listed room or from
 * a set of options. Opening the page sets the shared mode to online, and cancels and closed-room
 * reports are acted on only while that mode holds.
 */
#include "multiplayer/matchmaking/online_lobby_page.h"

#include "foundation/data/level_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/manager/room_keys.h"
#include "multiplayer/matchmaking/online_entry.h"
#include "online/rooms/client.h"
#include "services/title_data/play_fab_title_consumer.h"

namespace potluck {
namespace {

using Manager = PhotonNetworkManager;

constexpr char kFallbackLevel[] = "SU0000";
constexpr int kMostInRoom = 5;  // of six seats, so that there is room for one more

bool IsOnlineMode() { return Manager::CurrentMode() == GameMode::Online; }

// An entry shows nothing until it is filled.
OnlineEntry* Unfilled(Object& entry) {
  auto* filled = entry.GetComponent<OnlineEntry>();
  if (filled && filled->activeRoom) filled->activeRoom->SetActive(false);
  return filled;
}

}  // namespace

void OnlineLobbyPage::OnEnable() {
  // Enabling only registers the page and clears the list. Entries appear once RefreshOnlineRooms
  // or LoadOnlineRooms is called.
  if (Manager::instance) Manager::instance->onlineLobby = this;
  DestroyAllRoomUI();
}

void OnlineLobbyPage::PageOpened() { Manager::SetCurrentMode(GameMode::Online); }

// ---- The list ----

bool OnlineLobbyPage::IsRoomAvailible(const rooms::RoomInfo& room) {
  // The same text is the default for a missing level, so a room without that property fails the
  // test just like one whose level is still the empty text.
  const std::string empty = Manager::instance ? Manager::instance->emptyRoomText : "";
  // Both bounds must hold. With a limit of 4, a room of 3 passes and a room of 4 is full; with no
  // limit, 5 still passes and 6 does not.
  return room.Get(RoomKeys::kOnline, false) && room.playerCount >= 1 && room.playerCount <= kMostInRoom &&
         (room.limit == rooms::kUnlimited || room.playerCount < room.limit) &&
         room.Get(RoomKeys::kLevel, empty) != empty && room.open;
}

void OnlineLobbyPage::DestroyAllRoomUI() {
  // Cleared even when there is no holder, because LoadOnlineRooms counts these entries against
  // maxRoomLoad.
  loadedRooms.clear();
  if (!entriesHolder) return;
  const std::vector<Object*> entries = entriesHolder->children();  // destroying takes each off the list
  for (Object* entry : entries) entry->Destroy();
}

void OnlineLobbyPage::RefreshOnlineRooms() {
  DestroyAllRoomUI();
  LoadOnlineRooms();
}

Object* OnlineLobbyPage::AddEntry() {
  Object* entry = Instantiate(roomEntryTemplate, entriesHolder.get());
  // An entry that could not be filled is destroyed before it gets into loadedRooms. Callers take
  // the null as a sign to skip it.
  if (!entry || !entry->GetComponent<OnlineEntry>()) {
    Log::Error("The room entry template makes no OnlineEntry");
    if (entry) entry->Destroy();
    return nullptr;
  }
  loadedRooms.push_back(entry);
  return entry;
}

void OnlineLobbyPage::SetOnlineRoomUI(const rooms::RoomInfo& room, Object& entry) {
  if (OnlineEntry* filled = Unfilled(entry)) filled->SetInfo(room);
}

void OnlineLobbyPage::SetOnlineRoomUI(const rooms::RoomOptions& offer, Object& entry) {
  if (OnlineEntry* filled = Unfilled(entry)) filled->SetOption(offer);
}

void OnlineLobbyPage::LoadOnlineRooms() {
  const std::vector<rooms::RoomInfo>& list = rooms::Client::Get().roomList();
  // Leaves space for the chefs' kitchens: with maxRoomLoad at 10, only the first 7 listed rooms
  // are looked at, whether available or not. A maxRoomLoad below 3 gives a negative number, and
  // the loop does not run.
  const int looked = std::min(Count(list), maxRoomLoad - kBotRooms);
  for (int i = 0; i < looked; ++i) {
    // The count matters when the list is loaded again without being cleared, since the earlier
    // entries are then still in loadedRooms.
    if (!IsRoomAvailible(list[i]) || Count(loadedRooms) >= maxRoomLoad) continue;
    const rooms::RoomInfo room = list[i];  // an entry's own start may change the list
    if (Object* entry = AddEntry()) SetOnlineRoomUI(room, *entry);
  }
  for (int i = 0; i < kBotRooms; ++i) {
    const rooms::RoomOptions offer = BotRoomOptions();
    if (!offer.properties.contains(RoomKeys::kLevel)) continue;
    if (Object* entry = AddEntry()) SetOnlineRoomUI(offer, *entry);
  }
}

// Without a level to offer there is no offer: the options then lack the level.
rooms::RoomOptions OnlineLobbyPage::BotRoomOptions() const {
  rooms::RoomOptions options = Manager::instance ? Manager::instance->GetDefaultRoomOption() : rooms::RoomOptions();
  const LevelDesignData* design = GM::levelDesignData();
  const LevelData* level = design ? design->GetRandomAvailableLevel() : nullptr;
  if (!level && design) level = design->GetLevelDataFromID(kFallbackLevel);
  // A level that came with the default options is dropped, so that the key is present only if a
  // level was found here. LoadOnlineRooms tests for exactly that.
  options.properties.erase(RoomKeys::kLevel);
  if (!level) return options;

  const std::string name = PlayFabTitleConsumer::localTitleData->GetRandomNpcName();
  // In a room with these properties, kBotHost makes PhotonCustomPlayer::DelayInit seat a chef
  // first, and kHostName becomes that chef's name. Both names come from one draw, so they agree.
  rooms::Merge(options.properties, {{RoomKeys::kDisplayName, name + "'s Kitchen"},
                                    {RoomKeys::kHostName, name},
                                    {RoomKeys::kBotHost, true},
                                    {RoomKeys::kLevel, level->uniqueID},
                                    {RoomKeys::kBuilding, level->themeData ? level->themeData->uniqueID : ""}});
  return options;
}

// ---- Hosting ----

void OnlineLobbyPage::OnlineHostLobby() {
  // The flag outlasts an attempt, so both ways of hosting write it, and do so before StartHosting.
  if (GM::instance) GM::instance->bot = false;
  if (manager()) manager()->SetRoomName("");
  StartHosting();
}

void OnlineLobbyPage::FakeOnlineHostLobby() {
  if (GM::instance) GM::instance->bot = true;
  if (manager()) manager()->SetRoomName("");
  StartHosting();
}

// ---- What the other pages' attempts leave alone ----

void OnlineLobbyPage::CancelMatchMaking(MatchMakingType type) {
  // The mode is shared between pages, so a cancel during a solo attempt stops here. SoloHostPage
  // makes the matching test for its own mode.
  if (IsOnlineMode()) MultiplayerJoinRoomBase::CancelMatchMaking(type);
}

void OnlineLobbyPage::OnJoinClosedRoom(const std::string& roomName) {
  if (IsOnlineMode()) MultiplayerJoinRoomBase::OnJoinClosedRoom(roomName);
}

// ---- Results ----

void OnlineLobbyPage::RoomHostSucceed() {
  Trace("Successfully hosting online room. {}", NameOf(Manager::CurrentMode()));
  MultiplayerJoinRoomBase::RoomHostSucceed();
}

void OnlineLobbyPage::RoomHostFailed() {
  Trace("Failed to host online room. {}", NameOf(Manager::CurrentMode()));
  MultiplayerJoinRoomBase::RoomSearchFailed();
}

void OnlineLobbyPage::RoomSearchSucceed() {
  Trace("Successfully joined online room. {}", NameOf(Manager::CurrentMode()));
  MultiplayerJoinRoomBase::RoomSearchSucceed();
}

void OnlineLobbyPage::RoomSearchFailed() {
  Trace("Failed to join online room. {}", NameOf(Manager::CurrentMode()));
  MultiplayerJoinRoomBase::RoomSearchFailed();
}

}  // namespace potluck
