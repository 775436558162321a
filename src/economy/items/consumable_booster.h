#pragma once

#include "economy/items/consumable.h"
#include "economy/items/purchasable.h"

namespace potluck {

class ConsumableBooster;
class ToolData;

enum class ConsumableBoosterType { Exp, Time, RecipeDuration, SoftCurrency, MarketRefresh, SingleTool, AllTools };

// A match booster as it is sold, with the strength of its effect.
class ConsumableBoosterVariance : public Purchasable {
 public:
  ToolData* tool = nullptr;
  int levelIncrease = 0;
  float seconds = 0;
  float percentage = 0;
  std::string helperText;
  FIELDS_AFTER(Purchasable, tool, levelIncrease, seconds, percentage, helperText)

  ConsumableBoosterType type = ConsumableBoosterType::Exp;
  ConsumableBooster* consumableBoosterData = nullptr;

  std::string locHelper() const;
  void SetCatalog();

 private:
  std::unique_ptr<Purchasable> Clone() const override { return std::make_unique<ConsumableBoosterVariance>(*this); }
};

// A booster that helps the whole room for one match.
class ConsumableBooster : public Consumable {
 public:
  Sprite icon;
  ConsumableBoosterType type = ConsumableBoosterType::Exp;
  std::string catalog = "Consumable Boosters";
  ConsumableBoosterVariance data;
  FIELDS_AFTER(Consumable, icon, type, catalog, data)

  // Adds its effect to the modifiers of the coming match.
  void ApplyBoost() const;
  void OnValidate() override;
};

}  // namespace potluck
