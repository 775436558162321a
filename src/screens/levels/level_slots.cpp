/*
 * Runs one cuisine's level page, from the tabs down to what a tap on a level does. The holder
 * turns the chosen tab into a current theme and hands each slot a pointer to one of its levels, or
 * null; the slot passes that pointer on to its locked, unlocked and mission parts, which redraw
 * from it. Taps go the other way: the slot acts on the shared level data or raises a static event,
 * and the popups at the end open on two of those events. Nothing is drawn until
 * LevelSlotHolder::Init has supplied a cuisine, and later refreshes keep the chosen tab.
 */
#include "screens/levels/level_slots.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/cuisine_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/pages/ui_page_base.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "screens/levels/level_missions.h"
#include "screens/levels/theme_unlock.h"
#include "screens/results/reward_screen.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

int LobbyPlayerCount() {
  return PhotonNetworkManager::instance ? Count(PhotonNetworkManager::instance->LobbyPlayers()) : 0;
}

// A force-unlocked theme counts as open while its locked flag is still set, so test through here
// rather than reading locked alone.
bool IsOpen(const ThemeData& theme) { return !theme.locked || theme.forceUnlocked; }

// An empty id gives null, meaning no level is asked for. A caller that must tell this from a
// failed lookup tests the id itself, as IsTabOpen does.
LevelData* RequiredLevel(const LevelData& level) {
  const std::string& id = level.unlockCondition.levelID;
  return id.empty() ? nullptr : GM::levelDesignData()->GetLevelDataFromID(id);
}

void OpenOwnPage(const Component& popup) {
  if (auto* page = popup.GetComponent<UI_PageBase>()) page->OpenPage();
}

}  // namespace

// With three children and a count of 2, children 0 and 1 are shown and child 2 is hidden. A count
// of zero hides them all, and one above the number of children shows them all.
void ShowFirstChildren(Object* parent, int count) {
  if (!parent) return;
  // A copy: switching a child runs its handlers, which may change the list.
  const std::vector<Object*> children = parent->children();  // NOLINT(performance-unnecessary-copy-initialization)
  for (int k = 0; k < Count(children); ++k) children[k]->SetActive(k < count);
}

// The bounds are checked before the table is read because the count becomes an index: three
// players read highScores[2]. A completed level whose best for this count is 0 still reads as new,
// even if another count has stars.
LevelStars LevelStars::Of(const LevelData& level, int lobbyPlayers) {
  if (lobbyPlayers <= 0) return {};
  if (lobbyPlayers > LevelData::kPlayerCounts) {
    Log::Error("No best stars for {} players", lobbyPlayers);
    return {};
  }
  const int best = level.highScores[lobbyPlayers - 1];
  return {true, best, !level.completed || best == 0};
}

// ---- LevelSlotHolder ----

void LevelSlotHolder::Init(CuisineData* data, UI_PageBase* uiPage) {
  _cuisineData = data;
  _uiPage = uiPage;
  if (!data) return Log::Error("Cuisine data missing !");
  // This already redraws tabs and slots when the cuisine has a theme. For a cuisine without themes
  // it returns early, and the call below then puts the tabs in their off look.
  SelectDifficulty(0);
  UpdateDifficultyButtons();
}

void LevelSlotHolder::Start() {
  // InitButton registers a click handler, so it belongs here and not in UpdateUI, which runs on
  // every refresh.
  for (int i = 0; i < Count(_difficultyButtons); ++i) {
    if (_difficultyButtons[i]) _difficultyButtons[i]->InitButton(this, i);
  }
  if (_exitButton) _exitButton->onClick.Add(this, &LevelSlotHolder::OnExitButtonClick);
}

void LevelSlotHolder::OnEnable() {
  // The page can be enabled before Init, when there is nothing to draw. Later on this catches up
  // with changes made while it was hidden.
  if (_cuisineData) UpdateUI();
}

void LevelSlotHolder::UpdateUI() {
  UpdateLevelSlots();
  UpdateDifficultyButtons();
}

// An index outside the cuisine's themes leaves the current choice alone. Whether the tab is open
// is not asked: a locked theme can be chosen, and its unlock panel then takes the place of the
// levels.
void LevelSlotHolder::SelectDifficulty(int difficultyIndex) {
  if (!_cuisineData || difficultyIndex < 0 || difficultyIndex >= Count(_cuisineData->themeDatas)) return;
  _difficultyIndex = difficultyIndex;
  _currentTheme = _cuisineData->themeDatas[difficultyIndex];
  // Choosing the theme counts as having seen it. The flag must drop before the tabs are redrawn,
  // or HasTabNotification would keep the mark lit.
  _currentTheme->justDiscovered = false;
  UpdateDifficultyButtons();
  UpdateLevelSlots();
}

// This decides only the tab's on or off look; whether the levels show is up to IsOpen. From the
// second tab on, the level required by the theme's first level must be completed, or the theme
// force-unlocked. A required id that finds no level keeps the tab off in both cases.
bool LevelSlotHolder::IsTabOpen(const ThemeData& theme, int index) {
  if (index == 0 || theme.levelDatas.empty()) return true;
  const LevelData& first = theme.levelDatas[0];
  if (first.unlockCondition.levelID.empty()) return true;
  const LevelData* required = RequiredLevel(first);
  return required && (required->completed || theme.forceUnlocked);
}

bool LevelSlotHolder::HasTabNotification(const ThemeData& theme) {
  if (std::ranges::any_of(theme.levelDatas, &LevelData::CanForceUnlock) || theme.justDiscovered) return true;
  return theme.locked && !theme.levelDatas.empty() && theme.levelDatas[0].CanUnlockLevel();
}

void LevelSlotHolder::UpdateDifficultyButtons() {
  if (!_cuisineData) return;
  const auto& themes = _cuisineData->themeDatas;
  for (int i = 0; i < Count(_difficultyButtons); ++i) {
    DifficultyButton* tab = _difficultyButtons[i];
    if (!tab) continue;
    // Spare tabs go off and lose their mark: with three tabs and two themes, that is tab 2.
    if (i >= Count(themes) || !themes[i]) {
      tab->SetActive(false);
      tab->SetNotificationActive(false);
      continue;
    }
    tab->SetActive(IsTabOpen(*themes[i], i));
    tab->SetNotificationActive(HasTabNotification(*themes[i]));
  }
}

void LevelSlotHolder::UpdateLevelSlots() {
  if (!_currentTheme) return;
  const bool open = IsOpen(*_currentTheme);
  for (int i = 0; i < Count(levelSlots); ++i) {
    LevelSlot* slot = levelSlots[i];
    if (!slot) continue;
    slot->object().SetActive(open);
    // The slot keeps the address of an element of levelDatas, so that list must not be resized or
    // reordered while slots point into it. With five slots and three levels, slots 3 and 4 get
    // null and hide both looks.
    slot->UpdateInfo(i < Count(_currentTheme->levelDatas) ? &_currentTheme->levelDatas[i] : nullptr);
  }
  if (purchaseTheme) {
    // Init comes before SetActive because enabling the panel redraws it from whatever theme it
    // holds, which would otherwise be the previous one.
    if (!open) purchaseTheme->Init(this, _currentTheme);
    purchaseTheme->object().SetActive(!open);
  }
  for (Text* name : themeLevelNameText) {
    if (name) name->text = _currentTheme->objName();
  }
  for (int i = 0; i < Count(themeLevelNameObject); ++i)
    SetActiveIfPresent(themeLevelNameObject[i], i == _difficultyIndex);
}

// Offline, or once the room has a level, the page simply closes. Online without a chosen level it
// stays open and only the event is raised, leaving the response to its listeners.
void LevelSlotHolder::OnExitButtonClick() {
  const bool roomHasLevel = PhotonNetworkManager::instance && PhotonNetworkManager::instance->RoomLevelSelected();
  if (!PhotonNetworkManager::isOnline() || roomHasLevel) {
    if (_uiPage) _uiPage->ClosePage();
    return;
  }
  OnOnlineModeExitAttempt();
}

// ---- DifficultyButton ----

void DifficultyButton::InitButton(LevelSlotHolder* holder, int difficultyIndex) {
  _holder = holder;
  _difficultyIndex = difficultyIndex;
  if (_button) _button->onClick.Add(this, &DifficultyButton::OnClick);
}

// Only the two looks are swapped; the tab's own object is not switched off here.
void DifficultyButton::SetActive(bool active) {
  SetActiveIfPresent(_on, active);
  SetActiveIfPresent(_off, !active);
}

void DifficultyButton::SetNotificationActive(bool active) { SetActiveIfPresent(_notification, active); }

void DifficultyButton::OnClick() {
  if (_holder) _holder->SelectDifficulty(_difficultyIndex);
}

// ---- LevelSlot ----

void LevelSlot::Awake() {
  // These events are static, so each slot hears about every level and has to compare the address
  // with its own. Joins and departures redraw without that test, since the best stars depend on
  // how many are in the lobby.
  LevelData::OnLevelUnlocked.Add(this, &LevelSlot::LevelUnlocked);
  LevelData::OnLevelUnlockInvalid.Add(this, &LevelSlot::LevelUnlockInvalid);
  LevelData::OnLevelLockedAgain.Add(this, [this](LevelData& level) {
    if (&level == _thisLevel) Redraw();
  });
  PhotonCustomPlayer::OnPlayerJoined.Add(this, [this](PhotonCustomPlayer&, int, int) { Redraw(); });
  PhotonCustomPlayer::OnPlayerDisconnectedFromPhoton.Add(this, [this](PhotonCustomPlayer&, int, int) { Redraw(); });
  RewardScreen::OnScoresAssigned.Add(this, &LevelSlot::Redraw);
}

void LevelSlot::Start() {
  if (_button) _button->onClick.Add(this, &LevelSlot::ThisLevelPressed);
  if (_missionButton) _missionButton->onClick.Add(this, &LevelSlot::OnMissionButtonClicked);
}

void LevelSlot::UpdateInfo(LevelData* level) {
  _thisLevel = level;
  if (_levelSlotLocked) _levelSlotLocked->UpdateInfo(level);
  if (_levelSlotUnlocked) _levelSlotUnlocked->UpdateInfo(level);
  if (_levelSlotMission) _levelSlotMission->UpdateInfo(level);
}

// The cases exclude each other, so a tap that opens a level does not also choose it. The
// first-level lock is tested before the ordinary one, and a finished mission goes before choosing
// the level.
void LevelSlot::ThisLevelPressed() {
  if (!_thisLevel) return;
  LevelData& level = *_thisLevel;
  if (level.lockFirstLevel) {
    // The flag drops before the call, so a redraw during it no longer sees the first-level lock.
    level.lockFirstLevel = false;
    level.UnlockLockFirstLevel();
  } else if (level.CanForceUnlock()) {
    level.UnlockLevelFree();
  } else if (level.locked) {
    if (debugMode) Log::Info("Level is locked, trying to unlock ...");
    level.UnlockLevel(true);
  } else if (_levelSlotMission && level.missionData.active && level.missionData.mission &&
             level.missionData.IsMissionComplete()) {
    _levelSlotMission->ThisLevelMissionPressed();
  } else {
    SelectLevel();
  }
  Redraw();
}

void LevelSlot::OnMissionButtonClicked() {
  if (!_thisLevel || !_levelSlotMission || !_thisLevel->missionData.mission || !_thisLevel->missionData.active) return;
  _levelSlotMission->ThisLevelMissionPressed();
  Redraw();
}

void LevelSlot::SelectLevel() {
  if (!_thisLevel) return;
  LevelData& level = *_thisLevel;
  // A master in fake host mode is treated like a guest: the choice is not made, and the event
  // below opens the HostWillSelectLevel popup.
  if (PhotonNetworkManager::isSolo() || (PhotonNetworkManager::isMaster() && !PhotonNetworkManager::fakeHostMode())) {
    if (debugMode) Log::Info(Format("Choosing Level : {} with Theme : {}", level.uniqueID, level.themeData->uniqueID));
    OnHostSelectedLevel(level);
    return;
  }
  if (debugMode) Log::Info("Host will select the level");
  OnHostWillSelectLevel(level);
}

// Passes the data's event on as the slot's own, which UnlockedCourse listens to. That popup
// therefore appears only for a level some slot is holding.
void LevelSlot::LevelUnlocked(LevelData& level) {
  if (&level != _thisLevel) return;
  OnLevelUnlocked(level);
  Redraw();
  LocalSaveLoad::TrySave();
}

void LevelSlot::LevelUnlockInvalid(LevelData& level) {
  if (&level == _thisLevel) OnLevelUnlockInvalid(level);
}

// ---- The two looks ----

void LevelSlotLocked::UpdateInfo(LevelData* level) {
  // This is the exact opposite of the test in LevelSlotUnlocked, so a level shows one look at a
  // time. Change both together.
  if (!level || !level->themeData || (!level->locked && !level->lockFirstLevel))
    return SetActiveIfPresent(locked, false);
  if (levelImage) levelImage->sprite = level->levelIcon;
  SetActiveIfPresent(locked, true);
  // A condition left from before would read as one still to meet.
  for (Object* row : {requirementStar.get(), requirementLevel.get(), requirementTool.get()})
    SetActiveIfPresent(row, false);
  const bool opensNow = level->CanUnlockLevel() || level->lockFirstLevel;
  SetActiveIfPresent(lockedSymbol, !opensNow);
  SetActiveIfPresent(unlockNow, opensNow);
  if (opensNow) return;

  const UnlockCondition& condition = level->unlockCondition;
  // An unfinished required level hides the other conditions. Once it is done, stars and tool are
  // checked separately and both rows may show.
  if (const LevelData* required = RequiredLevel(*level); required && !required->completed) {
    SetActiveIfPresent(requirementLevel, true);
    if (requirementLevelText) requirementLevelText->SetParameter("level", required->locName());
    return;
  }
  if (condition.stars >= 0) {
    const ThemeData& theme = *level->themeData;
    const bool short_ = theme.starProgression < condition.stars;
    SetActiveIfPresent(requirementStar, short_);
    // Dividing only when short keeps a condition of 0 stars away from the division. The casts keep
    // the fraction: 6 of 10 stars fills 0.6, where whole numbers would give 0.
    if (short_) {
      if (requirementStarProgressFill)
        requirementStarProgressFill->fillAmount =
            static_cast<float>(theme.starProgression) / static_cast<float>(condition.stars);
      if (requirementStarText) {
        requirementStarText->SetParameter("progress", std::to_string(theme.starProgression));
        requirementStarText->SetParameter("stars", std::to_string(condition.stars));
        requirementStarText->SetParameter("level", theme.objName());
      }
    }
  }
  if (!condition.toolID.empty()) {
    const ToolData* tool = GM::levelDesignData()->GetToolDataFromID(condition.toolID);
    // A tool id that finds nothing leaves the row hidden instead of showing an unmet condition.
    const bool short_ = tool && tool->currentLevel().level < condition.toolLevel;
    SetActiveIfPresent(requirementTool, short_);
    if (short_ && requirementToolText) {
      requirementToolText->SetParameter("tool", tool->objName());
      requirementToolText->SetParameter("level", std::to_string(condition.toolLevel));
    }
  }
}

void LevelSlotUnlocked::UpdateInfo(LevelData* level) {
  if (!level || !level->themeData || level->locked || level->lockFirstLevel) {
    SetActiveIfPresent(unlocked, false);
    SetActiveIfPresent(notificationAlert, false);
    return;
  }
  _level = level;
  SetActiveIfPresent(unlocked, true);
  if (levelImage) levelImage->sprite = level->levelIcon;
  if (levelNameText) levelNameText->text = level->locName();
  if (themeNameText) themeNameText->text = level->themeData->objName();
  if (levelNumber) levelNumber->text = std::to_string(level->idInTheme);
  if (levelDifficultyText)
    levelDifficultyText->text = "<sprite=11>  - " + std::to_string(rooms::Client::Get().playerCount());

  const LevelStars stars = LevelStars::Of(*level, LobbyPlayerCount());
  // With no usable player count, the ribbon, the alert and the stars stay as they were last drawn.
  if (!stars.known) return;
  SetActiveIfPresent(newLevelRibbonText, stars.isNew);
  SetActiveIfPresent(notificationAlert, stars.isNew);
  ShowFirstChildren(levelStarsParent, stars.stars);
}

// ---- Popups ----

void HostWillSelectLevel::Awake() {
  LevelSlot::OnHostWillSelectLevel.Add(this, [this](LevelData&) { OpenOwnPage(*this); });
}

void LevelUnlockRequirments::Awake() {
  LevelSlot::OnLevelUnlockInvalid.Add(this, [this](LevelData&) { OpenOwnPage(*this); });
}

}  // namespace potluck
