// The backend's copy of the save: which keys it has, how it is merged, and how it is uploaded.
#include "economy/cosmetics/cosmetic_db.h"
#include "economy/currencies/experience.h"
#include "economy/rewards/owed_rewards.h"
#include "economy/shop/shop_db.h"
#include "foundation/data/data_base.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/manager/room_keys.h"
#include "online/backend/client.h"
#include "online/backend/functions.h"
#include "screens/notices/patch_update_page.h"
#include "services/login/play_fab_auth_service.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "services/save/theme_level_progression.h"

namespace potluck {
namespace {

using backend::UserDataResult;

constexpr char kLookKey[] = "CurrentCosmeticLook";
constexpr char kToolSkinsKey[] = "CurrentToolSkins";
constexpr char kThemesKey[] = "ThemeProgression";
constexpr char kBundlesKey[] = "Bundles";
constexpr char kCoinsKey[] = "Coins";
constexpr char kCuisinesKey[] = "CuisineProgression";
constexpr char kMarketKey[] = "Market";
constexpr char kMarketRefreshKey[] = "MarketRefreshTime";
constexpr char kPlayerKey[] = "Player";
constexpr char kShopKey[] = "ShopInfo";
constexpr const char* kOwedKey = PlayFabData::kOwedRewardsKey;

struct PlayFabCosmeticStruct {
  std::string hairID, skinID, bodyID, faceID;
  FIELDS(hairID, skinID, bodyID, faceID)
};

struct PlayFabProgressionStruct {
  std::vector<ThemeSaveData> progression;
  FIELDS(progression)
};

// What the results have counted and the game has not paid yet. Kept with the account too, by the upload that counts it,
// so that a phone that loses its files is paid at the next start; the payment empties it in the same way.
struct PlayFabOwedRewards {
  std::vector<LocalSaveLoad::OwedReward> owed;
  FIELDS(owed)
};

struct PlayFabToolSkin {
  std::vector<LocalSaveLoad::ToolSkinInfo> skins;
  FIELDS(skins)
};

LocalSaveLoad::LocalSaveData& Save() { return *LocalSaveLoad::data; }

std::string TextOf(const UserDataResult& result, const char* key) {
  const std::string* text = result.Find(key);
  return text ? *text : "";
}

template <class Record>
std::optional<Record> Read(const UserDataResult& result, const char* key) {
  return FromJsonText<Record>(TextOf(result, key));
}

// The downloaded record wins whole. Without a readable one, the local record stays.
template <class Record>
bool Replace(Record& local, const UserDataResult& result, const char* key) {
  std::optional<Record> downloaded = Read<Record>(result, key);
  if (downloaded) local = std::move(*downloaded);
  return downloaded.has_value();
}

void MergeOutfit(const UserDataResult& result) {
  const auto [hair, skin, body, face] = Read<PlayFabCosmeticStruct>(result, kLookKey).value_or(PlayFabCosmeticStruct());
  const CosmeticDB& catalogue = *DataBase::instance->cosmeticsDB;
  AvatarCosmeticSet& outfit = Save().currentOutLook;
  if (!hair.empty()) outfit.hairVar = catalogue.returnHairVar(hair);
  if (!skin.empty()) outfit.skinVar = catalogue.returnSkinVar(hair, skin);
  if (!body.empty()) outfit.bodyVar = catalogue.returnBodyVar(body);
  if (!body.empty() && !skin.empty()) outfit.bodySkinVar = catalogue.returnBodySkinVar(body, skin);
  if (!face.empty()) outfit.faceVar = catalogue.returnFaceVar(face);
}

void MergeProgression(const UserDataResult& result) {
  if (const std::string* cuisines = result.Find(kCuisinesKey); cuisines && cuisines->empty())
    Save().cuisineProgression.clear();
  Replace(Save().cuisineProgression, result, kCuisinesKey);
  if (auto themes = Read<PlayFabProgressionStruct>(result, kThemesKey))
    Save().themeProgression = std::move(themes->progression);
}

constexpr char kDatePattern[] = "MM/dd/yyyy HH:mm:ss";

DateTime ReadMarketRefreshTime(const UserDataResult& result) {
  const std::string* text = result.Find(kMarketRefreshKey);
  if (!text) Log::Info("Market refresh time error, use datetime.now");  // a new player has none yet
  if (!text || text->size() != std::string_view(kDatePattern).size()) return PlayFabData::serverTime;
  const std::string sortable =
      Format("{}-{}-{}{}", text->substr(6, 4), text->substr(0, 2), text->substr(3, 2), text->substr(10));
  return DateTime::Parse(sortable).value_or(PlayFabData::serverTime);
}

void MergeShop(const UserDataResult& result) {
  LocalSaveLoad::ShopInfo& shop = Save().shopInfo;
  if (!Replace(shop, result, kShopKey)) return;
  if (DataBase::instance->shopDB->OfferIsInPool(shop.activeSpecialOffer.bundleId)) {
    shop.currentSpecialOffer = std::exchange(shop.activeSpecialOffer.bundleId, "");
  }
}

// Whether the backend's copy of the player took the place of the file's.
bool MergePlayer(const UserDataResult& result) {
  LocalSaveLoad::Player& player = Save().player;
  if (!Replace(player, result, kPlayerKey)) return false;
  if (DataBase::GetAppVersionFloat() > player.version) {
    PatchUpdatePage::show = true;
    player.version = DataBase::GetAppVersionFloat();
  }
  return true;
}

std::string IdOf(const Purchasable* part) { return part ? part->itemID : ""; }

}  // namespace

// ---- Merging ----

void PlayFabData::CheckUserDataValues(const UserDataResult& result) {
  DebugLog("player is not null, continue data checking...");
  CheckUserWasInGame(result);
  MergeOutfit(result);
  MergeProgression(result);
  Save().currentToolSkins = Read<PlayFabToolSkin>(result, kToolSkinsKey).value_or(PlayFabToolSkin()).skins;
  marketRefreshTime = ReadMarketRefreshTime(result);
  fbLinked = TextOf(result, backend::kSocialLinkedKey) == "1";
  Log::Info("Load fb linked =============== {}", *fbLinked);
  if (const std::optional<int> coins = ParseInt(TextOf(result, kCoinsKey)))
    Save().softCurrency.coins = static_cast<float>(*coins);
  Replace(Save().market, result, kMarketKey);
  MergeShop(result);
  Replace(Save().bundles, result, kBundlesKey);
  const bool playerReplaced = MergePlayer(result);
  // The backend's list wins as the other keys do: it is the file's, or newer. Paid below, once.
  if (auto owed = Read<PlayFabOwedRewards>(result, kOwedKey)) Save().owedRewards = std::move(owed->owed);
  OwedRewards::LayOverMerged(OwedChangesWaiting());  // what an upload refused, or never made, took away from it

  // The merged record, each key from the backend or the file, is checked whole before the game takes anything from it.
  Save().ValidateAgainstTables();
  LocalSaveLoad::UpdateCoinAmount();
  DataBase::instance->exp->SetExp();
  DataBase::instance->themeLevelProgression->LoadThemeProgression();
  if (playerReplaced) LocalSaveLoad::LoadTasksAndTools();
  DataBase::instance->themeLevelProgression->ForceUnlockThemes();

  gotUserData = true;
  mergedFor_ = PlayFabAuthService::PlayFabId;
  LocalSaveLoad::MergeFinished();
  TakeBackOverMerged();
  OwedRewards::Pay();  // those of a match that ended in a kill, a quit or a lost link
  SendOutbox();        // a purchase's spend waits for the merge
}

void PlayFabData::CheckUserWasInGame(const UserDataResult& result) const {
  DebugLog("Checking user was in game......");
  if (Replace(*wasInGameInfo, result, backend::kWasInGameKey))
    DebugLog(Format("User Was in game = {}", wasInGameInfo->inRoom));
}

void PlayFabData::ValidateData() {
  Json obsolete = Json::Object();
  const auto drop = [&](const char* key) {
    if (playFabStateCache->userDataResult.Find(key)) obsolete.Set(key, Json());
  };
  drop("TutorialComplete");
  drop("MatchesPlayed");
  if (obsolete.size() == 0) return;
  drop("RecentRestaurants");  // not worth a request of its own
  UpdateUserData(std::move(obsolete));
}

// ---- Uploading ----

void PlayFabData::SaveUserData(bool saveCosmetic, bool saveToolSkin, Callback<> callback) {
  // A login has come in between: the record is not yet, or no longer, that of the signed-in account.
  if (LocalSaveLoad::isAwaitingMerge() || mergedFor_ != *PlayFabAuthService::PlayFabId) return;
  Log::Info("Pending save data");
  UpdateUserData(BuildUpload(saveCosmetic, saveToolSkin), std::move(callback));
}

Json PlayFabData::BuildUpload(bool saveCosmetic, bool saveToolSkin) const {
  const LocalSaveLoad::LocalSaveData& save = Save();
  const AvatarCosmeticSet& outfit = save.currentOutLook;
  const PlayFabCosmeticStruct look{IdOf(outfit.hairVar), IdOf(outfit.skinVar), IdOf(outfit.bodyVar),
                                   IdOf(outfit.faceVar)};
  const bool levelsAreLent = GM::instance && GM::instance->temporaryUnlockAllLevels;

  Json upload = Json::Object();
  if (saveCosmetic) upload.Set(kLookKey, ToJsonText(look));
  if (saveToolSkin) upload.Set(kToolSkinsKey, ToJsonText(PlayFabToolSkin{save.currentToolSkins}));
  if (!levelsAreLent) upload.Set(kThemesKey, ToJsonText(PlayFabProgressionStruct{save.themeProgression}));
  upload.Set(kBundlesKey, ToJsonText(save.bundles));
  upload.Set(kCoinsKey, save.softCurrency.ToString());
  upload.Set(kCuisinesKey, ToJsonText(save.cuisineProgression));
  upload.Set(kMarketKey, ToJsonText(save.market));
  upload.Set(kMarketRefreshKey, marketRefreshTime.ToString(kDatePattern));
  upload.Set(kPlayerKey, ToJsonText(save.player));
  upload.Set(kShopKey, ToJsonText(save.shopInfo));
  upload.Set(kOwedKey, ToJsonText(PlayFabOwedRewards{save.owedRewards}));
  return upload;
}

void PlayFabData::UpdateUserData(std::string_view key, Json value, Callback<> callback) {
  UpdateUserData(Json::Object({{std::string(key), std::move(value)}}), std::move(callback));
}

void PlayFabData::UpdateUserData(Json data, Callback<> callback) {
  if (!instance) return Log::Info("No backend data, do not call Update User Data");
  const auto onStored = [data, callback](const Json&) {
    OnUserDataUpdated(data);
    callback();
  };
  instance->Queue(backend::UpdateUserData::kName, ToJson(backend::UpdateUserData{std::move(data)}), onStored);
}

void PlayFabData::AllUserDataReceived(const backend::UserDataResult& result) {
  for (const auto& [key, entry] : result.data) OverwriteCloudSave(key);
}

// ---- Single values ----

void PlayFabData::UpdatePlayerName(std::string name) {
  Queue(backend::SetDisplayName{name});
  DebugLog("Change player name: " + name);
  Save().player.playerName = std::move(name);
  LocalSaveLoad::TrySave();
}

void PlayFabData::MultiplayerJoinRoomBase_OnRoomSearchSucceeded() {
  UpdateRecentRestaurants(PhotonNetworkManager::GetPropertyString(RoomKeys::kHostUser, ""),
                          PhotonNetworkManager::GetPropertyString(RoomKeys::kHostName, ""));
}

void PlayFabData::UpdateRecentRestaurants(std::string recentUser, std::string displayName) {
  Save().player.recentRooms = {{.RoomName = std::move(displayName), .UserId = std::move(recentUser)}};
  LocalSaveLoad::TrySave();
}

void PlayFabData::PlayerWasInGame(std::string playFabId, bool leftGame, Callback<> callback) {
  const std::string room = PhotonNetworkManager::instance ? PhotonNetworkManager::instance->RoomName() : "";
  Execute(backend::SetPlayerWasInGame{std::move(playFabId), room, leftGame}, [callback] { callback(); });
}

}  // namespace potluck
