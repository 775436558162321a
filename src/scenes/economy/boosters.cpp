/*
 * Builds two views of the boosters chosen for a match: a dialog with the active places above the
 * stock, and a row of places for another page. Both fill their places through BuildPlace, and each
 * slot is registered in a list of the ActivateBooster on the dialog's root, which the slots point
 * back to. The row does not depend on the dialog being built first, as its slots are connected
 * only once the scene is built.
 */
#include "economy/boosters/activate_booster.h"
#include "economy/boosters/booster_slots.h"
#include "economy/items/consumables_db.h"
#include "foundation/data/data_base.h"
#include "match/board/level_controller.h"
#include "scenes/economy/economy_pages.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"

namespace potluck::scenes {
namespace {

// Gives the look of the place when it holds a booster, for more to be added.
Node BuildPlace(Node place, RoomBoosterSlot& slot, float iconSize) {
  // Both looks lie in the same place, and the filled one starts hidden. Taking a RoomBoosterSlot
  // lets the dialog's slots and the room row's share this.
  Node empty = place.Box("Empty", kit::kStone.WithAlpha(0.5f), 32);
  kit::Icon(empty, "Icon", "plus", iconSize * 0.6f).Alpha(0.45f);
  slot._emptyHolder = empty;

  Node filled =
      kit::PopIn(kit::Tile(place, "Filled", kit::kYellow).Outline(kit::kOutline, kit::kInk).Padding(14).Hidden());
  slot._activeHolder = filled;
  slot._icon = kit::Icon(filled, "Icon", "", iconSize);
  return filled;
}

void BuildActivePlace(Node row, ActivateBooster& manager) {
  Node place = row.Child("Place").Width(1).Grow();
  auto& slot = place.Add<ActiveBoosterSlot>();
  slot._manager = manager;
  // The text and the withdraw button go inside the filled look, so they vanish with it when the
  // place is empty.
  Node filled = BuildPlace(place, slot, 130);
  slot._helperText = kit::Caption(filled, "Effect").Tint(kit::kInk).Height(90);
  slot._canRemoveBoosterUI = kit::IconButton(filled, "Withdraw", "close")
                                 .Floating()
                                 .CenterAt(kTopRight, {-24, -24})
                                 .Scale(0.75f)
                                 .OnClick(slot, &ActiveBoosterSlot::CancelBoosterOffer);
  manager._activeBoosterSlots.push_back(slot);
}

void BuildStock(Node shelf, ActivateBooster& manager) {
  Node tile = kit::Tile(shelf, "Booster").Gap(2).Padding(14);
  auto& slot = tile.Add<BoosterSlotScript>();
  slot._manager = manager;
  tile.OnClick(slot, &BoosterSlotScript::OfferBooster);
  slot.icon = kit::Icon(tile, "Icon", "", 130);
  slot.boosterName = kit::Body(tile, "Name").OneLine();
  slot.helperText = kit::Caption(tile, "Effect").Height(90);
  slot.amountText = kit::Outlined(tile, "Amount").Floating().Size(80).At(kTopRight, {-10, -6});
  slot.notPurchasedOverlay = tile.Box("None", kit::kCream.WithAlpha(0.6f), 32).Floating();
  manager._boosterSlots.push_back(slot);
}

}  // namespace

void BuildBoosters(MainScene& scene) {
  auto dialog = kit::Dialog(scene.sheets, "Boosters", Term("Boosters/Title"), kit::Special);
  auto& manager = dialog.root.Add<ActivateBooster>();
  dialog.body.Gap(kit::kGap);

  kit::Body(dialog.body, "Hint", Term("Boosters/Hint"));
  Node places = dialog.body.Row("Active", kit::kGap).Height(260);
  for (int i = 0; i < ActivateBooster::kMaxActiveBoosters; ++i) BuildActivePlace(places, manager);

  kit::Heading(dialog.body, "Yours", Term("Boosters/Yours"));
  Node shelf = dialog.body.Grid("Stock", 3, {260, 310}, kit::kGap);
  // Only the number of tiles comes from the database; no booster is assigned to a tile here. The
  // database must exist before this runs.
  for (int i = 0; i < Count(DataBase::instance->consumablesDB->consumableBoostersDatas); ++i)
    BuildStock(shelf, manager);
  kit::Button(dialog.body, "Done", kit::Primary, Term("Common/OK")).OnClick(dialog.page, &UI_PageBase::ClosePage);

  // The match starts whether or not this player has finished choosing.
  LevelController::OnStartInitialisation.Add(dialog.page, &UI_PageBase::ClosePage);
}

Node BuildRoomBoosters(MainScene& scene, Node parent) {
  Node row = parent.Row("RoomBoosters", kit::kGap).Height(150);
  for (int i = 0; i < ActivateBooster::kMaxActiveBoosters; ++i) {
    Node place = row.Child("Place").Size(150);
    auto& slot = place.Add<ConfirmLevelBoosterSlot>();
    place.OnClick(slot, &ConfirmLevelBoosterSlot::OpenBoosterPage);
    BuildPlace(place, slot, 116);
    // ActivateBooster comes from BuildBoosters, so that must have run for this scene by the time
    // the callback does. The slot captured is the component itself, not a local, so the reference
    // stays good after this function returns.
    scene.WhenBuilt([&scene, &slot] {
      slot._manager = scene.Find<ActivateBooster>();
      slot._manager->_confirmLevelActiveBoosters.push_back(slot);
    });
  }
  return row;
}

}  // namespace potluck::scenes
