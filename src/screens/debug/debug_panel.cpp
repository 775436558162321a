/*
 * Turns the panel's buttons, dropdowns and typed fields into calls on the match, the inventory and
 * the save. GM holds the modes that are in force, while the static flags remember what was
 * switched on, and ReapplyModes hands them to GM again after the onboarding check. Update redraws
 * the switches from that state in each frame, so the setters need not touch the buttons. Taps on
 * the hidden button run through ButtonOpen and the CountDown routine, which share the count and
 * the time left. Many actions do nothing while the object they need is absent.
 */
#include "screens/debug/debug_panel.h"

#include "economy/cosmetics/cosmetic_db.h"
#include "economy/currencies/experience.h"
#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/upgrade_component.h"
#include "economy/rewards/daily_cat_slot.h"
#include "economy/shop/shop_db.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "match/controllers/game_controller_base.h"
#include "match/gm.h"
#include "match/scene_numbers.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "screens/debug/debug_aids.h"
#include "screens/onboarding/meta_onboarding.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "services/save/theme_level_progression.h"

namespace potluck {
namespace {

constexpr float kTapBonus = 0.5f;      // seconds that each tap adds to the window
constexpr int kEndlessMatch = 999999;  // seconds: the editor mode ends the match by its own duration

// A whole decimal number, or none for an empty or unreadable field.
std::optional<int> NumberIn(const InputField* input) { return input ? ParseInt(input->text) : std::nullopt; }

// Null when there is no dropdown or its index lies outside the list, so callers test the result
// before use.
template <class T>
T* Chosen(const std::vector<T*>& list, const Dropdown* dropdown) {
  return dropdown ? ElementOrDefault(list, dropdown->value) : nullptr;
}

template <class T>
void Fill(Dropdown* dropdown, const std::vector<T*>& list) {
  if (!dropdown) return;
  dropdown->options.clear();
  // An empty slot in the list still gets a row, since Chosen uses the row number as the index into
  // the same list.
  for (const T* item : list) dropdown->options.emplace_back(item ? item->assetName() : "");
  // Keeps the earlier choice where it still fits: with 3 items a value of 5 becomes 2, and an
  // empty list gives 0.
  dropdown->SetValue(std::min(dropdown->value, std::max(Count(list) - 1, 0)));
}

// The chosen currency receives the typed amount.
template <class T>
void Receive(const std::vector<T*>& list, const Dropdown* dropdown, const InputField* input) {
  T* currency = Chosen(list, dropdown);
  const std::optional<int> amount = NumberIn(input);
  // A typed 0 is still an amount here; only an empty or unreadable field stops the call.
  if (currency && amount) currency->Recieve(static_cast<float>(*amount));
}

// Exactly one of the two faces is active at a time, and either may be left unset.
void ShowFace(Object* whileOff, Object* whileOn, bool on) {
  if (whileOff) whileOff->SetActive(!on);
  if (whileOn) whileOn->SetActive(on);
}

// The enum's number is the index into the table, so the names must stay in the order of ItemType:
// 0 gives Cosmetic and 7 gives EXP. A number beyond the table gives an empty name.
const char* NameOf(ItemType type) {
  constexpr const char* kNames[] = {"Cosmetic", "UpgradeComponent",  "Coin", "Gem",      "Coupon",
                                    "Booster",  "ConsumableBooster", "EXP",  "ToolSkin", "IAP",
                                    "Special"};
  const int index = static_cast<int>(type);
  return index >= 0 && index < Count(kNames) ? kNames[index] : "";
}

ThemeLevelProgression* Progression() {
  return DataBase::instance ? DataBase::instance->themeLevelProgression.get() : nullptr;
}

void RefreshDailyCat() {
  Object* menus = Scenes::Root(kMainScene);
  // The search includes inactive objects, so the slot is found even while its page is closed. The
  // cooldown is reset before the refresh, which can then show the new state.
  DailyCatSlot* slot = menus ? menus->GetComponentInChildren<DailyCatSlot>(Search::IncludeInactive) : nullptr;
  if (!slot) return;
  slot->ResetCooldown();
  slot->Refresh();
}

}  // namespace

void DebugPanel::Awake() {
  // The first copy stays, and a copy that comes with a later scene load removes itself before it
  // changes anything.
  if (instance && instance.get() != this) return object().Destroy();
  instance = this;
  object().SurviveSceneLoads();
  // Switched off, not destroyed, so instance still points to this object where cheats are
  // disabled.
  if (!DataBase::isCheatsEnabled()) object().SetActive(false);
}

void DebugPanel::Start() { MetaOnboarding::OnMetaOnBoardingCheckDone.Add(this, &DebugPanel::ReapplyModes); }

void DebugPanel::OnEnable() {
  ClosePanel();
  FillDropdowns();
}

void DebugPanel::ReapplyModes() {
  // Each setter receives its own flag, so the flags do not change here. Unlocks already done are
  // skipped by the setters, and an exhibition mode that is on starts its idle time afresh,
  // provided that the field still holds a number above 0.
  SetUnlockAllLevels(allLevelMode);
  SetUnlockAllCosmetics(allCosmeticMode);
  SetEditorMode(editorMode);
  SetBot(botMode);
  SetExhibitionMode(exhibitionMode);
}

void DebugPanel::FillDropdowns() {
  if (selectCurrencyDropdown) {
    // Rows follow selectCurrencyList one to one. The value is not clamped as in Fill;
    // ShowChosenGiveRow checks the range when it reads it.
    selectCurrencyDropdown->options.clear();
    for (const ItemType type : selectCurrencyList) selectCurrencyDropdown->options.emplace_back(NameOf(type));
  }
  Fill(softCurrencyDropdown, softCurrencyList);
  Fill(hardCurrencyDropdown, hardCurrencyList);
  Fill(upgradeComponentDropdown, upgradeComponentList);
  Fill(consumableBoosterDropdown, consumableBoosterList);
  Fill(expDropdown, expList);
}

void DebugPanel::Note(std::string_view what, bool on) const {
  if (debugmode) Log::Info("{} {}", what, on ? "True" : "False");
}

// ---- Opening ----

void DebugPanel::ButtonOpen() {
  if (!use) return;
  ++count;
  // Only the first tap of a series starts the routine. The time is set before that, because
  // CountDown ends as soon as it finds none left.
  if (!doingCountDown) {
    doingCountDown = true;
    t = withinHowManySeconds;
    StartRoutine(CountDown());
  }
  // Every tap stretches the window, the first included. With the default 5 seconds the first tap
  // leaves 5.5, and the tenth must come within 9.5 seconds of the first, as nine taps have added
  // 4.5.
  t += kTapBonus;
  if (count >= ClickHowManyTimesToOpen && panel) panel->SetActive(true);
}

Routine DebugPanel::CountDown() {
  // Ends when the time runs out or the count is reached. Either way the count returns to 0, so the
  // next opening needs the full number of taps. Unscaled time keeps a paused or slowed match from
  // stretching the window.
  while (t > 0 && count < ClickHowManyTimesToOpen) {
    co_await EndOfFrame();
    t -= Time::UnscaledDelta();
  }
  count = 0;
  doingCountDown = false;
}

void DebugPanel::ClosePanel() {
  if (panel) panel->SetActive(false);
}

// ---- Each frame ----

void DebugPanel::Update() {
  if (button) button->SetActive(use);
  ShowChosenGiveRow();
  // The steps above work without a match manager; those below read GM, and ShowFaces dereferences
  // it without a test of its own.
  if (!GM::instance) return;
  ShowFaces();
  // The placeholder is rewritten in each frame, so it follows the duration wherever it was
  // changed.
  if (GM::instance->Editor && gameDurationInput && gameDurationInput->placeholder) {
    if (Text* shown = gameDurationInput->placeholder->GetComponent<Text>()) {
      shown->text = std::to_string(GM::instance->editorMode_Duration);
    }
  }
  if (GM::instance->exhibitionMode) RunExhibition();
}

// The button that turns a mode on is the face shown while the mode is off, hence the On object
// comes first. The two unlock switches follow the panel's own flags, the others the state in GM.
void DebugPanel::ShowFaces() {
  const GM& gm = *GM::instance;
  ShowFace(editorModeButtonOn, editorModeButtonOff, gm.Editor);
  ShowFace(botButtonOn, botButtonOff, gm.bot);
  ShowFace(tapToFinishRecipeButtonOn, tapToFinishRecipeButtonOff, gm.tapToFinishRecipeInstantly);
  ShowFace(unlockAllLevelsTurnOn, unlockAllLevelsTurnOff, allLevelMode);
  ShowFace(unlockAllCosmeticsTurnOn, unlockAllCosmeticsTurnOff, allCosmeticMode);
  ShowFace(exhibitionModeOn, exhibitionModeOff, gm.exhibitionMode);
}

void DebugPanel::ShowChosenGiveRow() {
  // Empty when the dropdown is unset or its value is out of range. An empty kind equals no type,
  // so all rows are then hidden, as they are for a type without a row, such as Coupon.
  const std::optional<ItemType> kind =
      selectCurrencyDropdown && InRange(selectCurrencyList, selectCurrencyDropdown->value)
          ? std::optional(selectCurrencyList[selectCurrencyDropdown->value])
          : std::nullopt;
  const std::pair<Object*, ItemType> rows[] = {
      {giveSoftCurrency, ItemType::Coin},
      {giveHardCurrency, ItemType::Gem},
      {giveUpgradeComponent, ItemType::UpgradeComponent},
      {giveConsumableBooster, ItemType::ConsumableBooster},
      {giveExp, ItemType::EXP},
  };
  for (const auto& [row, type] : rows) {
    if (row) row->SetActive(kind == type);
  }
}

// Starts over once nobody has touched the phone for the idle time.
void DebugPanel::RunExhibition() {
  const float idle = static_cast<float>(NumberIn(exhiInput).value_or(0));
  // A number typed since the mode was switched on takes effect at the next touch; an empty field
  // or 0 falls back to the time stored by SetExhibitionMode.
  const float restart = idle > 0 ? idle : exhiSetValue;
  if (!Input::Touches().empty() || Input::AnyPointerHeld()) exhiCount = restart;
  if (exhiCount > 0) {
    exhiCount -= Time::UnscaledDelta();
    return;
  }
  // Refilled before the reset, since a count left at 0 would reset again in the next frame.
  exhiCount = exhiSetValue;
  Log::Info("ExhibitionMode: No action in {}s", restart);
  ResetProgress();
}

// ---- Giving ----

void DebugPanel::GiveSoftCurrency() { Receive(softCurrencyList, softCurrencyDropdown, softCurrencyAmountInput); }
void DebugPanel::GiveHardCurrency() { Receive(hardCurrencyList, hardCurrencyDropdown, hardCurrencyAmountInput); }
void DebugPanel::GiveExp() { Receive(expList, expDropdown, expAmountInput); }

void DebugPanel::GiveUpgradeComponent() {
  UpgradeComponent* component = Chosen(upgradeComponentList, upgradeComponentDropdown);
  const std::optional<int> amount = NumberIn(upgradeComponentAmountInput);
  // The list must be known to hold something before front() is taken. Of several variances only
  // the first is given.
  if (!component || !amount || component->upgradeComponentVars.empty() || !PlayFabData::instance) return;
  UpgradeComponentVariance& first = component->upgradeComponentVars.front();
  PlayFabData::instance->AddItemToUserInventory(first.itemID, component->catalog, *amount, &first);
}

void DebugPanel::GiveConsumableBooster() {
  ConsumableBooster* booster = Chosen(consumableBoosterList, consumableBoosterDropdown);
  const std::optional<int> amount = NumberIn(consumableBoosterAmountInput);
  if (!booster || !amount || !PlayFabData::instance) return;
  // A booster has a single data record, so there is no variance to pick as there is for
  // components.
  PlayFabData::instance->AddItemToUserInventory(booster->data.itemID, booster->catalog, *amount, &booster->data);
}

// ---- The match ----

void DebugPanel::SetGameDuration() {
  const std::optional<int> seconds = NumberIn(gameDurationInput);
  if (!seconds || !GM::instance) return;
  GM::instance->editorMode_Duration = *seconds;
  // The controller's clock is pushed out only if a controller exists; the typed duration is stored
  // in GM either way.
  if (GameControllerBase::instance) GameControllerBase::instance->currentTime = kEndlessMatch;
}

void DebugPanel::FinishGameNow() {
  // Without a controller the panel stays open, since nothing was finished.
  if (!GameControllerBase::instance) return;
  GameControllerBase::instance->FinishGameNow();
  ClosePanel();
}

void DebugPanel::TapToFinishRecipeInstantly(bool on) {
  if (GM::instance) GM::instance->tapToFinishRecipeInstantly = on;
}

void DebugPanel::SetEditorMode(bool on) {
  Note("SetEditorMode", on);
  if (GM::instance) GM::instance->Editor = on;
  // Remembered even when GM is absent, so that ReapplyModes can still pass it on. SetBot does the
  // same.
  editorMode = on;
}

void DebugPanel::SetBot(bool on) {
  Note("SetBot", on);
  if (GM::instance) GM::instance->bot = on;
  botMode = on;
}

void DebugPanel::SetExhibitionMode(bool on) {
  Note("SetExhibitionMode", on);
  const int idle = NumberIn(exhiInput).value_or(0);
  // Only switching on is refused; switching off works with an empty field too.
  if (on && idle <= 0) return;  // an idle time of nothing would start over in every frame
  if (GM::instance) GM::instance->exhibitionMode = on;
  exhibitionMode = on;
  // Typing 60 sets both the running count and the value that it is refilled with to 60 seconds.
  if (on) exhiCount = exhiSetValue = static_cast<float>(idle);
}

void DebugPanel::StartFakeRoom() {
  // The panel's object survives scene loads, so an open panel would stay over whatever scene the
  // room brings.
  ClosePanel();
  if (PhotonNetworkManager::instance) PhotonNetworkManager::instance->StartFakeRoom();
}

void DebugPanel::StartAsSpectator() {
  ClosePanel();
  if (PhotonNetworkManager::instance) PhotonNetworkManager::instance->StartAsSpectator();
}

// ---- Progress ----

void DebugPanel::SetUnlockAllLevels(bool on) {
  Note("SetUnlockAllLevels", on);
  if (!GM::instance) return;
  // GM's temporary flag makes the unlock run once, however often the mode is applied. Switching
  // off changes only the panel's flag and locks nothing again. Without GM nothing is remembered,
  // unlike in SetEditorMode.
  if (on && !GM::instance->temporaryUnlockAllLevels) UnlockAllLevels();
  allLevelMode = on;
}

void DebugPanel::SetUnlockAllCosmetics(bool on) {
  Note("SetUnlockAllCosmetics", on);
  if (!GM::instance) return;
  if (on && !GM::instance->temporaryUnlockAllCosmetics) UnlockAllCosmetics();
  allCosmeticMode = on;
}

void DebugPanel::UnlockAllLevels() {
  if (!GM::instance) return;
  // Set before the unlock and the event, so that code which runs in either already sees the flag.
  // The event fires even when there is no progression to unlock.
  GM::instance->temporaryUnlockAllLevels = true;
  if (ThemeLevelProgression* progression = Progression()) progression->UnlockAllThemesAndLevels();
  OnAllLevelsUnlocked();
}

void DebugPanel::UnlockAllCosmetics() {
  if (!GM::instance) return;
  GM::instance->temporaryUnlockAllCosmetics = true;
  if (cosmeticDB) cosmeticDB->UnlockAllCosmetics();
}

void DebugPanel::CompleteAllMissions() {
  if (!GM::instance) return;
  if (ThemeLevelProgression* progression = Progression()) progression->CompleteAllMission();
  RefreshDailyCat();
}

void DebugPanel::ResetAllMissionsCoolDown() {
  if (GM::instance) {
    if (ThemeLevelProgression* progression = Progression()) progression->ResetMissionCoolDown();
    RefreshDailyCat();
  }
  const DateTime now = *PlayFabData::serverTime;
  // A refresh time equal to the present makes the next promotion due at once. This and the charge
  // times below are set even without GM.
  if (DataBase::instance && DataBase::instance->shopDB) DataBase::instance->shopDB->nextPromotionRefresh = now;
  // A charge that started 24 hours ago has run its course if it takes a day or less: at noon on
  // Tuesday the start becomes noon on Monday.
  const int64_t dayAgo = now.AddHours(-24).unixSeconds();
  LocalSaveLoad::data->shopInfo.rewardBoosterChargeStart = dayAgo;
  LocalSaveLoad::data->shopInfo.rewardGemsChargeStart = dayAgo;
}

void DebugPanel::ResetProgress() {
  // RunExhibition ends here as well, so the panel closes even when no button was pressed.
  if (LocalSaveLoad::staticSaveLoad) LocalSaveLoad::staticSaveLoad->ResetAndReload();
  ClosePanel();
}

void DebugPanel::RestartGame() {
  LocalSaveLoad::StaticReload();
  ClosePanel();
}

// Unlike ResetProgress and RestartGame, this neither reloads nor closes the panel.
void DebugPanel::DeleteSavedData() { App::Files().DeleteAll(); }

// ---- The device ----

void DebugPanel::FingerVersionChange(int number) { FingerDisplay::FingerVersionChange(number); }

void DebugPanel::UnloadUnusedAssets() { ReleaseUnusedTextures(); }

}  // namespace potluck
