/*
 * Builds three popups that report a result to the player: an item received, a market slot opened,
 * and something lacking. Each is a dialog with its own component, whose references point at
 * pictures and texts that start empty, and each plays its own sound from the page's open event.
 * The last two close themselves with OK, while the first hands its button to its component.
 */
#include "scenes/economy/market_pages.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"
#include "screens/obtained/item_obtained.h"
#include "screens/obtained/you_need_more.h"

namespace potluck::scenes {
namespace {

// The player dismisses it; the queue closes it and brings the next one.
void BuildItemObtained(MainScene& scene) {
  auto dialog = kit::Dialog(scene.popups, "ItemObtained", Term("Market/Obtained_Title"), kit::Primary);
  dialog.page.OpenPageEvent.Wire(kit::Sound("reward"));
  auto& popup = dialog.root.Add<ItemObtained>();

  Node prize = kit::Tile(dialog.body, "Prize").AsRow(kit::kGap).Padding(32);
  popup.image = kit::Bob(prize.Picture("Picture").Size(240));
  Node amount = prize.Row("Amount", 4);
  // The "x" is a text of its own, so the quantity can be written as a bare number.
  kit::Outlined(amount, "Times", "x", kit::kTitleText, kit::kYellow).OneLine();
  popup.quantity = kit::Outlined(amount, "Quantity", "", kit::kHugeText, kit::kYellow).OneLine();
  popup.itemCategory = kit::Caption(dialog.body, "Category");
  popup.itemName = kit::Heading(dialog.body, "Name");
  popup.itemDescription = kit::Body(dialog.body, "Description");
  // The button goes to TryOpenPage instead of ClosePage. Closing the page directly from here would
  // bypass the component that brings up the next item.
  kit::Button(dialog.body, "Continue", kit::Primary, Term("Common/Continue"))
      .OnClick(popup, &ItemObtained::TryOpenPage);
}

// The picture and quantity belong to the goods in the new slot and are reached through `popup`;
// the title and the sentence below are fixed terms.
void BuildSlotUnlocked(MainScene& scene) {
  auto dialog = kit::Dialog(scene.popups, "MarketSlotUnlocked", Term("Market/Slot_Opened"), kit::Gold);
  dialog.page.OpenPageEvent.Wire(kit::Sound("unlock"));
  auto& popup = dialog.root.Add<MarketSlotUnlocked>();
  Node offer = kit::Tile(dialog.body, "Offer").AsRow(kit::kGap).Padding(32);
  popup.marketSlotImage = kit::Bob(offer.Picture("Picture").Size(220));
  popup.marketSlotQuantity = kit::Outlined(offer, "Quantity", "", kit::kTitleText, kit::kYellow).OneLine();
  kit::Body(dialog.body, "Text", Term("Market/Slot_Opened_Text"));
  kit::Button(dialog.body, "Ok", kit::Primary, Term("Common/OK")).OnClick(dialog.page, &UI_PageBase::ClosePage);
}

void BuildYouNeedMore(MainScene& scene) {
  auto dialog = kit::Dialog(scene.popups, "YouNeedMore", Term("Market/Need_More_Title"), kit::Danger);
  dialog.page.OpenPageEvent.Wire(kit::Sound("denied"));
  auto& popup = dialog.root.Add<YouNeedMore>();
  popup.componentImage = kit::Bob(dialog.body.Picture("Picture").Size(220));
  // This text starts from a term, unlike the empty ones in the other two popups, and the component
  // holds a reference to it.
  popup.requirmentText = kit::Body(dialog.body, "Need", Term("Market/Need_More"));
  kit::Button(dialog.body, "Ok", kit::Primary, Term("Common/OK")).OnClick(dialog.page, &UI_PageBase::ClosePage);
}

}  // namespace

void BuildObtainedPopups(MainScene& scene) {
  BuildSlotUnlocked(scene);
  BuildYouNeedMore(scene);
  BuildItemObtained(scene);
}

}  // namespace potluck::scenes
