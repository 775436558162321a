#pragma once

#include <string>
#include <string_view>

#include "engine/core/core.h"
#include "services/save/save_records.h"

namespace potluck {

class BundleManager;
class ThemeLevelProgression;

// Owns the player's live save record. Change `data` in place, then call `TrySave` or `Save`.
// Every login loads the file anew; the backend's copy is then merged over it (see PlayFabData).
class LocalSaveLoad : public Component, public SaveRecords {
 public:
  static constexpr float SaveVersion = 1.2f;
  static constexpr char fileName[] = "LocalBackUp";
  static constexpr float autoSaveCooldown = 4;  // seconds

  // Always there, but blank until `localDataLoaded`. A load replaces its lists: keep no pointer into them.
  static inline PerDevice<LocalSaveData> data;
  static inline PerDevice<bool> localDataLoaded;
  static inline PerDevice<bool> isLoaded;            // by a login
  static inline StaticEvent<bool> OnSaveDataLoaded;  // true for a new user: there was no file
  static inline Instance<LocalSaveLoad> staticSaveLoad;

  // Set by the scene.
  Ref<BundleManager> bundleManager;
  Ref<ThemeLevelProgression> themeLevelProgression;

  // Saving.
  static void TrySave() { saveChanged = true; }  // within a few seconds
  // The file now, and the backend's copy into the outbox with it, so that the two never part: `onUploaded` comes once
  // the backend has acknowledged the copy.
  static void Save(Callback<> onUploaded = nullptr);
  static void SaveLocally();       // only the file
  static void SaveAtEndOfFrame();  // as `Save`, once, however often it is asked for in a frame
  // Only the file, at the frame's end, unless it has been written since: what is kept with the save without changing
  // the player's progress, such as a write put into the backend's outbox.
  static void KeepAtEndOfFrame();
  // Whether a write of the file has failed in this run (a full disk, a folder that cannot be written): the player is
  // told, so as not to play on believing that the game is kept.
  static bool SaveNotKept() { return saveNotKept; }

  // From a login until the backend's copy has been merged, the design data is blank and the record may be another
  // account's. Meanwhile `Save` writes only the file.
  static void AwaitMerge() { awaitingMerge = true; }
  static void MergeFinished() { awaitingMerge = false; }
  static bool isAwaitingMerge() { return awaitingMerge; }

  // Loading.
  static void Load();
  static void LoadTasksAndTools();  // from `data->player` into the design data
  static void InitNewData();
  static void ResetTools();
  static void AssignStandardCosmeticSet();
  static void UpdateCoinAmount();

  // Shortcuts into the record.
  static bool IsFTUECompleted() { return data->player.tracker.soloGamesCompleted > 0; }
  static std::string restaurantWithSuffix();  // "ANA's Kitchen"
  static void SetCurrentToolSkin(std::string_view toolId, int skinId) { data->SetCurrentToolSkin(toolId, skinId); }

  // Starting over.
  static void StaticReload();  // leaves the room service, and reloads shortly
  static void Reload();        // the start-up scene, with a new login
  static void Quit();
  void ResetAndReload();  // erases all progress, here and on the backend, then quits

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { SaveOnLeaving(); }

  static void PlayFabLoggedIn();
  static void RefreshOutfit();
  static void SaveLocalFile();
  static void SaveOnLeaving();
  static Routine ReloadWithDelay(float delay);
  static Routine SaveWhenFrameEnds();
  static Routine KeepWhenFrameEnds();
  static void PrepareRecord();
  void ResetLocalData();
  static void DeleteAllPlayerPrefs();
  static void LevelEvents_OnGameStart();
  static void LevelEvents_OnSecLeft(int sec);

  static inline PerDevice<bool> saveChanged;
  static inline PerDevice<bool> awaitingMerge;
  static inline PerDevice<float> autoSaveTimer;
  static inline PerDevice<bool> saveAtFrameEnd;
  static inline PerDevice<bool> keepAtFrameEnd;  // until the file is next written
  static inline PerDevice<bool> saveNotKept;
};

}  // namespace potluck
