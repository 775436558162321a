/*
 * Builds the dialog that sells a single item, with a price row for each condition and a row of
 * buttons for the ways to pay. The buttons exist side by side from the start, and PurchaseCheck
 * holds references to them and to their labels. Most ways out share one `close` callback that goes
 * back through the page stack. The pages that the dialog can lead to are looked up once the scene
 * is built.
 */
#include "economy/cosmetics/character_customisation_panel.h"
#include "economy/items/purchase.h"
#include "economy/store/purchase_check.h"
#include "match/gm.h"
#include "scenes/economy/market_pages.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"

namespace potluck::scenes {
namespace {

// An item can show at most this many price rows in this dialog, named Cost0 to Cost2.
constexpr int kCostRows = 3;

// The label is returned beside the button because its words start empty. The three upsells share
// one handler, so the press itself does not say which of them was used.
PurchaseCheck::ObjWithText BuildUpsell(Node parent, const char* name, kit::Tone tone, PurchaseCheck& check) {
  Node button = kit::Button(parent, name, tone, "").OnClick(check, &PurchaseCheck::UpsellButtonPressed);
  return {button, kit::LabelOf(button)};
}

}  // namespace

// Each row carries two complete versions, one with a tick and one in red with a warning, and
// CostBar holds both. Neither is hidden here, so CostBar has to choose between them.
Ref<CostBar> BuildCostBar(Node parent, int index) {
  Node bar = kit::Pill(parent, Format("Cost{}", index)).Gap(16).Padding({28, 0});
  auto& cost = bar.Add<CostBar>();
  Node met = bar.Row("Met", 16).Grow();
  cost.requirmentMetText = kit::Body(met, "Text").OneLine().Grow();
  kit::Icon(met, "Tick", "check", 64);
  Node notMet = bar.Row("NotMet", 16).Grow();
  cost.requirmentNotMetText = kit::Body(notMet, "Text").OneLine().Grow().Tint(kit::kRed);
  kit::Icon(notMet, "Short", "warning", 64);
  cost.requirmentsMet = met;
  cost.requirmentsNotMet = notMet;
  return cost;
}

void BuildPurchaseDialog(MainScene& scene) {
  auto dialog = kit::Dialog(scene.popups, "PurchaseCheck", Term("Market/Buy_Title"), kit::Gold);
  dialog.page.trackForBack = true;  // the back key puts it away
  auto& check = dialog.root.Add<PurchaseCheck>();
  dialog.root.Add<Purchase>().tag = "item";
  // Used for closing throughout the dialog instead of ClosePage, so that the back stack stays in
  // step with what is on show.
  const Callback<> close = kit::GoBack(dialog.page);  // it is on the back stack

  Node header = kit::Tile(dialog.body, "Header").AsRow(kit::kGap).Padding(24);
  Node picture = header.Child("Picture").Size(220);
  check.itemImage = kit::Bob(picture.Picture("Image"));
  check.itemAmount =
      kit::Outlined(picture, "Amount", "", kit::kBodyText).OneLine().Size(160, 70).At(kBottomRight, {20, -10});
  Node words = header.Column("Words", 8).Grow();
  check.itemName = kit::Heading(words, "Name").Align(kLeft);
  check.itemDescription = kit::Caption(words, "Description").Align(kLeft);

  Node costs = dialog.body.Column("Costs", 12);
  for (int i = 0; i < kCostRows; ++i) check.conditionBars.push_back(BuildCostBar(costs, i));

  // Trying a look on is a side way, over the row of ways to pay, so that its words never crowd theirs.
  check.tryItButton = kit::WithIcon(kit::Button(dialog.body, "TryIt", kit::Quiet, Term("Market/Try_It")), "shirt")
                          .OnClick(check, &PurchaseCheck::TryThisItem);
  Node buttons = dialog.body.Row("Buttons", kit::kGap);
  // A purchase, the sound and the closing hang on the same press. The Claim button below does the
  // same without the sound.
  check.purchasableUI = kit::Button(buttons, "Buy", kit::Primary, Term("Market/Buy"))
                            .OnClick(check, &PurchaseCheck::Purchased)
                            .OnClick(kit::Sound("purchase"))
                            .OnClick(close);
  check.free = kit::Button(buttons, "Claim", kit::Primary, Term("Market/Claim"))
                   .OnClick(check, &PurchaseCheck::Purchased)
                   .OnClick(close);
  check.watchVideoAd = kit::WithIcon(kit::Button(buttons, "Watch", kit::Special, Term("Market/Watch")), "video")
                           .OnClick(check, &PurchaseCheck::WatchVideo);
  // The Watch button does not close the dialog when pressed; the dialog stays until the video has
  // been paid out.
  check.OnVideoPaid.Wire(close);
  check.notPurchasableUI = {kit::Button(buttons, "GetMore", kit::Secondary, Term("Market/Get_More"))
                                .OnClick(check, &PurchaseCheck::DontHaveEnoughItem)};
  check.GemUpsell = BuildUpsell(buttons, "GemUpsell", kit::Special, check);
  check.CoinUpsell = BuildUpsell(buttons, "CoinUpsell", kit::Gold, check);
  check.IapUpsell = BuildUpsell(buttons, "IapUpsell", kit::Gold, check);
  check.OnPlayerCanAffordItem.Wire(close);
  check.OnPlayerCantAffordItem.Wire(check, &PurchaseCheck::DontHaveEnoughItem);
  check.closeDialog.Wire(close);

  kit::CloseButton(dialog).OnClick(close);
  // Hung on the page's close event rather than on the close button, so that the component also
  // hears of closings by the back key or after a purchase.
  dialog.page.ClosePageEvent.Wire(check, &PurchaseCheck::PurchaseCheckClosed);

  scene.WhenBuilt([&scene, &check] {
    // Turns a page name into a callback that is fit to wire even when the page does not exist; it
    // then does nothing. The reference is checked again on each call, in case the page has gone
    // since.
    const auto opener = [&scene](const char* name) -> Callback<> {
      UI_PageBase* page = scene.Find<UI_PageBase>(name);
      if (!page) return [] {};
      return [page = Ref<UI_PageBase>(page)] {
        if (page) page->OpenPage();
      };
    };
    // Two different pages are involved: storePage is the one named "Store", while openStore and
    // openStoreFromMarket both open the one named "Shop".
    check.storePage = scene.Find<UI_PageBase>("Store");
    check.openMarket.Wire(opener("Market"));
    check.openStore.Wire(opener("Shop"));
    check.openStoreFromMarket.Wire(opener("Shop"));
    if (GM* gm = scene.Find<GM>()) gm->customisationPanel = scene.Find<CharacterCustomisationPanel>();
  });
}

}  // namespace potluck::scenes
