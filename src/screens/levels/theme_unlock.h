#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "foundation/common/objects.h"

namespace potluck {

class Image;
class LevelData;
class LevelSlotHolder;
class Text;
class ThemeData;

// One condition of a locked theme, on its row: its text and a tick once it is met.
class RequirmentSlot : public Component {
 public:
  Ref<Text> requirmentText;
  Ref<Object> tickIcon;
};

// The panel of a locked theme: what its first level asks for, and the button that opens the theme. Opening it costs
// nothing; the first level's price is paid at that level's own button.
class PurchaseThemeScript : public Component {
 public:
  using WithTheme = StaticEvent<ThemeData&>;
  static inline WithTheme OnThemeRequirmentsNotMet, OnThemeNotEnoughCoins, OnThemeUnlocked;

  // Set by the scene.
  bool debugMode = true;
  Ref<Image> themeImage;
  Ref<Object> purchaseButtonCompleteObj, purchaseButtonIncompleteObj;
  Ref<Text> purchaseButtonComplete, purchaseButtonIncomplete;
  std::vector<Ref<RequirmentSlot>> _requirmentSlots;  // the level, the tool, the stars; any more stay hidden

  void Init(LevelSlotHolder* holder, ThemeData* themeData);
  void UpdatePurchaseTheme();
  void UnlockTheme();

  void UpdateLevelRequirementSlot(RequirmentSlot& slot) const;
  void UpdateToolRequirementSlot(RequirmentSlot& slot) const;
  void UpdateStarsRequirementSlot(RequirmentSlot& slot) const;

  // "<sprite=N> amount" of the first level's price, gems before coins; empty without a price.
  static std::string PriceText(const LevelData& firstLevel);

 private:
  void OnEnable() override { UpdatePurchaseTheme(); }
  void Start() override;
  Routine Unlock();

  ThemeData* _theme = nullptr;
  LevelData* _firstLevelData = nullptr;
  Ref<LevelSlotHolder> _holder;
};

// Says what a theme still needs.
class ThemeUnlockRequirments : public Component {
 private:
  void Awake() override;
};

// Announces a level that has opened.
class UnlockedCourse : public Component {
 public:
  // Set by the scene.
  Ref<Text> titleText;
  Ref<Image> levelImage;

 private:
  void Awake() override;
  void Show(LevelData& level);
};

// Announces a building's newest menu, the first one of a building with the theme popup.
class UnlockedTheme : public Component {
 public:
  // Set by the scene.
  Ref<Text> unlockTitle, unlockText, unlockDescription;
  Ref<Image> unlockImage;
  Template starTemplate;  // carries a ThemeStar
  Ref<Object> themStarParent;

  void InitiatePage(ThemeData& theme) { StartRoutine(Show(&theme)); }

  // "Sushi-2" reads "Sushi".
  static std::string WithoutDigits(std::string_view name);

 private:
  Routine Show(ThemeData* theme);
};

class UnlockedMenu : public Component {
 public:
  // Set by the scene.
  Ref<Text> unlockTitle;
  Ref<Image> unlockImage;
  ObjectList menuSlots;  // one for each level place of a menu
  Ref<UnlockedTheme> unlockedTheme;

 private:
  void Awake() override;
  void Show(ThemeData& theme);
};

}  // namespace potluck
