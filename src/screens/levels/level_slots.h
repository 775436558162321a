#pragma once

#include <vector>

#include "engine/core/core.h"
#include "foundation/common/del.h"
#include "foundation/common/objects.h"

namespace potluck {

class Button;
class CuisineData;
class DifficultyButton;
class Image;
class LevelData;
class LevelSlot;
class LevelSlotMission;
class LevelSlotLocked;
class LevelSlotUnlocked;
class PurchaseThemeScript;
class Text;
class ThemeData;
class UI_PageBase;

// One cuisine's page of the level select: a tab for each of its themes, and the levels of the chosen theme, or the
// theme's unlock panel while it is locked.
class LevelSlotHolder : public Component {
 public:
  static inline Del::NoArg OnOnlineModeExitAttempt;

  // Set by the scene.
  std::vector<Ref<LevelSlot>> levelSlots;                 // slot i shows level i of the theme
  std::vector<Ref<DifficultyButton>> _difficultyButtons;  // tab i stands for theme i of the cuisine
  ObjectList themeLevelNameObject;                        // i is shown while tab i is chosen
  std::vector<Ref<Text>> themeLevelNameText;
  Ref<PurchaseThemeScript> purchaseTheme;
  Ref<Button> nextButtons, prevButtons, _exitButton;

  CuisineData* cuisineData() const { return _cuisineData; }
  int difficultyIndex() const { return _difficultyIndex; }

  void Init(CuisineData* data, UI_PageBase* uiPage);
  void SelectDifficulty(int difficultyIndex);
  void UpdateUI();
  void UpdateDifficultyButtons();
  void UpdateLevelSlots();
  void OnExitButtonClick();

  // The rules of a tab.
  static bool IsTabOpen(const ThemeData& theme, int index);
  static bool HasTabNotification(const ThemeData& theme);

 private:
  void OnEnable() override;
  void Start() override;

  CuisineData* _cuisineData = nullptr;
  ThemeData* _currentTheme = nullptr;
  int _difficultyIndex = 0;
  Ref<UI_PageBase> _uiPage;
};

// A tab of a cuisine page, for one of its themes.
class DifficultyButton : public Component {
 public:
  // Set by the scene.
  Ref<Button> _button;
  Ref<Object> _on, _off, _notification;

  void InitButton(LevelSlotHolder* holder, int difficultyIndex);
  void SetActive(bool active);
  void SetNotificationActive(bool active);
  void OnClick();

 private:
  Ref<LevelSlotHolder> _holder;
  int _difficultyIndex = 0;
};

// A level's button. A tap unlocks the level, collects its finished mission, or chooses it for the room.
class LevelSlot : public Component {
 public:
  using WithLevel = StaticEvent<LevelData&>;
  static inline WithLevel OnLevelUnlockInvalid, OnLevelUnlocked, OnHostWillSelectLevel, OnHostSelectedLevel;

  // Set by the scene.
  bool debugMode = false;
  Ref<LevelSlotLocked> _levelSlotLocked;
  Ref<LevelSlotUnlocked> _levelSlotUnlocked;
  Ref<LevelSlotMission> _levelSlotMission;
  Ref<Button> _button, _missionButton;

  LevelData* level() const { return _thisLevel; }

  void UpdateInfo(LevelData* level);
  void ThisLevelPressed();
  void OnMissionButtonClicked();
  void SelectLevel();

 private:
  void Awake() override;
  void Start() override;
  void Redraw() { UpdateInfo(_thisLevel); }
  void LevelUnlocked(LevelData& level);
  void LevelUnlockInvalid(LevelData& level);

  LevelData* _thisLevel = nullptr;
};

// A level's look while it is shut: its lock, the hint that it opens now, or the first condition it lacks.
class LevelSlotLocked : public Component {
 public:
  // Set by the scene.
  Ref<Object> locked, lockedSymbol, unlockNow;
  Ref<Image> levelImage;
  Ref<Object> requirementStar, requirementLevel, requirementTool;
  Ref<Text> requirementStarText, requirementLevelText, requirementToolText;
  Ref<Image> requirementStarProgressFill;

  void UpdateInfo(LevelData* level);
};

// A level's look once open: its name, picture and best stars for the people in the room.
class LevelSlotUnlocked : public Component {
 public:
  // Set by the scene.
  Ref<Object> unlocked, newLevelRibbonText, levelStarsParent, notificationAlert;
  Ref<Image> levelImage;
  Ref<Text> levelNameText, themeNameText, levelDifficultyText, levelNumber;

  void UpdateInfo(LevelData* level);

 private:
  LevelData* _level = nullptr;
};

// Stars a level has shown: with n in the room, its best for n players. Nothing to say with nobody in the room.
struct LevelStars {
  bool known = false;  // there is somebody in the room
  int stars = 0;
  bool isNew = false;  // not completed, or no star yet
  static LevelStars Of(const LevelData& level, int lobbyPlayers);
};
// Shows the first `count` children of `parent`, and hides the others.
void ShowFirstChildren(Object* parent, int count);

// Tells a guest that the host chooses.
class HostWillSelectLevel : public Component {
 private:
  void Awake() override;
};

// Says that a level cannot be opened yet.
class LevelUnlockRequirments : public Component {
 private:
  void Awake() override;
};

}  // namespace potluck
