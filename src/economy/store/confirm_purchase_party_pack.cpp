/*
 * Offers the party pack at two moments and fills its page. CheckAtStart waits for the store and
 * opens the page at a start; LoadingCanvas_OnDoneLoading opens it on the way back to the lobby,
 * once an early level is completed. Both go through OpenThisPage, which turns the catalogue entry
 * into the current bundle and hands it to the base page. Two flags in the player's save keep
 * either moment from coming twice.
 */
#include "economy/shop/shop_db.h"
#include "economy/shop/shop_refresh_manager.h"
#include "economy/store/confirm_purchase_pack.h"
#include "economy/store/iap_purchaser.h"
#include "engine/core/device.h"
#include "engine/ui/text.h"
#include "foundation/common/utils.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "multiplayer/lobby/top_panel.h"
#include "screens/notices/event_news_page.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

constexpr int kGroups = 5;
constexpr int kThemesPerGroup = 3;

// The cuisines of the themes after the playground, three themes to each.
constexpr const char* kGroupNames[kGroups] = {"Themes/Sushi_Name", "Themes/Soup_Name", "Themes/Burgers_Name",
                                              "Themes/Pizza_Name", "Themes/Fisshy_Name"};

// The early match after which the pack is offered once more.
constexpr int kOfferTheme = 1;
constexpr int kOfferLevel = 2;

auto& Player() { return LocalSaveLoad::data->player; }

// Null when the catalogue has no entry under partyPackId; OpenThisPage then opens nothing.
const ShopItem* PartyPack() {
  const ShopDB& catalogue = *DataBase::instance->shopDB;
  return catalogue.FindSpecialOffer(catalogue.partyPackId);
}

}  // namespace

void ConfirmPurchasePartyPack::Awake() {
  ConfirmPurchasePack::Awake();
  ShopRefreshManager::OnTimerUpdate.Add(this, &ConfirmPurchasePartyPack::ShopRefreshManager_OnTimerUpdate);
  TopPanel::OnLoadBack.Add(this, &ConfirmPurchasePartyPack::LoadingCanvas_OnDoneLoading);
}

void ConfirmPurchasePartyPack::Start() { StartRoutine(CheckAtStart()); }

// Other kinds of bundle are dropped, so this page does not open for them.
void ConfirmPurchasePartyPack::OpenConfirmPurchasePack(BundleType type) {
  if (type == BundleType::SPECIALOFFER) ConfirmPurchasePack::OpenConfirmPurchasePack(type);
}

void ConfirmPurchasePartyPack::OpenThisPage() {
  const ShopItem* pack = PartyPack();
  if (!pack) return;
  // Just the address is kept, so the generated bundle must stay alive for as long as the page may
  // use it.
  currentBundle = &DataBase::instance->shopDB->generateBundle(*pack);
  currentBundleType = BundleType::SPECIALOFFER;
  OpenConfirmPurchasePack(BundleType::SPECIALOFFER);
}

Routine ConfirmPurchasePartyPack::CheckAtStart() {
  if (page && page->isOpened) co_return;
  // The offer is held back until the store knows its products, since IapPurchaser gives an empty
  // price before that. A development build does not wait.
  if (!App::IsDevelopmentBuild()) {
    co_await Until([] { return IapPurchaser::instance && IapPurchaser::instance->IsInitialized(); });
  }
  Utils::Log("Check party pack", this);
  // The news of an event comes first, at the start where it comes or has just come; the pack waits for a later start.
  if (*EventNewsPage::anyEventPage && Player().eventPageShow.empty()) co_return;
  if (EventNewsPage::ComesThisStart()) co_return;
  if (!Player().partyPackShowedAtStart && Player().meta_doneOnbordingTutorial) {
    OpenThisPage();
    Player().partyPackShowedAtStart = true;
    LocalSaveLoad::TrySave();
  }
}

void ConfirmPurchasePartyPack::LoadingCanvas_OnDoneLoading() {
  if ((page && page->isOpened) || Player().partyPackShowedAfterGame) return;
  const auto& themes = DataBase::instance->levelDesignData->themesList;
  const ThemeData* theme = ElementOrDefault(themes, kOfferTheme);
  // Both constants are zero-based: this is the third level of the theme at index 1. A theme or
  // level that is not in the data counts as not completed.
  if (!theme || !InRange(theme->levelDatas, kOfferLevel) || !theme->levelDatas[kOfferLevel].completed) return;
  OpenThisPage();
  Player().partyPackShowedAfterGame = true;
  LocalSaveLoad::TrySave();
}

void ConfirmPurchasePartyPack::ShopRefreshManager_OnTimerUpdate(const std::string& text) {
  if (timer) timer->text = text;
}

void ConfirmPurchasePartyPack::SetSpecialOfferContainer() {
  ConfirmPurchasePack::SetSpecialOfferContainer();

  int locked[kGroups] = {};
  const auto& themes = DataBase::instance->levelDesignData->themesList;
  // Index 0 is the playground and is left out. Themes 1 to 3 fall into group 0, 4 to 6 into group
  // 1; theme 15 gives (15 - 1) / 3 = 4, the last group.
  for (int index = 1; index <= kGroups * kThemesPerGroup; ++index) {
    const ThemeData* theme = ElementOrDefault(themes, index);
    if (!theme) continue;
    for (const LevelData& level : theme->levelDatas) locked[(index - 1) / kThemesPerGroup] += level.locked;
  }
  // The scene may have fewer holders than groups; holders past the fifth are left as they are.
  for (int group = 0; group < std::min(Count(holders), kGroups); ++group) {
    const LevelHolder& holder = holders[group];
    if (holder.levelCount) Localization::SetParameter(holder.levelCount, "num", std::to_string(locked[group]));
    if (holder.description) {
      Localization::SetParameter(holder.description, "theme", Localization::Term(kGroupNames[group], "SUSHI"));
    }
    if (holder.tick) holder.tick->SetActive(locked[group] > 0);
  }
}

}  // namespace potluck
