/*
 * Sets up the game's data registry when it wakes: cheats, language, display settings and chat
 * texts. Levels come separately, as CacheLevels rebuilds levelList each time title data has been
 * applied, and FindLevel reads only that list. A level is therefore not found before the list has
 * been filled.
 */
#include "foundation/data/data_base.h"

#include "economy/cosmetics/cosmetic_db.h"
#include "economy/currencies/experience.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/consumables_db.h"
#include "economy/missions/missions_db.h"
#include "economy/rewards/cat_rewards.h"
#include "economy/rewards/login_reward_db.h"
#include "economy/shop/shop_db.h"
#include "economy/tasks/challenge_db.h"
#include "engine/core/device.h"
#include "engine/core/version.h"
#include "engine/text/terms.h"
#include "engine/ui/log_console.h"
#include "foundation/data/level_data.h"
#include "foundation/data/level_design_data.h"
#include "kitchen/requests/text_chat_data.h"
#include "online/rooms/client.h"
#include "services/save/global_save.h"
#include "services/title_data/play_fab_title_consumer.h"

namespace potluck {
namespace {

// The registry's contents as a file.
class DataBaseAsset : public Asset, public DataBaseContents {};

}  // namespace

REGISTER_ASSET(DataBaseAsset);
REGISTER_ASSET(GameSetting);

std::string TextAsset::text() const {
  const std::optional<std::string> contents = App::Assets().Read(path);
  // A missing file is logged and then reads as empty text, so the result alone does not tell the
  // two apart.
  if (!contents) Log::Error("{}: no such file", path);
  return contents.value_or("");
}

// Only the path is stored in JSON; the contents are read from the assets at each call of text().
Json EncodeJson(const TextAsset& file) { return file.path; }
bool DecodeJson(const Json& json, TextAsset& file) { return DecodeJson(json, file.path); }

void DataBase::LoadContents(std::string_view assetPath) {
  // Assigns just the DataBaseContents part, and keeps the present contents when the asset is null.
  if (const auto* contents = LoadAsset<DataBaseAsset>(assetPath)) DataBaseContents::operator=(*contents);
}

void DataBase::Awake() {
  // A second registry stops here, before it subscribes, so title data is not cached twice.
  if (instance) return;
  PlayFabTitleConsumer::OnAllTitleDataApplied.Add(this, &DataBase::CacheLevels);
  instance = this;
  object().SurviveSceneLoads();

  _enableCheats = gameSetting && gameSetting->enableCheats;
  if (isCheatsEnabled()) StartLogConsole();
  ApplyDeviceSettings();
  rooms::Client::ForgetBestRegion();  // so that every start measures again
  textChats = LoadAllAssets<TextChatData>("TextChatData/TopSection");
}

void DataBase::ApplyDeviceSettings() {
  // The else branch and the calls after it use GlobalSave::data too, so it must be usable even
  // when Load returns false.
  if (GlobalSave::Load()) {
    Terms::SetLanguage(GlobalSave::data->language);
  } else {
    // The first start speaks the device's language, where the game has it.
    Terms::SetLanguage(Device::Current().host().info().language);
    // Saves the language that Terms settled on, which need not be the device's.
    GlobalSave::data->language = Terms::Language();
  }
  GlobalSave::data->CheckDefaultResolution();
  GlobalSave::data->SetToCurrentQualitySetting();
  // Saving comes last so that the file includes what the steps above changed.
  GlobalSave::Save();
}

bool DataBase::isDebugBuild() { return App::IsDevelopmentBuild(); }

float DataBase::GetAppVersionFloat() {
  std::vector<std::string> parts = Split(kAppVersion, '.');
  // Makes the three indexes below valid: a short version is padded with empty parts and a fourth
  // part is dropped. So "2.4.1" gives 2.41 and "2.4" gives 2.4.
  parts.resize(3);
  return ParseFloat(parts[0] + '.' + parts[1] + parts[2]).value_or(0);
}

void DataBase::CacheLevels() const {
  // Clearing comes before the check, so without design data the list ends up empty rather than
  // stale.
  levelList->clear();
  if (!levelDesignData) return;
  // When two levels share an id, try_emplace keeps the first.
  for (LevelData* level : levelDesignData->AllLevels()) levelList->try_emplace(level->uniqueID, level);
}

LevelData* DataBase::FindLevel(std::string_view id) {
  const auto found = levelList->find(id);
  return found == levelList->end() ? nullptr : found->second;
}

}  // namespace potluck
