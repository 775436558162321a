#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "foundation/common/del.h"
#include "foundation/data/item_type.h"

namespace potluck {

class CosmeticDB;
class ConsumableBooster;
class Dropdown;
class Experience;
class HardCurrency;
class InputField;
class SoftCurrency;
class UpgradeComponent;

// The testers' cheats: give currencies and items, unlock everything, short matches, fake rooms, starting over, and an
// exhibition mode that starts over by itself when nobody has touched the phone for a while. It is opened by ten quick
// taps on a hidden button, and exists only where cheats are enabled. One copy lives as long as the app.
class DebugPanel : public Component {
 public:
  static inline Instance<DebugPanel> instance;
  static inline Del::NoArg OnAllLevelsUnlocked;

  // What the panel has switched on, for the rest of the app's life. Applied again when the onboarding ends.
  static inline PerDevice<bool> editorMode, botMode, exhibitionMode, allLevelMode, allCosmeticMode;

  // Opening.
  void ButtonOpen();  // the hidden button: ten taps within a few seconds
  void ClosePanel();

  // Giving, from the chosen item and the typed amount.
  void GiveSoftCurrency();
  void GiveHardCurrency();
  void GiveUpgradeComponent();
  void GiveConsumableBooster();
  void GiveExp();

  // The match.
  void SetGameDuration();
  void FinishGameNow();
  void TapToFinishRecipeInstantly(bool on);
  void SetEditorMode(bool on);
  void SetBot(bool on);
  void SetExhibitionMode(bool on);
  void StartFakeRoom();
  void StartAsSpectator();

  // Progress.
  void SetUnlockAllLevels(bool on);
  void SetUnlockAllCosmetics(bool on);
  void UnlockAllLevels();
  void UnlockAllCosmetics();
  void CompleteAllMissions();
  void ResetAllMissionsCoolDown();
  void ResetProgress();
  void RestartGame();
  void DeleteSavedData();  // every file of the app

  // The device.
  void FingerVersionChange(int number);
  void UnloadUnusedAssets();

  // Set by the scene.
  bool use = true;
  float withinHowManySeconds = 5;  // unscaled
  int ClickHowManyTimesToOpen = 10;
  bool debugmode = false;
  Ref<Object> button, panel;
  CosmeticDB* cosmeticDB = nullptr;

  std::vector<ItemType> selectCurrencyList;
  Ref<Dropdown> selectCurrencyDropdown;
  std::vector<SoftCurrency*> softCurrencyList;
  std::vector<HardCurrency*> hardCurrencyList;
  std::vector<UpgradeComponent*> upgradeComponentList;
  std::vector<ConsumableBooster*> consumableBoosterList;
  std::vector<Experience*> expList;
  Ref<Dropdown> softCurrencyDropdown, hardCurrencyDropdown, upgradeComponentDropdown, consumableBoosterDropdown,
      expDropdown;
  Ref<InputField> softCurrencyAmountInput, hardCurrencyAmountInput, upgradeComponentAmountInput,
      consumableBoosterAmountInput, expAmountInput;
  Ref<Object> giveSoftCurrency, giveHardCurrency, giveUpgradeComponent, giveConsumableBooster, giveExp;
  Ref<InputField> gameDurationInput, exhiInput;

  // The two faces of each switch: the first while it is off, the second while it is on.
  Ref<Object> editorModeButtonOn, editorModeButtonOff, botButtonOn, botButtonOff;
  Ref<Object> tapToFinishRecipeButtonOn, tapToFinishRecipeButtonOff, unlockAllLevelsTurnOn, unlockAllLevelsTurnOff;
  Ref<Object> unlockAllCosmeticsTurnOn, unlockAllCosmeticsTurnOff, exhibitionModeOn, exhibitionModeOff;

  // The tap count of the opening gesture.
  int count = 0;
  float t = 5;  // seconds left in the window
  bool doingCountDown = false;

  // The exhibition mode's idle time.
  float exhiCount = 0;  // seconds left
  float exhiSetValue = 0;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  Routine CountDown();
  void ReapplyModes();
  void FillDropdowns();
  void ShowChosenGiveRow();
  void ShowFaces();
  void RunExhibition();
  void Note(std::string_view what, bool on) const;
};

}  // namespace potluck
