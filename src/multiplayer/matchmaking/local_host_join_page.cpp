/*
 * Turns a typed code, a quick join or a rejoin into an attempt of the base class, and keeps the
 * rows of recent rooms up to date while the page is open. A typed code is put in upper case,
 * checked for length and against the known room list, then handed to the manager as the room name
 * before the base starts its search. Outcomes come back through the virtual result methods.
 * Cancels and closed rooms are acted on only in party mode, which is why opening the page and
 * quick join both set that mode.
 */
#include "multiplayer/matchmaking/local_host_join_page.h"

#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/pages/ui_page_base.h"
#include "match/gm.h"
#include "match/match_keys.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/matchmaking/recent_restaurant_script.h"
#include "screens/notices/room_handling_canvas.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using Manager = PhotonNetworkManager;

constexpr int kShortestCode = 4;       // shorter ones are nobody's
constexpr float kFirstRefresh = 0.1f;  // seconds
constexpr float kRefreshEvery = 2;     // seconds

bool IsPartyMode() { return Manager::CurrentMode() == GameMode::Party; }

}  // namespace

void LocalHostJoinPage::Awake() {
  if (Manager::instance) Manager::instance->localPage = this;
  Manager::OnReJoinRoom.Add(this, &LocalHostJoinPage::ReJoinRoom);
  Manager::OnQuickJoin.Add(this, &LocalHostJoinPage::QuickJoin);
  OnStartHosting.Add(this, &LocalHostJoinPage::DisableInput);
  if (roomInput) roomInput->onValueChanged.Add(this, &LocalHostJoinPage::OnTextChanged);
  // The base subscribes to cancels, closed rooms and the end of every attempt here; without this
  // call the page would hear none of them.
  MultiplayerJoinRoomBase::Awake();
}

// ---- The page ----

void LocalHostJoinPage::PageOpened() {
  Manager::SetCurrentMode(GameMode::Party);
  if (hostRestaurantName) hostRestaurantName->SetPlainText(ToUpper(LocalSaveLoad::restaurantWithSuffix()));
  // The name given here is the one that Reset cancels by, so the two strings must stay the same.
  InvokeRepeating("UpdateRecentRoomsUI", kFirstRefresh, kRefreshEvery, {this, &LocalHostJoinPage::UpdateRecentRoomsUI});
}

void LocalHostJoinPage::Reset() {
  if (roomInput) roomInput->SetText("");
  CancelInvoke("UpdateRecentRoomsUI");
}

void LocalHostJoinPage::ChangeRoomName() {
  if (roomInput) roomInput->SetText(ToUpper(roomInput->text));
}

// Setting the text calls this again, and then the two agree.
void LocalHostJoinPage::OnTextChanged(const std::string& text) {
  if (roomInput && roomInput->text != ToUpper(text)) roomInput->SetText(ToUpper(text));
}

void LocalHostJoinPage::DisableInput() {
  if (roomInput) roomInput->Deactivate();
}

void LocalHostJoinPage::UpdateRecentRoomsUI() {
  const std::vector<RecentRoom>& saved = LocalSaveLoad::data->player.recentRooms;
  for (int i = 0; i < Count(recentRoomEntries); ++i) {
    auto* row = recentRoomEntries[i] ? recentRoomEntries[i]->GetComponent<RecentRestaurantScript>() : nullptr;
    if (!row) continue;
    // With two saved rooms and four rows, rows 0 and 1 are filled and rows 2 and 3 are emptied.
    // Saved rooms beyond the last row are not shown.
    i < Count(saved) ? row->SetUI(saved[i].RoomName, saved[i].UserId) : row->EmptyRoom();
  }
}

// ---- Joining and hosting ----

void LocalHostJoinPage::StartSearchRoom() {
  if (!roomInput) return;
  ChangeRoomName();
  const std::string code = roomInput->text;
  if (code.empty()) return;
  Manager* manager = this->manager();
  // Counts characters, not bytes: "ÉÉÉ" takes six bytes in UTF-8 but is three code points, so it
  // is too short and no attempt starts.
  if (CountCodePoints(code) < kShortestCode) {
    if (manager && manager->roomHandler && manager->roomHandler->roomDoesNotExist) {
      manager->roomHandler->roomDoesNotExist->OpenPage();
    }
    return;
  }
  if (!manager) return Log::Warning("No multiplayer manager to join {} with", code);
  // Must come before StartMatchMaking, because the base joins whatever room the manager names.
  manager->SetRoomName(code);
  const rooms::RoomInfo* room = Manager::GetRoomInfoFromList(code);
  // A room listed as closed or aborted is answered at once, without spending an attempt's time on
  // it. A code missing from the list is still tried.
  if (room && (!room->open || room->Get(MatchKeys::kAborted, false))) return OnJoinClosedRoom(code);
  StartMatchMaking();  // the manager tells of a code that no room has
}

void LocalHostJoinPage::StartHosting() {
  if (GM::instance) GM::instance->bot = false;
  MultiplayerJoinRoomBase::StartHosting();
}

void LocalHostJoinPage::QuickJoin() {
  // Set before the start, since the base passes this flag to its listeners. While it is set, being
  // in a room does not yet count as a finished search. The flag is shared by all joining pages,
  // and the base clears it when the search ends. The room is the one that the manager already
  // names.
  rejoin = true;
  Manager::SetCurrentMode(GameMode::Party);
  StartMatchMaking();
}

void LocalHostJoinPage::ReJoinRoom(const std::string& roomName) {
  rejoin = true;
  // Joins by the given name, and success is announced by OnPlayerRejoining in place of
  // RoomSearchSucceed.
  StartRoutine(JoinRoomIfLeft(roomName));
}

// ---- What the other pages' attempts leave alone ----

void LocalHostJoinPage::CancelMatchMaking(MatchMakingType type) {
  // The manager's event reaches each joining page. Unfiltered, a cancel meant for another mode
  // would also stop this page's routines, report a failure and disconnect the client.
  if (IsPartyMode()) MultiplayerJoinRoomBase::CancelMatchMaking(type);
}

void LocalHostJoinPage::OnJoinClosedRoom(const std::string& roomName) {
  if (IsPartyMode()) MultiplayerJoinRoomBase::OnJoinClosedRoom(roomName);
}

// ---- Results ----

void LocalHostJoinPage::RoomSearchFailed() {
  Trace("Failed to join online room. {}", NameOf(Manager::CurrentMode()));
  MultiplayerJoinRoomBase::RoomSearchFailed();
}

void LocalHostJoinPage::RoomHostFailed() {
  Trace("Failed to host local room. {}", NameOf(Manager::CurrentMode()));
  MultiplayerJoinRoomBase::RoomSearchFailed();
}

void LocalHostJoinPage::RoomSearchSucceed() {
  Trace("Successfully joined online room. {}", NameOf(Manager::CurrentMode()));
  MultiplayerJoinRoomBase::RoomSearchSucceed();
  // Refreshes the rows now instead of at the next tick, which may be two seconds away.
  UpdateRecentRoomsUI();
}

void LocalHostJoinPage::RoomHostSucceed() {
  Trace("Successfully hosting local room. {}", NameOf(Manager::CurrentMode()));
  MultiplayerJoinRoomBase::RoomHostSucceed();
}

}  // namespace potluck
