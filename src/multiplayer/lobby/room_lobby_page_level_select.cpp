// What the lobby asks of the level-select page and its builders.
#include "multiplayer/lobby/room_lobby_page.h"

namespace potluck {

void RoomLobbyPage::ListenToLevelChoice() {}
void RoomLobbyPage::ShowLevelToHost() {}
void RoomLobbyPage::ShowLevelToGuest() {}
void RoomLobbyPage::OpenThemeSelection() {}
void RoomLobbyPage::OpenLevelSelection() {}
void RoomLobbyPage::CloseLevelSelection() {}
void RoomLobbyPage::OpenThemeInBuilder(ThemeData&) {}
void RoomLobbyPage::OpenDiscoveredMenu(ThemeData&) {}

}  // namespace potluck
