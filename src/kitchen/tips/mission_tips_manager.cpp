/*
 * Fills and shows the tip panel for a mission, with star progress first and a random choice of its
 * possible rewards after it. The mission's star rank picks one of three blocks, whose first
 * component is for the stars and whose others each take one reward. Pictures and visibility are
 * set directly on the components, while the texts are collected and handed to the block in one go
 * before its panel is shown.
 */
#include "kitchen/tips/mission_tips_manager.h"

#include <numeric>

#include "economy/items/booster.h"
#include "economy/items/consumable_booster.h"
#include "economy/items/consumables_db.h"
#include "economy/items/coupon.h"
#include "economy/items/upgrade_component.h"
#include "economy/missions/mission_data.h"
#include "engine/ui/image.h"
#include "foundation/common/list_extensions.h"
#include "foundation/data/data_base.h"
#include "kitchen/tips/tips_block.h"

namespace potluck {
namespace {

// These are positions in boosterDatas, so they must keep matching the order of that list.
constexpr int kGemsBooster = 0;
constexpr int kCoinsBooster = 1;

Sprite CurrencyPicture(int booster) {
  const Booster* pack = ElementOrDefault(DataBase::instance->consumablesDB->boosterDatas, booster);
  return pack && !pack->boosterVars.empty() ? pack->boosterVars[0].GetImage() : Sprite();
}

// The id's prefix decides which list is searched. An unknown prefix or id gives an empty sprite.
Sprite ItemPicture(const std::string& itemID) {
  const ConsumablesDB& items = *DataBase::instance->consumablesDB;
  if (itemID.starts_with("UC")) {
    if (const auto* component = items.returnUpgradeComponentVar(itemID)) return component->GetImage();
  } else if (itemID.starts_with("CB")) {
    if (const auto* booster = items.returnConsumableBooster(itemID)) return booster->icon;
  } else if (itemID.starts_with("CP")) {
    if (const auto* coupon = items.returnCoupon(itemID)) return coupon->couponData.GetImage();
  }
  return {};
}

// An item goes before currency, and hard currency before soft. With no item, 5 hard and 100 soft,
// the text is "x5" and the soft amount is not shown.
TipsDataInput ShowReward(const TipsDatasOutput& place, const PotentialMissionReward& reward) {
  int amount = reward.itemAmount;
  Sprite picture;
  if (!reward.itemID.empty()) {
    picture = ItemPicture(reward.itemID);
  } else if (reward.hardCurrency > 0 || reward.softCurrency > 0) {
    amount = reward.hardCurrency > 0 ? reward.hardCurrency : reward.softCurrency;
    picture = CurrencyPicture(reward.hardCurrency > 0 ? kGemsBooster : kCoinsBooster);
  } else {
    return {place.dataName, "", place.tipsImage};
  }
  // If no picture was found, the place keeps the sprite it had but still gets the new amount.
  if (picture) place.tipsImage->sprite = picture;
  return {place.dataName, Format("x{}", amount), place.tipsImage};
}

}  // namespace

void MissionTipsManager::Awake() {
  // The first manager stays, and a later one destroys its own object.
  if (instance) return object().Destroy();
  instance = this;
}

void MissionTipsManager::ShowMissionTip(const MissionData* missionData, const std::string& levelUniqueId) {
  if (!missionData || !missionData->mission) return;
  const std::array blocks{_missionGold, _missionAmber, _missionSapphire};
  // The order of the blocks must follow the values of the star rank: 0 gives gold, 1 amber and 2
  // sapphire.
  TipsBlock* block = ElementOrDefault(blocks, static_cast<int>(missionData->mission->starRank()));
  if (!block || block->Components.empty()) return;

  const TipsDatasOutput& stars = block->Components[0];
  stars.tipsImage->fillAmount = missionData->StarsCollectionPercent();
  std::vector<TipsDataInput> inputs{{stars.dataName, missionData->StarsCollectionText(), stars.tipsImage}};

  const std::vector<PotentialMissionReward>& rewards = missionData->mission->potentialRewards();
  // Shuffling positions instead of drawing at random each time keeps a reward from being picked
  // twice. With draws of 3, 0, 4, 1, 2 and three components, the two reward places show rewards 3
  // and 0.
  std::vector<int> draws(rewards.size());
  std::iota(draws.begin(), draws.end(), 0);
  ListExtensions::Shuffle(draws);
  for (int i = 1; i < Count(block->Components); ++i) {
    const TipsDatasOutput& place = block->Components[i];
    // Component 0 holds the stars, hence the shift by one. With one reward and four components,
    // the first reward place is filled and the other two are hidden.
    const bool filled = InRange(draws, i - 1);
    place.tipsImage->object().parent()->SetActive(filled);  // or it would show another mission's reward
    if (!filled) continue;
    Log::Info("Tips manager random number = : {}", draws[i - 1]);
    inputs.push_back(ShowReward(place, rewards[draws[i - 1]]));
  }
  block->Apply(inputs);
  block->ShowPanel(levelUniqueId);
}

}  // namespace potluck
