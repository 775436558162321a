/*
 * Tells the player how much of a currency or component is lacking, with Show as the common last
 * step. UpdateNeedMoreUI does so for a theme and opens the page, while UpdateUI fills in a tool's
 * unmet condition without opening it. Refused gem spends take a longer way: the handler from Awake
 * adds them to refusedSpend, and Update tells of the sum once an inventory has arrived and no
 * match is under way.
 */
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
#include "match/gm.h"
#include "online/backend/functions.h"
#include "online/backend/operations.h"
#include "screens/levels/theme_unlock.h"
#include "screens/tools/upgrade_rule.h"
#include "services/player_data/play_fab_data.h"

namespace potluck {

namespace {

// The gems of a spend, or of a purchase's price.
int GemsSpentBy(const PlayFabData::Write& write) {
  // A purchase carries its gems as the price, a spend as the Amount argument of the subtracting
  // function. Other writes count as 0.
  if (write.operation == backend::PurchaseItem::kName) return write.body["price"].AsInt();
  const bool isSpend = write.operation == backend::ExecuteFunction::kName && write.body["function"].IsString() &&
                       write.body["function"].AsString() == backend::SubtractVirtualCurrency::kName;
  return isSpend ? write.body["argument"]["Amount"].AsInt() : 0;
}

bool NoMatchUnderWay() {
  using State = GM::GameState;
  return !GM::instance || GM::IsState(State::Lobby) || GM::IsState(State::LevelSelect) || GM::IsState(State::Offline);
}

}  // namespace

void YouNeedMore::Awake() {
  PurchaseThemeScript::OnThemeNotEnoughCoins.Add(this, &YouNeedMore::UpdateNeedMoreUI);
  PlayFabData::OnWriteRefused.Add(this, [this](const PlayFabData::Write& write) {
    if (write.refusal != static_cast<int>(backend::ErrorCode::NotEnoughGems)) return;
    *refusedSpend += std::max(GemsSpentBy(write), 0);
    // The shortfall is worked out from the account's balance, so the telling waits for the next
    // inventory download.
    balanceKnown = false;
  });
  PlayFabData::OnGotUserInventory.Add(this, [this] { balanceKnown = true; });
  // After a reload, the start-up has downloaded the inventory before this scene.
  balanceKnown = PlayFabData::instance && PlayFabData::instance->progress() == 3;
}

void YouNeedMore::Update() {
  if (*refusedSpend <= 0 || !balanceKnown || !NoMatchUnderWay()) return;
  const HardCurrency* gems = DataBase::instance->gems;
  // Refused spends of 30 and 50 against a balance of 60 give a need of 20. If the balance covers
  // the sum after all, the need is still shown as 1. The exchange empties the sum, so it is told
  // once.
  const int need = std::max(std::exchange(*refusedSpend, 0) - (gems ? RoundToInt(gems->amount) : 0), 1);
  Log::Info("A spend of gems beyond the account's balance was refused, and the player is told");
  if (gems) Show(gems->icon, need, gems->locName());
  GetComponent<UI_PageBase>()->OpenPage();
}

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
  // With 100 coins required and 60 held, the need is 40. Without a coin or gem condition it is 0,
  // with an empty name.
  const int need = currency ? RoundToInt(float(requirement) - currency->amount) : 0;
  Show(picture, need, currency ? currency->locName() : "");
  GetComponent<UI_PageBase>()->OpenPage();
}

// Only the first unmet condition is shown. False means that there are no next conditions or that
// all are met, and the texts and image are then left alone.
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
      // The tool's own component goes by the tool's text for it, another one by its own name, and
      // a missing one by an empty name.
      const bool own = component == tool.upgradeComponent;
      Sprite picture = component && !component->upgradeComponentVars.empty()
                           ? component->upgradeComponentVars.front().GetImage()
                           : Sprite();
      Show(picture, need, own ? tool.locCompRefrence() : component ? component->GetName() : "");
    }
  }
  return true;
}

// An empty picture leaves the image that was there before, while both parameters are set on each
// call if there is a text.
void YouNeedMore::Show(const Sprite& picture, int need, const std::string& name) {
  if (componentImage && picture) componentImage->sprite = picture;
  if (!requirmentText) return;
  requirmentText->SetParameter("num", Format("<size=150%>{}</size>", need));
  requirmentText->SetParameter("comp", name);
}

}  // namespace potluck
