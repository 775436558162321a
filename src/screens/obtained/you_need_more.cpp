#include "screens/obtained/you_need_more.h"

#include "economy/currencies/hard_currency.h"
#include "economy/currencies/soft_currency.h"
#include "economy/items/upgrade_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/pages/ui_page_base.h"
#include "screens/levels/theme_unlock.h"
#include "screens/tools/upgrade_rule.h"

namespace potluck {

void YouNeedMore::Awake() { PurchaseThemeScript::OnThemeNotEnoughCoins.Add(this, &YouNeedMore::UpdateNeedMoreUI); }

void YouNeedMore::UpdateNeedMoreUI(ThemeData& theme) {
  const DataBase& db = *DataBase::instance;
  const UnlockCondition* condition = theme.levelDatas.empty() ? nullptr : &theme.levelDatas.front().unlockCondition;
  // Coins when they are what is short, else gems.
  Currency* currency = nullptr;
  Sprite picture;
  int requirement = 0;
  if (condition && condition->coins >= 1 && db.coins->amount < condition->coins) {
    currency = db.coins, picture = db.coins->icon, requirement = condition->coins;
  } else if (condition && condition->gems >= 1) {
    currency = db.gems, picture = db.gems->icon, requirement = condition->gems;
  }
  const int need = currency ? RoundToInt(float(requirement) - currency->amount) : 0;
  Show(picture, need, currency ? currency->locName() : "");
  GetComponent<UI_PageBase>()->OpenPage();
}

bool YouNeedMore::UpdateUI(ToolData& tool) {
  const auto* conditions = upgrade_rule::NextConditions(tool);
  if (!conditions) return false;
  const auto unmet = std::ranges::find_if_not(*conditions, upgrade_rule::IsMet);
  if (unmet == conditions->end()) return false;

  const DataBase& db = *DataBase::instance;
  const int need = RoundToInt(float(unmet->cost) - upgrade_rule::Held(*unmet));
  switch (unmet->type) {
    case ItemType::Coin: Show(db.coins->icon, need, db.coins->locName()); break;
    case ItemType::Gem: Show(db.gems->icon, need, db.gems->locName()); break;
    default: {
      const UpgradeComponent* component = unmet->component;
      const bool own = component == tool.upgradeComponent;
      Sprite picture = component && !component->upgradeComponentVars.empty()
                           ? component->upgradeComponentVars.front().GetImage()
                           : Sprite();
      Show(picture, need, own ? tool.locCompRefrence() : component ? component->GetName() : "");
    }
  }
  return true;
}

void YouNeedMore::Show(const Sprite& picture, int need, const std::string& name) {
  if (componentImage && picture) componentImage->sprite = picture;
  if (!requirmentText) return;
  requirmentText->SetParameter("num", Format("<size=150%>{}</size>", need));
  requirmentText->SetParameter("comp", name);
}

}  // namespace potluck
