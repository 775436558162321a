// The manager's mode, connection, properties and helpers.
#include "multiplayer/manager/photon_network_manager.h"

#include "engine/core/version.h"
#include "engine/ui/system_alert.h"
#include "foundation/localization/localization.h"
#include "multiplayer/manager/room_keys.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {
namespace {

// The typed getters below all end here, and the type of the fallback picks the type that is read.
// The lookup uses the room this client is in, not the room list, so helpers built on it, such as
// enableAI, get their fallback outside a room.
template <class T>
T RoomProperty(std::string_view key, T fallback) {
  const rooms::RoomInfo* room = rooms::Client::Get().room();
  return room ? room->Get(key, std::move(fallback)) : fallback;
}

}  // namespace

void PhotonNetworkManager::Awake() {
  // A second manager goes before it registers as a listener, so the room client's callbacks still
  // reach one manager.
  if (instance) return object().Destroy();
  instance = this;
  object().SurviveSceneLoads();
  // Seat numbers index lobbySlots directly, so it needs its full length of empty entries first:
  // with maxPlayers at 8, seats 0 to 7.
  lobbySlots.resize(maxPlayers);
  aiSlots.resize(maxPlayers);
  rooms::Client::Get().AddListener(*this);
  WatchMatchmaking();
}

// ---- Mode and connection ----

void PhotonNetworkManager::SetCurrentMode(GameMode mode) {
  // Stored before the event, so a listener that asks isOnline() or isParty() gets the new mode.
  // Setting the same mode again still raises the event.
  currentMode = mode;
  OnModeChanged(mode);
}

bool PhotonNetworkManager::fakeHostMode() { return isOnline() && GetPropertyBool(RoomKeys::kBotHost, false); }

bool PhotonNetworkManager::enableAI() { return GetPropertyBool(RoomKeys::kOnline, false); }

bool PhotonNetworkManager::isOnMasterServer() {
  // Offline mode counts too, so an unforced ConnectToBestRegion leaves an offline session alone.
  return clientState() == rooms::ClientState::JoinedLobby || rooms::Client::Get().offlineMode();
}

void PhotonNetworkManager::ConnectToBestRegion(bool force) {
  if (force || !isOnMasterServer()) rooms::Client::Get().ConnectBest(kAppVersion);
}

// ---- Properties ----

bool PhotonNetworkManager::GetPropertyBool(std::string_view key, bool fallback) { return RoomProperty(key, fallback); }

int PhotonNetworkManager::GetPropertyInt(std::string_view key, int fallback) { return RoomProperty(key, fallback); }

float PhotonNetworkManager::GetPropertyFloat(std::string_view key, float fallback) {
  return RoomProperty(key, fallback);
}

double PhotonNetworkManager::GetPropertyDouble(std::string_view key, double fallback) {
  return RoomProperty(key, fallback);
}

std::string PhotonNetworkManager::GetPropertyString(std::string_view key, std::string fallback) {
  return RoomProperty(key, std::move(fallback));
}

void PhotonNetworkManager::SetProperty(std::string key, rooms::Value value) {
  SetProperties({{std::move(key), std::move(value)}});
}

void PhotonNetworkManager::SetProperties(rooms::Properties properties) {
  rooms::Client::Get().SetRoomProperties(std::move(properties));
}

void PhotonNetworkManager::SetMyProperty(std::string key, rooms::Value value) {
  rooms::Client::Get().SetLocalProperties({{std::move(key), std::move(value)}});
}

// Every client hears the choice; the room's copy is the master's to write.
void PhotonNetworkManager::UpdatePhotonLevelName(const std::string& level, const std::string& theme, int difficulty) {
  if (!isInRoom()) return;
  // A guest stops after these two copies, and its difficulty argument goes unused.
  levelName = level;
  buildingID = theme;
  if (!isMaster()) return;
  // One update carries all three, so the new level does not arrive with the old building.
  SetProperties({{RoomKeys::kLevel, level}, {RoomKeys::kBuilding, theme}, {RoomKeys::kDifficulty, difficulty}});
}

bool PhotonNetworkManager::RoomLevelSelected() const {
  if (!photonConnectionIsActive() && !isSolo()) return false;
  const std::string level = GetPropertyString(RoomKeys::kLevel, "");
  // A new room starts with emptyRoomText as its level, so "Empty" means no choice, just like a
  // missing key.
  return !level.empty() && level != emptyRoomText;
}

// MayComeBackTo looks for a player's id in this property. Each call writes the whole cached list,
// even when the id was already in it.
void PhotonNetworkManager::AddLeftPlayerId(const std::string& backendId) {
  if (!Contains(leftPlayersIdCache, backendId)) leftPlayersIdCache.push_back(backendId);
  SetProperty(RoomKeys::kLeftPlayers, leftPlayersIdCache);
}

std::string PhotonNetworkManager::getHostKitchenDisplayName() {
  // With the pattern "{0}'s Kitchen", the host name "Ana" gives "Ana's Kitchen".
  const std::string pattern = Localization::Term("Game/Kitchen_Kitchen", "{0}'s Kitchen");
  return Replace(pattern, "{0}", GetPropertyString(RoomKeys::kHostName, ""));
}

// ---- Clock and alerts ----

DateTime PhotonNetworkManager::GetWebTime() { return PlayFabData::serverTime; }

void PhotonNetworkManager::ShowSystemDialog(std::string title, std::string content, std::string buttonName,
                                            Callback<> action) {
  // The action is copied, not moved, because the button and the dismissal both need it.
  ShowSystemDialog(std::move(title), std::move(content), std::move(buttonName), action, action);
}

void PhotonNetworkManager::ShowSystemDialog(std::string title, std::string content, std::string buttonName,
                                            Callback<> action, Callback<> dismissAction) {
  ShowAlert({.title = std::move(title),
             .message = std::move(content),
             .buttons = {{std::move(buttonName), std::move(action)}},
             .onCancel = std::move(dismissAction)});
}

}  // namespace potluck
