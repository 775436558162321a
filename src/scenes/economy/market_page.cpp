/*
 * Builds the market sheet: a refresh strip, a scrolling list of slots and two notices. The slots
 * are not made here; MarketBoard receives the holder and two templates, one for goods and one for
 * the video stall. Each template carries both an offer view and a locked view, with references to
 * them stored in its MarketSlot. Links to other pages wait for WhenBuilt, because those pages may
 * be built after this one.
 */
#include "economy/items/booster.h"
#include "economy/items/consumables_db.h"
#include "economy/locks/feature_locker.h"
#include "economy/market/market_board.h"
#include "economy/market/market_slot.h"
#include "economy/store/purchase_check.h"
#include "engine/ui/scroll_view.h"
#include "foundation/data/data_base.h"
#include "match/gm.h"
#include "scenes/economy/feature_locks.h"
#include "scenes/economy/market_pages.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"

namespace potluck::scenes {
namespace {

constexpr float kSlotHeight = 220;

// Builds the view of an open slot. Texts and icon start empty and are reached through the
// references in `slot`; `ad` changes the button's tone and width and adds the video mark.
void BuildOffer(Node card, MarketSlot& slot, bool ad) {
  Node offer = card.Row("Offer", kit::kGap).Height(kSlotHeight);
  slot.unlocked = offer;
  Node picture = kit::Tile(offer, "Picture").Size(kSlotHeight);
  slot.itemIcon = picture.Picture("Icon").Inset(20);
  slot.itemQuantity = kit::Outlined(picture, "Quantity", "", kit::kBodyText).OneLine().Size(150, 70).At(kBottomRight);

  Node words = offer.Column("Words", 4).Grow();
  slot.itemName = kit::Heading(words, "Name").OneLine().Align(kLeft);
  slot.itemDescription = kit::Caption(words, "Category").OneLine().Align(kLeft);

  // The video stall says what it asks in words, which take more room than a price.
  Node buy =
      kit::Button(offer, "Price", ad ? kit::Special : kit::Primary, "", kit::kBodyText).Width(ad ? 400 : 280).Grow(0);
  // The tap opens the purchase dialog rather than buying at once.
  buy.OnClick(slot, &MarketSlot::OpenPurchaseCheck);
  // The button's own label is the price text, so writing itemPrice changes what the button says.
  slot.itemPrice = kit::LabelOf(buy);
  if (ad) slot.watchAdObj = kit::Icon(buy, "Video", "video", 72).Floating().CenterAt(kTopLeft, {8, -8});

  // Bought: the offer stays in sight, under a stamp.
  Node sold = offer.Box("Sold", kit::kCream.WithAlpha(0.8f), 32).Floating().Inset(-8);
  slot.purchasedOverlay = sold;
  slot.purchasedBoard = kit::Ribbon(sold, "Stamp", Term("Market/Sold"), kit::Primary).Size(360, 110).At(kCenter);
  // The stamped overlay takes the pointer, so a sold offer's buy button beneath it cannot be
  // pressed again.
  sold.BlocksPointer();
}

// Builds the view of a slot that is still closed. It has the same height as the offer, so a card
// keeps its size when one view gives way to the other.
void BuildLock(Node card, MarketSlot& slot) {
  Node lock = card.Row("Locked", kit::kGap).Height(kSlotHeight).OnClick(slot, &MarketSlot::OpenLockedTip);
  slot.lockedUI = lock;
  Node padlock = kit::Tile(lock, "Padlock", kit::kStone).Size(kSlotHeight);
  kit::Icon(padlock, "Lock", "lock", 120);
  slot.slotUnlockLevel = kit::Outlined(padlock, "Level", "", kit::kBodyText).OneLine().Size(120, 64).At(kBottom);

  Node words = lock.Column("Words", 12).Grow();
  slot.requirementText = kit::Body(words, "Requirement", Term("Market/Slot_Level")).OneLine().Align(kLeft);
  slot.lockedFill = kit::Bar(words, "Progress", kit::kPurple, 44).fill;

  // The button and the row around it both lead to OpenLockedTip, so a tap beside the button gives
  // the same answer.
  Node open = kit::Pulse(kit::Button(lock, "Open", kit::Gold, Term("Market/Open_Slot"), kit::kBodyText));
  slot.unlockNow = open.Width(280).Grow(0).OnClick(slot, &MarketSlot::OpenLockedTip);
  slot.unlockNowLower = kit::Badge(padlock);
}

// Both views are built into the one card, and the slot holds them as `unlocked` and `lockedUI`.
// Neither is hidden here, so which one shows is up to MarketSlot.
void BuildSlot(Node root, bool ad) {
  auto& slot = root.AsColumn().Add<MarketSlot>();
  // A card's own room at the sides, where the Open button pulses, and less above and below.
  Node card = kit::Card(root, "Card", ad ? kit::kSand : kit::kCream).Padding({32, 20});
  BuildOffer(card, slot, ad);
  BuildLock(card, slot);
}

void BuildRefreshStrip(Node parent, MarketBoard& board) {
  Node strip = kit::Card(parent, "Refresh").AsRow(kit::kGap).Padding(24, 20, 24, 20);
  Node time = strip.Column("Time", 4).Grow();
  kit::Caption(time, "Label", Term("Market/New_Goods")).OneLine().Align(kLeft);
  Node clock = time.Row("Clock", 12).Align(kLeft);
  kit::Icon(clock, "Icon", "clock", 64);
  board.readyTimeText = kit::Heading(clock, "Countdown").OneLine().Align(kLeft).Grow();

  // Gives the three refresh buttons the same width of 330 and the same text size. The free and
  // video buttons have fixed words, while the gem button starts with an empty label that becomes
  // refreshCost below.
  const auto button = [&](const char* name, kit::Tone tone, Wording label, const char* icon) {
    return kit::WithIcon(kit::Button(strip, name, tone, std::move(label), kit::kBodyText), icon).Width(330).Grow(0);
  };
  board.freeRefreshObj = button("FreeRefresh", kit::Primary, Term("Market/Refresh"), "refresh")
                             .OnClick(board, &MarketBoard::FreeRefreshMarketboard);
  board.adRefreshObj = button("AdRefresh", kit::Special, Term("Market/Refresh"), "video")
                           .OnClick(board, &MarketBoard::WatchAdToRefreshMarketBoard);
  Node gems = button("GemRefresh", kit::Secondary, "", "refresh").OnClick(board, &MarketBoard::UpdateMarketBoard);
  board.gemRefreshObj = gems;
  board.refreshCost = kit::LabelOf(gems);
}

// A small message with one OK button that closes it. The page is returned so that the board can
// keep it and open it when needed.
UI_PageBase& BuildNotice(MainScene& scene, const char* name, const char* title, const char* text, const char* icon) {
  auto dialog = kit::Dialog(scene.popups, name, Term(title), kit::Secondary);
  kit::Bob(kit::Icon(dialog.body, "Icon", icon, 200));
  kit::Body(dialog.body, "Text", Term(text));
  kit::Button(dialog.body, "Ok", kit::Primary, Term("Common/OK")).OnClick(dialog.page, &UI_PageBase::ClosePage);
  return dialog.page;
}

// Finds the booster variant that stands for a market refresh: the first one of the first booster
// with that currency. Null entries and boosters without variants are passed over, and null is
// returned if none is left. The result points into boosterVars itself, so it holds only while that
// element stays in place.
BoosterVariance* RefreshPack() {
  for (Booster* booster : DataBase::instance->consumablesDB->boosterDatas) {
    if (booster && booster->boostCurrencyType == CurrencyType::MarketRefresh && !booster->boosterVars.empty()) {
      return &booster->boosterVars.front();
    }
  }
  return nullptr;
}

}  // namespace

void BuildMarket(MainScene& scene) {
  auto sheet = kit::Sheet(scene.sheets, "Market", Term("Market/Title"));
  auto& board = sheet.root.Add<MarketBoard>();
  // DataBase::instance and its consumablesDB must be loaded before this call, as RefreshPack reads
  // them straight away.
  board.refreshItem = RefreshPack();
  BuildRefreshStrip(sheet.body, board);

  Node slots = sheet.body.ScrollColumn("Slots", 18);
  board.marketSlotHolder = slots;
  // The holder is the scrolled content, and the ScrollView sits on its parent.
  board.marketScroll = slots.Parent().Get<ScrollView>();
  board.marketSlotPrefab = DefineTemplate("Market/Slot", [](Node root) { BuildSlot(root, false); });
  board.marketAdSlotPrefab = DefineTemplate("Market/AdSlot", [](Node root) { BuildSlot(root, true); });
  sheet.page.OpenPageEvent.Wire(board, &MarketBoard::DelayImpression);

  board.marketRefreshed =
      BuildNotice(scene, "MarketRefreshed", "Market/Refreshed_Title", "Market/Refreshed_Text", "market");
  board.lockedTip = BuildNotice(scene, "MarketLocked", "Market/Locked_Title", "Market/Locked_Text", "lock");

  // These lookups can come back empty. The locker and the purchase dialog are then stored as null,
  // while the last two steps are skipped, so without a shop page nothing is wired here for a
  // player who cannot afford a refresh.
  scene.WhenBuilt([&scene, &board] {
    board.homeScreenNotification = FindFeatureLocker(scene, Feature::Market);
    board.purchaseCheck = scene.Find<PurchaseCheck>("PurchaseCheck");
    if (GM* gm = scene.Find<GM>()) gm->marketBoard = board;
    if (UI_PageBase* shop = scene.Find<UI_PageBase>("Shop")) {
      board.OnPlayerCannotAffordMarketRefresh.Wire(*shop, &UI_PageBase::OpenPage);
    }
  });
}

}  // namespace potluck::scenes
