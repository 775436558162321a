/*
 * Drives the lobby's way from choosing a theme to a level that is ready to play, and builds the
 * buildings and cuisine pages it is chosen from. Lobby and match events reach LevelSelectPage,
 * which switches between the picker, the confirm panel and their overlays by game mode and by
 * whether this player is the host. The two builders clear their spawn points and fill them from
 * the level design data, then have their scrollers map the buttons. The rest keeps locks current
 * after a purchase, opens a theme at its difficulty, and presents a newly discovered menu.
 */
#include "screens/levels/level_select_page.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/snap_scroller.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/building_data.h"
#include "foundation/data/cuisine_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/pages/ui_controller_check_involk.h"
#include "foundation/pages/ui_page_base.h"
#include "match/controllers/game_controller_tutorial.h"
#include "match/gm.h"
#include "multiplayer/lobby/room_lobby_page.h"
#include "multiplayer/lobby/top_panel.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "screens/debug/debug_aids.h"
#include "screens/levels/confirm_level.h"
#include "screens/levels/level_slots.h"
#include "screens/levels/theme_unlock.h"

namespace potluck {
namespace {

constexpr std::string_view kPlaygroundID = "PL";

// Recognised by the ID of its first theme; a building without themes is never taken for it.
bool IsPlayground(const BuildingData& building) {
  return !building.themedatas.empty() && building.themedatas[0]->uniqueID == kPlaygroundID;
}

// With no GM or with the playground allowed, every building passes, even an inactive one. The
// active flag counts only while the playground is hidden.
bool ShowsBuilding(const BuildingData& building) {
  if (!GM::instance || !GM::instance->hidePlayground) return true;
  return !IsPlayground(building) && building.active;
}

// Cuisines are skipped by position, not by ID, so this relies on the playground's being first in
// cuisinesList.
int FirstCuisine() { return GM::instance && GM::instance->hidePlayground ? 1 : 0; }

void ShowOverlay(UIControllerCheckInvolk* overlay, bool shown) {
  if (overlay) overlay->ControllerInvolk(shown);
}

const std::string& FirstLevelID(const ThemeData& theme) {
  // Static, so that the reference returned for a theme without levels stays valid after the call.
  static const std::string none;
  return theme.levelDatas.empty() ? none : theme.levelDatas[0].uniqueID;
}

}  // namespace

// ---- LevelSelectPage ----

void LevelSelectPage::Awake() {
  RoomLobbyPage::OnHostSelectedLevel.Add(this, &LevelSelectPage::OnHostSelectedLevel);
  RoomLobbyPage::OnGuestLevelReady.Add(this, &LevelSelectPage::GuestSelectedLevel);
  // Cancelling and leaving the room share one handler, since both must take down whatever the
  // choice had opened.
  RoomLobbyPage::OnHostCancelSelectedLevel.Add(this, &LevelSelectPage::Cancel);
  RoomLobbyPage::OnLeftRoom.Add(this, &LevelSelectPage::Cancel);
  GM::OnQuitGame.Add(this, &LevelSelectPage::BackFromMatch);
  GameControllerTutorial::DoneTutorial.Add(this, &LevelSelectPage::TutorialDone);
}

void LevelSelectPage::Open() {
  if (_controllerCheckInvolk) _controllerCheckInvolk->ControllerInvolk(true);
}

void LevelSelectPage::Close() {
  if (_controllerCheckInvolk) _controllerCheckInvolk->ControllerInvolk(false);
}

// The picker is what shows, not its flag: closed by its arrow over a chosen level, it keeps the flag.
void LevelSelectPage::Back() {
  if (_selectTheme && _selectTheme->activeInHierarchy()) return Close();
  if (TopPanel::instance) TopPanel::instance->LeaveLobbyPage();
}

void LevelSelectPage::SelectTheme() {
  SetActiveIfPresent(_selectTheme, true);
  Open();
}

void LevelSelectPage::SelectThemeGuest() {
  const PhotonCustomPlayer* local = PhotonNetworkManager::localPlayer();
  // The host is turned away, and so is a call made before there is a local player.
  if (local && !local->isHost) SelectTheme();
}

// The online host's path: picker and overlay both close, and the confirm panel is not touched.
void LevelSelectPage::HostReady() {
  SetActiveIfPresent(_selectTheme, false);
  Close();
  ShowOverlay(_overlayControllerCheckInvolk, false);
}

void LevelSelectPage::HostSelectedLevel() {
  if (_confirmLevel) _confirmLevel->HostSelectedLevel();
  SetActiveIfPresent(_selectTheme, false);
  ShowOverlay(_overlayControllerCheckInvolk, true);
  if (_leaveKitchenPage) _leaveKitchenPage->ClosePage();
}

void LevelSelectPage::GuestSelectedLevel() {
  if (_confirmLevel) _confirmLevel->GuestSelectedLevel();
  SetActiveIfPresent(_selectTheme, false);
  Close();
  ShowOverlay(_overlayControllerCheckInvolk, true);
  if (_leaveKitchenPage) _leaveKitchenPage->ClosePage();
}

// The panel changes its buttons at once; LobbyReady on the local player is what marks this player
// as ready.
void LevelSelectPage::ReadyMe() {
  if (_confirmLevel) _confirmLevel->ReadyMe();
  if (TopPanel::instance) TopPanel::instance->StopAFK();
  if (PhotonCustomPlayer* local = PhotonNetworkManager::localPlayer()) local->LobbyReady();
}

// The same for the editor, except that the top panel's AFK handling is left alone.
void LevelSelectPage::EditorReadyMe() {
  if (!GM::instance || !GM::instance->Editor) return;
  if (_confirmLevel) _confirmLevel->ReadyMe();
  if (PhotonCustomPlayer* local = PhotonNetworkManager::localPlayer()) local->LobbyReady();
}

// Solo always takes the host's view. In a party the master gets play and cancel while the others
// get the ready button. Online and in the tutorial only the master's screen changes.
void LevelSelectPage::OnHostSelectedLevel(LevelData& level) {
  const bool master = PhotonNetworkManager::isMaster();
  switch (PhotonNetworkManager::CurrentMode()) {
    case GameMode::Online:
      if (master) HostReady();
      break;
    case GameMode::Solo: HostSelectedLevel(); break;
    case GameMode::Party: master ? HostSelectedLevel() : GuestSelectedLevel(); break;
    case GameMode::Tutorial:
      if (master) HostSelectedLevel();
      break;
  }
  // The theme is needed for its ID, which goes to the room manager with the level's ID and
  // difficulty. The screens have already changed by this point.
  if (!PhotonNetworkManager::instance || !level.themeData) return Log::Error("No room manager for the chosen level");
  PhotonNetworkManager::instance->UpdatePhotonLevelName(level.uniqueID, level.themeData->uniqueID,
                                                        level.GetLevelDifficulty());
}

void LevelSelectPage::Cancel() {
  if (_confirmLevel) _confirmLevel->HostCancelSelectedLevel();
  SetActiveIfPresent(_selectTheme, false);
  Close();
  ShowOverlay(_overlayControllerCheckInvolk, false);
}

// The last match's choice goes; one that the host made for the next while this player was still on the results stays.
void LevelSelectPage::BackFromMatch() {
  const RoomLobbyPage* lobby = GM::instance ? GM::instance->roomLobby.get() : nullptr;
  // Without a lobby there is no next choice to keep, so everything is cancelled.
  if (!lobby || !lobby->nextLevelChosen()) Cancel();
}

void LevelSelectPage::TutorialDone() {
  if (auto* page = GetComponent<UI_PageBase>()) page->ClosePage();
  StartRoutine(ReconnectToPhotonWithDelay(0));
}

// The order matters: leave the current connection, wait for the state to read Disconnected, then
// connect again. The wait also applies when the client was not connected at the start, as it may
// still be between states.
Routine LevelSelectPage::ReconnectToPhotonWithDelay(float delay) {
  co_await Seconds(delay);
  if (rooms::Client::Get().isConnected()) {
    Log::Info("ReconnectToPhotonWithDelay");
    PhotonNetworkManager::ForceDisconnectFromPhoton();
  }
  while (PhotonNetworkManager::connectionState() != rooms::ConnectionState::Disconnected) co_await NextFrame();
  PhotonNetworkManager::ConnectToBestRegion(true);
  co_await Seconds(3);
}

// ---- The buildings ----

void ThemeHousesBuilder::Awake() { DebugSync::OnSync.Add(this, &ThemeHousesBuilder::SpawnBuildings); }  // new data

void ThemeHousesBuilder::SpawnBuildings() {
  if (!buildingSpawnPoint) return Log::Error("ThemeHousesBuilder has no place for its buildings");
  // Runs again on every sync, so the old copies go first or each building would stand there twice.
  buildingSpawnPoint->DestroyChildren();
  for (BuildingData* building : GM::levelDesignData()->buildingList) {
    if (building && ShowsBuilding(*building)) SpawnBuilding(building->buildingprefab, *building);
  }
  if (!BuildingSN) return;
  if (nextButton) BuildingSN->nextButtons.push_back(nextButton);
  if (prevButton) BuildingSN->previousButtons.push_back(prevButton);
  // Mapped last, once the buildings are spawned and the two buttons are in the scroller's lists.
  BuildingSN->MapButtons();
}

void ThemeHousesBuilder::SpawnBuilding(const Template& which, BuildingData& data) {
  Object* copy = Instantiate(which, buildingSpawnPoint);
  if (!copy) return;
  copy->name = data.objName();
  // The prefab has to carry a ThemeBuilding to get its data; without one the copy is only named.
  if (auto* building = copy->GetComponent<ThemeBuilding>()) building->Init(&data, levelSelectPage);
}

void ThemeBuilding::Awake() {
  // Every building reads its own lock again, whichever theme was unlocked, so the event's theme is
  // ignored.
  PurchaseThemeScript::OnThemeUnlocked.Add(this, [this](ThemeData&) { UpdateLockedUI(); });
}

void ThemeBuilding::Init(BuildingData* data, LevelSelectPage* page) {
  thisThemeData = data;
  _levelSelectPage = page;
  if (!data) return Log::Error("Theme data missing !");
  if (themeName) themeName->text = data->objName();
  if (buildingImage) buildingImage->sprite = data->icon;
  UpdateLockedUI();
}

void ThemeBuilding::UpdateLockedUI() {
  if (!thisThemeData || thisThemeData->themedatas.empty()) return;  // not given its building yet
  // The first theme decides the lock of the whole building.
  SetActiveIfPresent(locked, thisThemeData->themedatas[0]->locked);
}

void ThemeBuilding::OnLockedClick() {
  if (_levelSelectPage) _levelSelectPage->SelectTheme();
}

// ---- The level pages ----

void ThemeLevelSelectBuilder::Init() {
  if (!levelSpawnPoint) return Log::Error("ThemeLevelSelectBuilder has no place for its pages");
  levelSpawnPoint->DestroyChildren();
  // Cleared together with the pages, because the holders sit on the objects just destroyed.
  holders.clear();
  const auto& cuisines = GM::levelDesignData()->cuisinesList;
  for (int i = FirstCuisine(); i < Count(cuisines); ++i) {
    CuisineData* cuisine = cuisines[i];
    if (!cuisine || cuisine->themeDatas.empty()) continue;
    const ThemeData& first = *cuisine->themeDatas[0];
    Log::Info("Cusine: " + first.objName() + " is ACTIVE");
    // A cuisine gets a page only when its first theme is active, whatever its other themes say.
    if (first.active) SpawnCuisine(*cuisine);
  }
  if (LevelSN) LevelSN->MapButtons();
  // Set last, so that GetLevelSlotAtIndex gives null until the pages have been built.
  _init = true;
}

void ThemeLevelSelectBuilder::SpawnCuisine(CuisineData& cuisine) {
  Object* copy = Instantiate(cuisinePage, levelSpawnPoint);
  if (!copy) return;
  auto* holder = copy->GetComponent<LevelSlotHolder>();
  if (!holder) return Log::Error("A cuisine page without its holder");
  holder->Init(&cuisine, uiPage);
  copy->name = "Level-" + cuisine.objName();
  if (LevelSN) {
    // Each page brings its own arrows. They are collected here, before Init maps the scroller's
    // buttons once for all pages.
    if (holder->nextButtons) LevelSN->nextButtons.push_back(holder->nextButtons);
    if (holder->prevButtons) LevelSN->previousButtons.push_back(holder->prevButtons);
  }
  holders.push_back(holder);
}

LevelSlot* ThemeLevelSelectBuilder::GetLevelSlotAtIndex(int index) const {
  if (index < 0 || !_init || !levelSpawnPoint || index >= Count(holders)) return nullptr;
  const Object* first = levelSpawnPoint->GetChild(0);
  const auto* holder = first ? first->GetComponent<LevelSlotHolder>() : nullptr;
  if (!holder || index >= Count(holder->levelSlots)) return nullptr;
  return holder->levelSlots[index];
}

// Finds the page by the theme's cuisine, then uses the theme's place in that cuisine as the
// difficulty: the third theme selects 2. A theme that is not in the list gives -1 and falls back
// to 0. Without a page for the cuisine nothing happens.
void ThemeLevelSelectBuilder::OpenTheme(ThemeData& theme) {
  LevelSlotHolder* target = nullptr;
  for (LevelSlotHolder* holder : holders) {
    if (holder && holder->cuisineData() == theme.cuisineData) target = holder;
  }
  if (!target || !target->cuisineData()) return;
  const int position = IndexOf(target->cuisineData()->themeDatas, &theme);
  target->SelectDifficulty(position < 0 ? 0 : position);
}

// ---- Discovered menus ----

void ThemeDiscovered::Awake() { LevelData::OnAllMenusInThemeCompleted.Add(this, &ThemeDiscovered::MenusCompleted); }

ThemeData* ThemeDiscovered::FindDiscoveredMenu(const ThemeData& completed) {
  const auto& themes = GM::levelDesignData()->themesList;
  ThemeData* found = nullptr;
  // Stops one short of the end, because each step also reads the entry after i. A list of one
  // theme gives no step and null.
  for (int i = 0; i + 1 < Count(themes); ++i) {
    if (!themes[i] || FirstLevelID(*themes[i]) != FirstLevelID(completed)) continue;
    ThemeData* next = themes[i + 1];
    if (next && next->uniqueID == completed.uniqueID) found = next;
  }
  return found;
}

void ThemeDiscovered::MenusCompleted(ThemeData& completed) {
  if (ThemeData* menu = FindDiscoveredMenu(completed)) OnMenuDiscovered(*menu);
}

void ThemeDiscovered::OpenDiscoveredMenu(ThemeData& menu) {
  // An inactive menu is not presented, and its page stays closed.
  if (!menu.active) return;
  if (discoveredThemeImage) discoveredThemeImage->sprite = menu.themeImage;
  if (discoveredThemeDescription) discoveredThemeDescription->text = menu.locDesc();
  if (discoveredMenuHeader) discoveredMenuHeader->text = menu.objName();
  if (auto* page = GetComponent<UI_PageBase>()) page->OpenPage();
}

void EventSelectButton::Click() {
  if (!roomLobby || !roomLobby->buildingScrollSnap) return;
  // The page number comes from the length of buildingList: seven buildings give 5.
  roomLobby->buildingScrollSnap->ChangePage(Count(GM::levelDesignData()->buildingList) - 2);
}

}  // namespace potluck
