#pragma once

#include "engine/core/core.h"
#include "foundation/common/del.h"
#include "foundation/common/objects.h"

namespace potluck {

class Challenges;
class Shop;
class UI_PageBase;
class UpgradeCenter;

// The first page of the menus, which is on its object. It prepares the screens behind it and opens them.
class Home : public Component {
 public:
  static inline Del::NoArg OnHomeInit;
  static inline Del::NoArg OnBackHome;

  // Set by the scene.
  Ref<UI_PageBase> mailBoxPage, toolUpgradePage, tasksPage, marketBoardPage, shopPage, cosmeticPage, settingsPage;
  Ref<UpgradeCenter> upgradeCenter;
  Ref<Challenges> challenges;
  Ref<Shop> shop;

  bool dataLoaded = false;  // the screens behind it are prepared

  // The name is the one under which analytics files a purchase made there.
  void OpenMailBoxPage();
  void OpenToolUpgradePage() { Visit(toolUpgradePage, "upgrade"); }
  void OpenTasksPage() { Visit(tasksPage, "task"); }
  void OpenMarketBoardPage() { Visit(marketBoardPage, "market"); }
  void OpenSettingsPage() { Visit(settingsPage, "setting"); }
  void OpenShopPage() { Visit(shopPage, "shop"); }
  void OpenCosmeticPage() { Visit(cosmeticPage, "cosmetic"); }

  void StartTutorial();
  void ImpressionAdCat();
  void HomePageOpen() { OnBackHome(); }
  void UnloadUnusedResources() { StartRoutine(Unload()); }

  void UpdateChallenges();
  void UpdateHomeNotifications();

 private:
  void Awake() override;
  void Start() override;

  static void Visit(UI_PageBase* page, const char* transactionPage);
  Routine Unload();
};

// Keeps objects out of sight until the player is back from a first solo match.
class FTUE_Helper : public Component {
 public:
  ObjectList _objectsToDisableUntilFTUECompleted;

 private:
  void Start() override;
  void Refresh();
};

// An entry of the home screen, whose badge starts hidden.
class HomeMenuButtons : public Component {
 public:
  Ref<Object> notificationIcon;

 private:
  void Awake() override { SetAllActive({notificationIcon}, false); }
};

}  // namespace potluck
