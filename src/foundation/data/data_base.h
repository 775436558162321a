#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "engine/data/asset.h"

namespace potluck {

class AdCatDB;
class ChallengeDB;
class ConsumablesDB;
class CosmeticDB;
class DailyCatDB;
class Experience;
class HardCurrency;
class LevelData;
class LevelDesignData;
class LoginRewardDB;
class MissionsDB;
class ShopDB;
class SoftCurrency;
class TextChatData;
class ThemeLevelProgression;

class GameSetting : public Asset {
 public:
  bool enableCheats = true;
  bool disableVibrationsByDefault = false;
  // A test account that a development build offers on its login page. Set on a developer's machine only.
  std::string quickLoginEmail, quickLoginPassword;
  FIELDS(enableCheats, disableVibrationsByDefault, quickLoginEmail, quickLoginPassword)
};

// A text file that ships with the game, by its path under Assets/.
struct TextAsset {
  std::string path;

  std::string text() const;  // logs an error and is empty when there is no such file
};

Json EncodeJson(const TextAsset& file);
bool DecodeJson(const Json& json, TextAsset& file);

// What a designer puts into the registry.
struct DataBaseContents {
  struct Avatar {
    int soundClipCode = 0;  // its voice
    FIELDS(soundClipCode)
  };
  struct PlayerColor {
    int ID = 0;
    Color emojiColor;
    Color ScarfBaseColor;
    FIELDS(ID, emojiColor, ScarfBaseColor)
  };
  struct LabelledClip {
    std::string Descripion;
    AudioClip SoundClip;
    FIELDS(Descripion, SoundClip)
  };
  using SFX_character = LabelledClip;
  using SFX_other = LabelledClip;

  LevelDesignData* levelDesignData = nullptr;
  Template baseEmojiPrefab_NewAvatar;
  std::vector<Avatar> avatars;            // by player id
  std::vector<PlayerColor> playerColors;  // by player id
  std::vector<SFX_character> sfx_ch;
  std::vector<SFX_other> sfx_oth;
  MissionsDB* missionsDB = nullptr;
  CosmeticDB* cosmeticsDB = nullptr;
  ConsumablesDB* consumablesDB = nullptr;
  ChallengeDB* challengeDB = nullptr;
  ShopDB* shopDB = nullptr;
  GameSetting* gameSetting = nullptr;
  SoftCurrency* coins = nullptr;
  HardCurrency* gems = nullptr;
  Experience* exp = nullptr;
  DailyCatDB* dailyCat = nullptr;
  AdCatDB* adCat = nullptr;
  std::vector<TextAsset> jsonFiles;  // the economy tables and name lists, in the order of the title-data keys
  LoginRewardDB* loginRewardDB = nullptr;
  FIELDS(levelDesignData, baseEmojiPrefab_NewAvatar, avatars, playerColors, sfx_ch, sfx_oth, missionsDB, cosmeticsDB,
         consumablesDB, challengeDB, shopDB, gameSetting, coins, gems, exp, dailyCat, adCat, jsonFiles, loginRewardDB)
};

// The one registry through which everything reaches the design data, the catalogues and the currencies. It survives
// scene loads, and applies the device settings when it wakes. A second copy stays inert.
class DataBase : public Component, public DataBaseContents {
 public:
  static inline Instance<DataBase> instance;

  // Set by the scene.
  Ref<ThemeLevelProgression> themeLevelProgression;
  void LoadContents(std::string_view assetPath = "DataBase");

  std::vector<TextChatData*> textChats;

  static bool isDebugBuild();
  static bool isCheatsEnabled() { return isDebugBuild() || _enableCheats; }
  static float GetAppVersionFloat();                 // 1.2.3 gives 1.23
  static LevelData* FindLevel(std::string_view id);  // none until the economy tables have been applied
  static bool IsOneTimeUsed(std::string_view itemID) { return !itemID.starts_with("CB") && !itemID.starts_with("UC"); }

 private:
  void Awake() override;
  static void ApplyDeviceSettings();
  void CacheLevels() const;

  static inline PerDevice<bool> _enableCheats{true};
  static inline PerDevice<std::map<std::string, LevelData*, std::less<>>> levelList;
};

}  // namespace potluck
