/*
 * Shows what a locked theme asks for, opens it on request and announces the result.
 * LevelSlotHolder gives the panel its theme through Init, the rows compare the first level's
 * unlock condition with the player's progress, and a press starts Unlock, which checks again
 * before it changes anything. Unlock ends in one of three static events, and the popups here
 * listen for two of them. A newly opened theme goes to UnlockedMenu, which hands a building's
 * first menu on to UnlockedTheme.
 */
#include "screens/levels/theme_unlock.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/cuisine_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/pages/ui_page_base.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "screens/levels/level_select_page.h"
#include "screens/levels/level_slots.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

// The values are positions in _requirmentSlots, so their order must match the rows set up in the
// scene.
enum Row { kLevelRow, kToolRow, kStarRow };

void OpenOwnPage(const Component& popup) {
  if (auto* page = popup.GetComponent<UI_PageBase>()) page->OpenPage();
}

// Shows the row with its term and tick.
void ShowRow(RequirmentSlot& slot, const char* term, bool met) {
  // The term goes in first; callers fill in its parameters after this returns.
  if (slot.requirmentText) slot.requirmentText->SetTerm(term);
  SetActiveIfPresent(slot.tickIcon, met);
  slot.object().SetActive(true);
}

LevelData* FindLevel(const std::string& id) {
  return id.empty() ? nullptr : GM::levelDesignData()->GetLevelDataFromID(id);
}

}  // namespace

// An amount of -1 means no price in that currency, while 0 is a price and is shown. With 5 gems
// and 250 coins only the 5 gems appear; with gems at -1 the 250 coins do.
std::string PurchaseThemeScript::PriceText(const LevelData& firstLevel) {
  const UnlockCondition& price = firstLevel.unlockCondition;
  if (price.gems != -1) return Format("<sprite={}> {}", PlayFabData::gems()->spriteSheetID, price.gems);
  if (price.coins != -1) return Format("<sprite={}> {}", PlayFabData::tokens()->spriteSheetID, price.coins);
  return {};
}

void PurchaseThemeScript::Start() {
  // Both buttons lead to the same handler, so pressing the incomplete one also gets an answer
  // about what is lacking.
  for (Object* button : {purchaseButtonCompleteObj.get(), purchaseButtonIncompleteObj.get()}) {
    if (auto* press = button ? button->GetComponent<Button>() : nullptr)
      press->onClick.Add(this, &PurchaseThemeScript::UnlockTheme);
  }
}

void PurchaseThemeScript::Init(LevelSlotHolder* holder, ThemeData* themeData) {
  _holder = holder;
  _theme = themeData;
  // Points into the theme's own level list, which must stay in place while the panel holds it.
  // Null makes the redraw and Unlock do nothing.
  _firstLevelData = themeData && !themeData->levelDatas.empty() ? &themeData->levelDatas[0] : nullptr;
  if (!_firstLevelData) return Log::Error("A theme to unlock without levels");
  if (themeImage) themeImage->sprite = themeData->purchaseThemeImage;
  // Without a price the labels keep the text they already had.
  if (const std::string price = PriceText(*_firstLevelData); !price.empty()) {
    for (Text* label : {purchaseButtonComplete.get(), purchaseButtonIncomplete.get()}) {
      if (label) label->text = price;
    }
  }
  UpdatePurchaseTheme();
}

void PurchaseThemeScript::UpdatePurchaseTheme() {
  if (!_firstLevelData) return;  // enabled before it has a theme
  for (int i = 0; i < Count(_requirmentSlots); ++i) {
    RequirmentSlot* slot = _requirmentSlots[i];
    if (!slot) continue;
    // Each row starts hidden and is shown again only by its own update, so rows past the third
    // stay hidden.
    slot->object().SetActive(false);
    if (i == kLevelRow) UpdateLevelRequirementSlot(*slot);
    if (i == kToolRow) UpdateToolRequirementSlot(*slot);
    if (i == kStarRow) UpdateStarsRequirementSlot(*slot);
    // Asked after each row's update, including the star row, which recounts the theme's stars. The
    // answer after the last row is the one the buttons keep.
    const bool canUnlock = _firstLevelData->CanUnlockLevel();
    SetActiveIfPresent(purchaseButtonCompleteObj, canUnlock);
    SetActiveIfPresent(purchaseButtonIncompleteObj, !canUnlock);
  }
}

void PurchaseThemeScript::UpdateLevelRequirementSlot(RequirmentSlot& slot) const {
  if (!_firstLevelData) return;
  const LevelData* required = FindLevel(_firstLevelData->unlockCondition.levelID);
  if (!required) return slot.object().SetActive(false);
  ShowRow(slot, "Game/Complete_Level", required->completed);
  if (slot.requirmentText) slot.requirmentText->SetParameter("level", required->locName());
}

void PurchaseThemeScript::UpdateToolRequirementSlot(RequirmentSlot& slot) const {
  if (!_firstLevelData) return;
  const UnlockCondition& condition = _firstLevelData->unlockCondition;
  const ToolData* tool =
      condition.toolID.empty() ? nullptr : GM::levelDesignData()->GetToolDataFromID(condition.toolID);
  if (!tool) return slot.object().SetActive(false);
  // Reaching the level is enough: for a required level 3, a tool at 3 gets the tick and one at 2
  // does not.
  ShowRow(slot, "Game/Get_Tool_To_Level", tool->currentLevel().level >= condition.toolLevel);
  if (!slot.requirmentText) return;
  slot.requirmentText->SetParameter("tool", tool->objName());
  slot.requirmentText->SetParameter("level", std::to_string(condition.toolLevel));
}

// The stars are counted in the theme of the required level, not in the locked theme, so without
// that level the row hides even if a star count is set. Although const, this changes shared data:
// it recounts that theme's starProgression for the current number of players.
void PurchaseThemeScript::UpdateStarsRequirementSlot(RequirmentSlot& slot) const {
  if (!_firstLevelData) return;
  const UnlockCondition& condition = _firstLevelData->unlockCondition;
  const LevelData* required = FindLevel(condition.levelID);
  if (condition.stars < 0 || condition.levelID.empty() || !required || !required->themeData)
    return slot.object().SetActive(false);
  ThemeData& theme = *required->themeData;
  const int players = PhotonNetworkManager::instance ? Count(PhotonNetworkManager::instance->LobbyPlayers()) : 0;
  theme.UpdateThemeStarProgression(std::max(players, 1));  // a page built before there is a room counts one
  ShowRow(slot, "Game/Get_Stars_In_Level", theme.starProgression >= condition.stars);
  if (!slot.requirmentText) return;
  slot.requirmentText->SetParameter("stars", std::to_string(condition.stars));
  slot.requirmentText->SetParameter("level", theme.cuisineData ? theme.cuisineData->objName() : theme.objName());
}

void PurchaseThemeScript::UnlockTheme() { StartRoutine(Unlock()); }

Routine PurchaseThemeScript::Unlock() {
  if (debugMode) Log::Info("Attempting to purchase first level of this theme..");
  co_await EndOfFrame();
  // Tested after the wait, because Init may have given the panel another theme, or none, before
  // the frame ended.
  if (!_theme || !_firstLevelData) co_return;
  if (_firstLevelData->CanUnlockLevel()) {
    if (debugMode) Log::Info("First level was unlocked! Unlocking this theme...");
    // The theme must be unlocked before UpdateUI, which reads the flag to replace this panel with
    // the level slots. The save comes after the change so that it is included.
    _theme->locked = false;
    if (_holder) _holder->UpdateUI();
    OnThemeUnlocked(*_theme);
    LocalSaveLoad::Save();
    co_return;
  }
  if (debugMode) Log::Info("Level is still locked, do not meet requirments for the theme...");
  // If the conditions themselves are met, what is missing is the price, and the coins event is
  // raised; otherwise the requirements popup opens.
  _firstLevelData->UnlockRequirementsMet() ? OnThemeNotEnoughCoins(*_theme) : OnThemeRequirmentsNotMet(*_theme);
}

// ---- Popups ----

void ThemeUnlockRequirments::Awake() {
  PurchaseThemeScript::OnThemeRequirmentsNotMet.Add(this, [this](ThemeData&) { OpenOwnPage(*this); });
}

void UnlockedCourse::Awake() { LevelSlot::OnLevelUnlocked.Add(this, &UnlockedCourse::Show); }

void UnlockedCourse::Show(LevelData& level) {
  if (titleText) titleText->text = level.locName();
  if (levelImage) levelImage->sprite = level.levelIcon;
  OpenOwnPage(*this);
}

void UnlockedMenu::Awake() { PurchaseThemeScript::OnThemeUnlocked.Add(this, &UnlockedMenu::Show); }

// Menus of one building share a uniqueID, and the earliest in themesList is its first menu. The
// match compares the address of the first level, so a theme without levels never counts as the
// first menu.
void UnlockedMenu::Show(ThemeData& theme) {
  const ThemeData* first = nullptr;
  for (const ThemeData* each : GM::levelDesignData()->themesList) {
    if (each && each->uniqueID == theme.uniqueID) {
      first = each;
      break;
    }
  }
  const bool firstMenu =
      first && !first->levelDatas.empty() && !theme.levelDatas.empty() && &first->levelDatas[0] == &theme.levelDatas[0];
  if (firstMenu) {
    if (unlockedTheme) unlockedTheme->InitiatePage(theme);
    return;
  }
  if (unlockTitle) unlockTitle->text = theme.objName();
  if (unlockImage) unlockImage->sprite = theme.purchaseThemeImage;
  // The popup is reused, so places lit for an earlier menu are cleared first. With five places and
  // three levels, places 0 to 2 are lit.
  SetAllActive(menuSlots, false);
  for (int i = 0; i < Count(menuSlots) && i < Count(theme.levelDatas); ++i) SetActiveIfPresent(menuSlots[i], true);
  OpenOwnPage(*this);
}

// Digits and hyphens go wherever they stand, and spaces remain: "Bar 24-7" becomes "Bar " with its
// trailing space.
std::string UnlockedTheme::WithoutDigits(std::string_view name) {
  std::string plain;
  for (char c : name) {
    if (c != '-' && (c < '0' || c > '9')) plain += c;
  }
  return plain;
}

// The theme is held by pointer across the half-second wait, so it must outlive the routine.
Routine UnlockedTheme::Show(ThemeData* theme) {
  co_await Seconds(0.5f);
  if (unlockTitle) unlockTitle->text = "THEME UNLOCKED!";
  if (unlockDescription) unlockDescription->text = theme->description;
  if (themStarParent) {
    // Removes the stars of an earlier showing, which would otherwise add up.
    themStarParent->DestroyChildren();
    const auto& themes = GM::levelDesignData()->themesList;
    for (int i = 1; i < Count(themes); ++i) {
      const ThemeData* menu = themes[i];
      if (!menu || menu->uniqueID != theme->uniqueID) continue;
      auto* star = Instantiate<ThemeStar>(starTemplate, themStarParent);
      // Lit for each menu of the building that is no longer locked. Unlock clears the flag before
      // raising its event, so the theme just opened already counts as open.
      if (star && star->activeStar) star->activeStar->SetActive(!menu->locked);
    }
  }
  Log::Info("Theme image: " + theme->purchaseThemeImage.path);
  if (unlockImage) unlockImage->sprite = theme->purchaseThemeImage;
  if (unlockText) unlockText->text = WithoutDigits(theme->objName());
  OpenOwnPage(*this);
}

}  // namespace potluck
