// What the lobby asks of the level-select page and its builders, each of which the scene may leave out.
#include "multiplayer/lobby/room_lobby_page.h"
#include "screens/levels/level_select_page.h"
#include "screens/levels/level_slots.h"
#include "screens/levels/theme_unlock.h"

namespace potluck {

// A level picked in a slot goes through LevelSlot_OnHostSelectedLevel to SelectLevel and so out to
// the room, while the other two handlers deal with the unlock button and the mark of a discovered
// menu.
void RoomLobbyPage::ListenToLevelChoice() {
  LevelSlot::OnHostSelectedLevel.Add(this, &RoomLobbyPage::LevelSlot_OnHostSelectedLevel);
  PurchaseThemeScript::OnThemeUnlocked.Add(this, &RoomLobbyPage::OnThemeUnlocked);
  ThemeDiscovered::OnMenuDiscovered.Add(this, &RoomLobbyPage::ThemeDiscovered_OnMenuDiscovered);
}

void RoomLobbyPage::ShowLevelToHost() {
  if (levelSelect) levelSelect->HostSelectedLevel();
}

void RoomLobbyPage::ShowLevelToGuest() {
  if (levelSelect) levelSelect->GuestSelectedLevel();
}

void RoomLobbyPage::OpenThemeSelection() {
  if (levelSelect) levelSelect->SelectTheme();
}

// Reached when the online countdown ends for a guest or a master in fake host mode.
void RoomLobbyPage::OpenLevelSelection() {
  if (levelSelect) levelSelect->Open();
}

void RoomLobbyPage::CloseLevelSelection() {
  if (levelSelect) levelSelect->Close();
}

void RoomLobbyPage::OpenThemeInBuilder(ThemeData& theme) {
  if (selectBuilder) selectBuilder->OpenTheme(theme);
}

// CheckDiscoveredTheme clears the tracked menu right after this call, so a discovery is offered
// once.
void RoomLobbyPage::OpenDiscoveredMenu(ThemeData& theme) {
  if (themeDiscovered) themeDiscovered->OpenDiscoveredMenu(theme);
}

}  // namespace potluck
