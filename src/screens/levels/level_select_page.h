#pragma once

#include <vector>

#include "engine/core/core.h"
#include "foundation/common/del.h"

namespace potluck {

class BuildingData;
class Button;
class ConfirmLevel;
class CuisineData;
class Image;
class LevelData;
class LevelSlot;
class LevelSlotHolder;
class RoomLobbyPage;
class SnapScroller;
class Text;
class ThemeData;
class UIControllerCheckInvolk;
class UI_PageBase;

// The choice of a level inside the room: the buildings, the level pages of their cuisines, and the chosen level's
// confirmation. It follows the room's choice: closed, choosing, or showing the chosen level.
class LevelSelectPage : public Component {
 public:
  // Set by the scene.
  Ref<Object> _selectTheme;  // the buildings and their levels
  Ref<UIControllerCheckInvolk> _controllerCheckInvolk;
  Ref<UIControllerCheckInvolk> _overlayControllerCheckInvolk;  // behind the chosen level
  Ref<ConfirmLevel> _confirmLevel;
  Ref<UI_PageBase> _leaveKitchenPage;

  void Open();
  void Close();
  void Back();  // the back key: from the kitchen picker back to the room, from the chosen level out of it
  void SelectTheme();
  void SelectThemeGuest();

  // The room's choice.
  void HostReady();
  void HostSelectedLevel();
  void GuestSelectedLevel();
  void ReadyMe();
  void EditorReadyMe();

 private:
  void Awake() override;
  void OnHostSelectedLevel(LevelData& level);
  void Cancel();
  void BackFromMatch();
  void TutorialDone();
  Routine ReconnectToPhotonWithDelay(float delay);
};

// The row of buildings, one for each of the design data's.
class ThemeHousesBuilder : public Component {
 public:
  // Set by the scene.
  Ref<Object> buildingSpawnPoint;
  Ref<SnapScroller> BuildingSN;
  Ref<Button> nextButton, prevButton;
  Ref<LevelSelectPage> levelSelectPage;

  void SpawnBuildings();
  void SpawnBuilding(const Template& which, BuildingData& data);

 private:
  void Awake() override;
  void Start() override { SpawnBuildings(); }
};

// One building of the row, shut while its first menu is locked.
class ThemeBuilding : public Component {
 public:
  // Set by the scene.
  Ref<Text> themeName;
  Ref<Image> buildingImage;
  Ref<Object> locked;

  BuildingData* thisThemeData = nullptr;
  Ref<LevelSelectPage> _levelSelectPage;

  void Init(BuildingData* data, LevelSelectPage* page);
  void UpdateLockedUI();
  void OnLockedClick();

 private:
  void Awake() override;
  void OnEnable() override { UpdateLockedUI(); }
};

// The row of level pages, one for each cuisine on offer.
class ThemeLevelSelectBuilder : public Component {
 public:
  // Set by the scene.
  Ref<SnapScroller> LevelSN;
  Template cuisinePage;  // carries a LevelSlotHolder
  Ref<Object> levelSpawnPoint;
  Ref<UI_PageBase> uiPage;

  std::vector<Ref<LevelSlotHolder>> holders;  // in the order of the pages

  void Init();
  void SpawnCuisine(CuisineData& cuisine);
  bool Initialized() const { return _init; }

  // The slot at that place of the first page, for the onboarding's pointers; null when there is none.
  LevelSlot* GetLevelSlotAtIndex(int index) const;
  void OpenTheme(ThemeData& theme);

 private:
  void Start() override { Init(); }

  bool _init = false;
};

// Announces the next menu of a building once the last level of the one before is done.
class ThemeDiscovered : public Component {
 public:
  using WithTheme = StaticEvent<ThemeData&>;
  static inline WithTheme OnMenuDiscovered;

  // Set by the scene.
  Ref<Image> discoveredThemeImage;
  Ref<Text> discoveredMenuHeader, discoveredThemeDescription;

  void OpenDiscoveredMenu(ThemeData& discoveredMenu);

  // The next menu of the same building, or null.
  static ThemeData* FindDiscoveredMenu(const ThemeData& completed);

 private:
  void Awake() override;
  void MenusCompleted(ThemeData& completed);
};

// One star mark of a building's menus.
class ThemeStar : public Component {
 public:
  Ref<Object> activeStar;  // shown when earned
};

// Moves the lobby's building row to the event building.
class EventSelectButton : public Component {
 public:
  Ref<RoomLobbyPage> roomLobby;

  void Click();
};

}  // namespace potluck
