#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "online/backend/answers.h"
#include "online/backend/wire.h"
#include "services/title_data/local_title_data.h"

namespace potluck {

class ChallengeDB;
class ConsumablesDB;
class CosmeticDB;
class LevelDesignData;
class MissionsDB;
class ShopDB;

// After each login: turns an outdated app away, and writes the economy tables into the data model.
// It goes with the start-up scene, so that a reload begins with nothing received.
class PlayFabTitleConsumer : public Component {
 public:
  static constexpr char fileName[] = "LocalTitleData";  // a copy of the tables, written when the promotions change

  static inline PerDevice<LocalTitleData> localTitleData;
  static inline PerDevice<std::string> thisPlayerAbTestId{"Not receive yet"};
  static inline StaticEvent<> OnAllTitleDataApplied;
  static inline StaticEvent<const backend::Error&> PlayFabTitleError;

  // Set by the scene.
  bool debugMode = true;
  std::string googlePlayID;  // this app's id in the phone's store

  // The names of the title data. The first three are read from the backend; the others name the built-in texts,
  // which stand in `DataBase.jsonFiles` in the order of `GetAllTitleData`.
  // NOLINTBEGIN(bugprone-reserved-identifier): the published names of these fields
  std::string _Game_Modes_Key = "GameModes";
  std::string _Shop_Key = "Shop";
  std::string Promotion_Refresh_Key = backend::kPromotionRefreshIdKey;
  std::string Last_Promotion_Refresh_Key = backend::kLastPromotionRefreshKey;
  std::string _Kitchen_Cosmetics_Key = "KitchenCosmetics";
  std::string _Missions_Key = "Missions";
  std::string _Tool_Upgrades_Key = "ToolUpgrades";
  std::string _Exp_Levels_Key = "ExpLevels";
  std::string _Tasks_Key = "Tasks";
  std::string _Market_Board_Key = "MarketBoard";
  std::string _Avatar_Cosmetics_Key = "AvatarCosmetics";
  std::string _Daily_Cat_Key = "DailyCat";
  std::string _Ad_Cat_Key = "AdCat";
  std::string NPC_Names_Key = "NpcNames";
  // NOLINTEND(bugprone-reserved-identifier)
  std::string Starter_Names_Key = "StarterNames";
  std::string Restaurant_Key = "RestaurantNames";
  std::string App_Version_Key = backend::kAppVersionKey;
  std::string Login_Reward_Key = "LoginRewards";

  const std::string& Game_Modes_Key() const { return _Game_Modes_Key; }
  const std::string& Shop_Key() const { return _Shop_Key; }
  const std::string& Kitchen_Cosmetics_Key() const { return _Kitchen_Cosmetics_Key; }
  const std::string& Missions_Key() const { return _Missions_Key; }
  const std::string& Tool_Upgrades_Key() const { return _Tool_Upgrades_Key; }
  const std::string& Exp_Levels_Key() const { return _Exp_Levels_Key; }
  const std::string& Tasks_Key() const { return _Tasks_Key; }
  const std::string& Market_Board_Key() const { return _Market_Board_Key; }
  const std::string& Avatar_Cosmetics_Key() const { return _Avatar_Cosmetics_Key; }
  const std::string& Daily_Cat_Key() const { return _Daily_Cat_Key; }
  const std::string& Ad_Cat_Key() const { return _Ad_Cat_Key; }

  LevelDesignData* designData = nullptr;
  ShopDB* shopDB = nullptr;
  MissionsDB* missionsDB = nullptr;
  ChallengeDB* challengeDB = nullptr;
  ConsumablesDB* consumablesDB = nullptr;
  CosmeticDB* cosmeticDB = nullptr;

  float GetReceivedProgress() const;  // from 0 to 1
  bool allTitleDataRecieved() const { return GetReceivedProgress() >= 1; }
  bool MissionDataReceived() const { return gameModesReceived && missionsReceived; }

  // Applies the texts of `localTitleData`. It stops at a table that lacks something, and logs what.
  void ApplyAllTitleData();

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void DebugLog(std::string_view message) const;

  void PlayFabAuthService_OnLoginSuccess();
  void GetThisPlayerSegmentIds();
  void ThisPlayerSegmentIdsRecieved(const backend::FunctionResult& result) const;
  void CheckAppVersion();
  void AppVersionReceived(const backend::TitleDataResult& result);
  void ShowUpdateAlert();
  void GoToStorePage();
  void ClearTitleDataInfo();
  void GetAllTitleData();
  void LoadLocalJson(const std::vector<std::string>& keys);
  void DataReceived(const backend::TitleDataResult& result);
  void GetPromotionRefreshId();
  void PromotionRefreshIdReceived(const backend::TitleDataResult& result);
  static void GetTitleDataKeyValue(std::vector<std::string> keys, Callback<const backend::TitleDataResult&> received);
  static void PlayFabError(const backend::Error& error);

  // Each is false after a data error.
  bool ApplyGameModesJSON();
  bool ApplyMissionsJSON();
  bool ApplyToolUpgradesJSON();
  bool ApplyExpLevelsJSON();
  bool ApplyTasksJSON();
  bool ApplyShopJSON();
  bool ApplyMarketBoardJSON();
  bool ApplyAvatarCosmeticsJSON();
  bool ApplyDailyCatJSON();
  bool ApplyAdCatJSON();
  bool ApplyKitchenCosmeticsJSON();
  bool ApplyLoginRewardJSON();

  bool gameModesReceived = false, shopReceived = false, missionsReceived = false, toolUpgradesRecieved = false;
  bool expLevelsRecieved = false, tasksRecieved = false, marketBoardRecieved = false, avatarCosmeticsRecieved = false;
  bool dailyCatReceived = false, adCatReceived = false;
  bool appVersionRecived = false;
  bool needUpdate = true;
  bool alertIsOpen_ = false;
};

}  // namespace potluck
