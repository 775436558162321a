/*
 * Shows either a listed room or an offer to host one as a row of the online list, and turns a tap
 * on it into an attempt of the base class. SetInfo and SetOption share Fill for the texts, picture
 * and difficulty, then set the player count their own way. On a tap, an offer with the bot host
 * flag is hosted by this client; otherwise the listed room is looked up again and joined if it is
 * still available.
 */
#include "multiplayer/matchmaking/online_entry.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_data.h"
#include "foundation/localization/localization.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/manager/room_keys.h"
#include "multiplayer/matchmaking/online_lobby_page.h"

namespace potluck {
namespace {

using Manager = PhotonNetworkManager;

constexpr int kOnlineSeats = Manager::kOnlineSeats;

}  // namespace

void OnlineEntry::Fill(const rooms::Properties& properties) {
  const std::string host = rooms::Get(properties, RoomKeys::kHostName, std::string());
  const std::string level = rooms::Get(properties, RoomKeys::kLevel, std::string());
  if (restaurantName) {
    restaurantName->SetPlainText(Replace(Localization::Term("Game/Kitchen_Kitchen", "{0}'s Kitchen"), "{0}", host));
  }
  if (levelName) levelName->SetPlainText(Localization::Term("Themes/" + level, level));

  buildingID = rooms::Get(properties, RoomKeys::kBuilding, std::string());
  const std::pair<const char*, const Sprite*> pictures[] = {
      {"SU", &Sushi}, {"SO", &Soup}, {"BU", &Burger}, {"PI", &Pizza}};
  // A building id outside these four leaves the picture unchanged.
  for (const auto& [theme, picture] : pictures) {
    if (buildingID == theme && RoomLevelImage) RoomLevelImage->sprite = *picture;
  }
  const LevelData* found = DataBase::FindLevel(level);
  // A level that is not in the data base gets the easy colour.
  SetDifficulty(found ? found->GetLevelDifficulty() : 0);
}

void OnlineEntry::SetInfo(const rooms::RoomInfo& room) {
  Fill(room.properties);
  info = room;
  // The base hosts with these options whenever they are set, so a row that now shows a room must
  // drop its earlier offer.
  options.reset();
  if (activeRoom) activeRoom->SetActive(true);
  // With two chefs seated, the limit is kOnlineSeats - 2, so one human player gives 1 + 2 = 3 lit
  // pips.
  SetPlayerCount(room.playerCount - room.limit + kOnlineSeats);  // the lobby lowers the limit for each seated chef
}

void OnlineEntry::SetOption(const rooms::RoomOptions& offer) {
  Fill(offer.properties);
  options = offer;
  if (activeRoom) activeRoom->SetActive(true);
  SetPlayerCount(1);
}

void OnlineEntry::SetPlayerCount(int count) {
  for (int pip = 0; pip < Count(playerEntries); ++pip) {
    if (playerEntries[pip]) playerEntries[pip]->SetActive(pip < count);
  }
}

void OnlineEntry::SetDifficulty(int index) {
  const Color colors[] = {colorEasy, colorMedium, colorHard};
  if (levelDifficulty && InRange(colors, index)) levelDifficulty->color = colors[index];
}

void OnlineEntry::JoinRoomEntry() {
  Manager* manager = this->manager();
  if (!manager) return Log::Warning("Failed join online entry");
  const auto copyLevel = [&] {
    manager->levelName = levelName ? levelName->text : "";
    manager->buildingID = buildingID;
  };
  if (options && rooms::Get(options->properties, RoomKeys::kBotHost, false)) {
    copyLevel();
    if (GM::instance) GM::instance->bot = false;
    return StartHosting();
  }

  // The stored info is a copy from when the row was filled; the room may have filled up or gone
  // since.
  const rooms::RoomInfo* room = info ? Manager::GetRoomInfoFromList(info->name) : nullptr;
  if (room && OnlineLobbyPage::IsRoomAvailible(*room)) {
    // The name has to be set before the search starts, as the base joins by it.
    manager->SetRoomName(room->name);
    copyLevel();
    return StartMatchMaking();
  }
  auto* lobby = GetComponentInParent<OnlineLobbyPage>();
  if (!lobby) return Log::Warning("Failed join online entry");
  lobby->OnRoomIsFull();
  lobby->RefreshOnlineRooms();
}

}  // namespace potluck
