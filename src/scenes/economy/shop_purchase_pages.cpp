/*
 * Builds the node trees of the store and the purchase dialogs and hands each component the nodes
 * it fills, shows or hides at run time. BuildShopPages runs one builder per page; the two pack
 * dialogs share BuildPackPage, BuildContainers and BuildPackPrice, and the limited bundle joins
 * them at BuildPricePart. Texts that depend on the offer start blank and their containers hidden.
 * DataBase::instance has to be set before the build, because the store and the upsell read through
 * it directly. The link from a price part to the store is looked up by name once the whole scene
 * is built.
 */
#include "economy/store/confirm_purchase_pack.h"
#include "economy/store/iap_purchaser.h"
#include "economy/store/limited_bundle_ui.h"
#include "economy/store/purchase_check.h"
#include "economy/store/store.h"
#include "economy/store/store_item.h"
#include "economy/store/upsell.h"
#include "engine/ui/scroll_view.h"
#include "foundation/data/data_base.h"
#include "scenes/economy/avatar.h"
#include "scenes/economy/market_pages.h"
#include "scenes/economy/shop_pages.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"

namespace potluck::scenes {
namespace {

using ShopItemUI = ShopEntryBase::ShopItemUI;

// Slots are made up front and hidden, this many in each goods list, so a list costs the same nodes
// however few goods an offer has.
constexpr int kRows = 6;
constexpr int kIncludesRows = 4;
constexpr Vec2 kStoreTile{310, 420};  // three to a row, each a name, a picture, its amount and a price

// The default size matches the 150 by 150 cells of BuildGoods; only the single item asks for more.
// The slot starts hidden with a blank amount, so one that is never filled shows nothing.
ShopItemUI BuildGood(Node parent, std::string name, float size = 150) {
  Node good = parent.Box(std::move(name), kit::kSand, 28).Size(size).Hidden();
  return {
      .itemObj = good,
      .itemIcon = good.Picture("Icon").Inset(14),
      .itemQuantity = kit::Outlined(good, "Amount", "", kit::kSmallText).OneLine().Height(50).At(kBottomRight, {-8, 4}),
  };
}

// With five columns the grid is 5 * 150 + 4 * 12 = 798 wide and the sixth good wraps to a second
// row. The order of the returned slots is the order of the cells.
std::vector<ShopItemUI> BuildGoods(Node parent, int columns = 5) {
  Node grid = parent.Grid("Goods", columns, {150, 150}, 12).HugHeight();
  std::vector<ShopItemUI> rows;
  rows.reserve(kRows);
  for (int i = 0; i < kRows; ++i) rows.push_back(BuildGood(grid, Format("Good{}", i)));
  return rows;
}

// Builder of the "Shop/IncludesTag" template. The label is the one node the tag keeps, and it is
// blank until someone fills it.
void BuildIncludesTag(Node root) {
  auto& tag = root.Add<IncludesTag>();
  Node pill = kit::Pill(root, "Pill", kit::kSand);
  tag.label = kit::Body(pill, "Label").OneLine();
}

// Makes one hidden container for each kind of offer and gives the pack both the container and the
// slots within. Both pack dialogs call this, so a change here shows in both, and
// ConfirmPurchasePartyPack has to stay convertible to ConfirmPurchasePack&.
void BuildContainers(Node body, ConfirmPurchasePack& pack) {
  Node offer = body.Column("SpecialOffer", 16).Hidden();
  pack.specialOfferContainer = offer;
  Node currencies = offer.Row("Currencies", 12).HugWidth();
  pack.specialOfferTokens = BuildGood(currencies, "Coins");
  pack.specialOfferGems = BuildGood(currencies, "Gems");
  pack.specialOfferItems = BuildGoods(offer);

  Node gems = body.Column("Gems", 12).Hidden();
  pack.gemContainer = gems;
  pack.gemImage = kit::Bob(gems.Picture("Picture").Size(260));
  pack.gemAmount = kit::Outlined(gems, "Amount", "", kit::kTitleText, kit::kBlue).OneLine().Height(90);
  // The pill is kept apart from its label so that the bonus can be hidden as a whole. Unlike the
  // containers it is not hidden here, so it appears along with the gems unless the pack turns it
  // off.
  Node bonus = kit::Pill(gems, "Bonus", kit::kRed).Width(260);
  pack.gemBonusContainer = bonus;
  pack.gemBonus = kit::Outlined(bonus, "Label", "", kit::kBodyText).OneLine();
  pack.gemCost = kit::Caption(gems, "ListPrice").OneLine();

  Node single = body.Column("Single").Hidden();
  pack.singularContainer = single;
  pack.singularItem = BuildGood(single, "Item", 200);

  Node promotion = body.Column("Promotion").Hidden();
  pack.promotionContainer = promotion;
  pack.promotionItems = BuildGoods(promotion);

  Node cosmetic = body.Row("Outfit", kit::kGap).Hidden();
  pack.cosmeticPromotionContainer = cosmetic;
  Node mirror = cosmetic.Box("Mirror", kit::kBlue, 36).Outline(kit::kOutline, kit::kInk).Size(260, 340);
  pack.avatarController = BuildAvatar(mirror, "Chef", 300, AvatarImageController::Type::lobby);
  // Three columns need 3 * 150 + 2 * 12 = 474, which leaves room for the 260 wide mirror beside
  // them; five would need 798.
  pack.comseticPromotionItems = BuildGoods(cosmetic.Column("Coupons").Grow(), 3);
}

// Only BuildConfirmPurchasePack calls this, so the party pack gets no container, template or rows
// from here. The rows are made empty, and the template kept beside them supplies their tags.
void BuildIncludes(Node body, ConfirmPurchasePack& pack) {
  Node includes = body.Column("Includes", 10).Hidden();
  pack.includesContainer = includes;
  kit::Heading(includes, "Heading", Term("Shop/Includes")).Align(kLeft);
  pack.includesTagPrefab = DefineTemplate("Shop/IncludesTag", BuildIncludesTag);
  for (int i = 0; i < kIncludesRows; ++i) {
    pack.includesHolders.push_back(includes.Row(Format("Row{}", i), 12).Height(88));
  }
}

constexpr int kCostRows = 3;

// The price rows of a page that sells through a purchase dialog of its own, with its buttons: `buy` for the buy and
// claim buttons, which then close the page. A player who lacks the price is sent to the store.
PurchaseCheck& BuildPricePart(MainScene& scene, const kit::PageParts& dialog, UI_PageBase& page, Callback<> buy) {
  // The reference is to a component on the dialog's root and not to a local, so the deferred
  // lambda below can still use it after this function has returned.
  auto& check = dialog.root.Add<PurchaseCheck>();
  Node costs = dialog.body.Column("Costs", 12);
  for (int i = 0; i < kCostRows; ++i) check.conditionBars.push_back(BuildCostBar(costs, i).get());
  Node buttons = dialog.body.Row("Buttons", kit::kGap);
  // The handlers are added in the order they matter: the purchase is asked for first, while the
  // page still holds its offer, and closing comes last.
  check.purchasableUI = kit::Button(buttons, "Buy", kit::Primary, Term("Common/Buy"))
                            .OnClick(buy)
                            .OnClick(kit::Sound("purchase"))
                            .OnClick(page, &UI_PageBase::ClosePage);
  // Runs the same callback as the buy button, but without the purchase sound.
  check.free = kit::Button(buttons, "Claim", kit::Primary, Term("Market/Claim"))
                   .OnClick(buy)
                   .OnClick(page, &UI_PageBase::ClosePage);
  check.notPurchasableUI = {kit::Button(buttons, "GetMore", kit::Secondary, Term("Market/Get_More"))
                                .OnClick(check, &PurchaseCheck::DontHaveEnoughItem)
                                .OnClick(page, &UI_PageBase::ClosePage)};
  // Deferred so that the lookup does not depend on the order in which pages are built. The name
  // has to match the one BuildStore gives its sheet, and both events open that same page.
  scene.WhenBuilt([&scene, &check] {
    UI_PageBase* store = scene.Find<UI_PageBase>("Store");
    check.storePage = store;
    check.openStore.Wire(store, &UI_PageBase::OpenPage);
    check.openStoreFromMarket.Wire(store, &UI_PageBase::OpenPage);
  });
  return check;
}

// The page of a bundle of the shop. Gives its body, for the price part.
template <class Pack>
kit::PageOf<UI_PageBase> BuildPackPage(MainScene& scene, const char* name, Pack*& made) {
  auto dialog = kit::Dialog(scene.popups, name, "", kit::Special);
  // The caller's pointer type picks Pack, which must offer page, bundleTitle and
  // descriptionHolder. The node keeps the component; the pointer handed back through made is for
  // wiring the rest of the dialog.
  Pack& pack = dialog.root.Add<Pack>();
  made = &pack;
  pack.page = dialog.page;
  kit::CloseButton(dialog).OnClick(dialog.page, &UI_PageBase::ClosePage);
  pack.bundleTitle = dialog.title;
  Node description = kit::Body(dialog.body, "Description");
  // Both fields refer to the same node, once as an object and once as its text.
  pack.descriptionHolder = {.textObject = description, .textMesh = description};
  return dialog;
}

// For coins or gems through the dialog's rows; for real money by a button of the page's own.
void BuildPackPrice(MainScene& scene, const kit::PageParts& dialog, ConfirmPurchasePack& pack, kit::Tone tone) {
  // Dereferences pack.page, so BuildPackPage, which sets it, has to come first.
  pack.purchaseCheck = BuildPricePart(scene, dialog, *pack.page, {pack, &ConfirmPurchasePack::PurchaseThisPack});
  // Sits outside the rows of BuildPricePart and starts hidden, so the pack can swap one way of
  // paying for the other. Its label is blank until a price is written through storePrice.
  Node store = kit::Button(dialog.body, "StoreBuy", tone, "").Hidden();
  store.OnClick(pack, &ConfirmPurchasePack::PurchaseThisPack).OnClick(pack.page, &UI_PageBase::ClosePage);
  pack.storePurchaseButton = store;
  pack.storePrice = kit::LabelOf(store);
}

void BuildConfirmPurchasePack(MainScene& scene) {
  ConfirmPurchasePack* pack = nullptr;
  auto dialog = BuildPackPage(scene, "ConfirmPurchasePack", pack);
  // Children join the body in call order: the contents, then what they include, then the price and
  // its buttons.
  BuildContainers(dialog.body, *pack);
  BuildIncludes(dialog.body, *pack);
  BuildPackPrice(scene, dialog, *pack, kit::Primary);
}

void BuildPartyPack(MainScene& scene) {
  ConfirmPurchasePartyPack* pack = nullptr;
  auto dialog = BuildPackPage(scene, "PartyPack", pack);
  Node countdown = kit::Pill(dialog.body, "Countdown", kit::kYellow).Width(440);
  kit::Icon(countdown, "Clock", "clock", 56);
  pack->timer = kit::Body(countdown, "Time").OneLine();
  BuildContainers(dialog.body, *pack);

  Node lines = dialog.body.Column("Cuisines", 8);
  for (int group = 0; group < 5; ++group) {
    Node line = lines.Row(Format("Cuisine{}", group), 16).Height(64);
    Node tick = kit::Icon(line, "Tick", "check", 56);
    // The fixed width, with no growth, keeps the counts in one column so that the themes line up
    // from line to line.
    Node count = kit::Heading(line, "Count", Term("Shop/Party_Levels")).OneLine().Width(120).Grow(0);
    Node theme = kit::Body(line, "Theme", Term("Shop/Party_Theme")).OneLine().Align(kLeft).Grow();
    // Holders follow the order of the lines, so index 0 is Cuisine0 and index 4 is Cuisine4.
    pack->holders.push_back({.levelCount = count, .description = theme, .tick = tick});
  }
  BuildPackPrice(scene, dialog, *pack, kit::Gold);
}

// While the store answers, and when it says no.
void BuildIapPages(MainScene& scene) {
  Node root = scene.popups.Child("Purchases");
  // The component sits on the node above both dialogs, so it belongs to neither and can hold the
  // page of each.
  auto& pages = root.Add<IapPurchaserUI>();

  auto waiting = kit::Dialog(root, "PurchaseInProgress", Term("Shop/Purchasing"), kit::Secondary);
  kit::Spinner(waiting.body);
  kit::Body(waiting.body, "Note", Term("Shop/Purchasing_Note"));
  // This builder puts no button on the waiting dialog, unlike the failure dialog with its OK, so
  // closing it is left to whoever holds the page.
  pages.purchaseInProgressPage = waiting.page;

  auto failed = kit::Dialog(root, "PurchaseFailed", Term("Shop/Purchase_Failed"));
  kit::Icon(failed.body, "Warning", "warning", 160);
  pages.purchaseFailMessage = kit::Body(failed.body, "Message");
  kit::Button(failed.body, "OK", kit::Primary, Term("Common/OK")).OnClick(failed.page, &UI_PageBase::ClosePage);
  pages.purchaseFailedPage = failed.page;
}

// How the prices on a shelf of the store look. Every shelf's tiles are built from one template, as the last child of
// their shelf, so each tile asks its shelf.
struct ShelfLook : Component {
  // The same tone that BuildStoreItem falls back to when its parent carries no ShelfLook.
  kit::Tone price = kit::Primary;
};

void BuildStoreItem(Node root) {
  // Looks exactly one level up, so a tile has to be under its parent before it is built, and
  // ShelfLook has to be on the grid that holds the tiles.
  const ShelfLook* shelf = root->parent() ? root->parent()->GetComponent<ShelfLook>() : nullptr;
  auto& item = root.AsColumn().Align(kTop).Add<StoreItem>();
  item.coins = DataBase::instance->coins;
  item.gems = DataBase::instance->gems;
  // As high as its cell, as its neighbours are: a pack of gems, which shows no name, has a larger picture instead.
  Node card = kit::Card(root, "Card").Padding(20).Gap(12).Height(kStoreTile.y);
  item.notTimedObj = card;
  item.itemName = kit::Body(card, "Name").OneLine();
  // Takes what the card has left. Of 420, padding uses 40 and the button 120; with a name there
  // are two gaps of 12, leaving 236 less the name's height, and without one a single gap, leaving
  // 248.
  Node picture = card.Box("Picture", kit::kSand, 28).MinSize(0, 170).Grow();
  item.notTimedIcon = picture.Picture("Icon").Inset(16);
  item.quantity = kit::Outlined(picture, "Amount", "", kit::kBodyText).OneLine().Height(64).At(kBottomRight, {-10, 4});
  Node buy = kit::Button(card, "Buy", shelf ? shelf->price : kit::Primary, "", kit::kHeadingText).Height(120);
  buy.OnClick(item, &StoreItem::OpenItem);
  item.notTimedPrice = kit::LabelOf(buy);
}

void BuildStoreBundle(Node root) {
  auto& tile = root.AsColumn().Add<StoreBundle>();
  // As high as its cell, as its neighbours are, whether it shows a countdown under its name or its name alone, which
  // may take two lines.
  Node card = kit::Card(root, "Card", kit::kYellow).Padding(20).Gap(4).Height(kStoreTile.y);
  // The whole card opens the bundle, as this tile has no buy button or price of its own.
  card.OnClick(tile, &StoreBundle::OpenStoreBundle);
  tile.icon = kit::Bob(kit::Icon(card, "Gift", "Items/gift", 150));
  // Growing lets the name take up the room of the timer while that is hidden.
  tile.bundleName = kit::Body(card, "Name").Grow();
  tile.timer = kit::Body(card, "Timer").OneLine().Hidden();
}

// Returns the inner grid and not the column around it, because the grid is what the store fills
// and what a tile finds as its parent.
Node Shelf(Node list, const char* name, Term title, kit::Tone price = kit::Primary) {
  Node shelf = list.Column(name, 16);
  kit::Heading(shelf, "Heading", std::move(title)).Align(kLeft);
  // Filled from the left, as the shop's rows are, whether a shelf holds one tile or six.
  Node holder = shelf.Grid("Holder", 3, kStoreTile, kit::kGap)
                    .Width(3 * kStoreTile.x + 2 * kit::kGap)
                    .HugHeight()
                    .Align(kTopLeft);
  // Has to be set before the first tile arrives: a tile reads the tone once, while it is being
  // built.
  holder.Add<ShelfLook>().price = price;
  return holder;
}

void BuildStore(MainScene& scene, Node storeButton) {
  // BuildPricePart finds this page by the name "Store", so renaming it breaks the way there from
  // the purchase dialogs.
  auto sheet = kit::Sheet(scene.sheets, "Store", Term("Shop/Store"));
  storeButton.OnClick(sheet.page, &UI_PageBase::OpenPage);
  // Stocked at the first opening.
  auto& store = sheet.panel.Add<Store>();
  store.iAPDB = LoadAsset<IAPDB>("Catalogues/IAPDB");
  store.consumablesDB = DataBase::instance->consumablesDB;
  store.storeItemPrefab = DefineTemplate("Store/Item", BuildStoreItem);
  store.storeBundlePrefab = DefineTemplate("Store/Bundle", BuildStoreBundle);

  Node list = sheet.body.ScrollColumn("List", 40);
  // ScrollColumn gives the inner column, whose parent carries the ScrollView. Setting the position
  // to 1 at each opening brings the list back to its top.
  sheet.page.OpenPageEvent.Wire(list.Parent().Get<ScrollView>(), &ScrollView::SetVerticalNormalizedPosition, 1.f);
  store.bundleParent = Shelf(list, "Bundles", Term("Shop/Bundles"));
  store.hardCurrencyParent = Shelf(list, "Gems", Term("Shop/Gems"), kit::GemPack);
  store.consumableBoosterParent = Shelf(list, "Boosters", Term("Shop/Boosters"));
  store.upgradeComponentParent = Shelf(list, "Components", Term("Shop/Components"));
  kit::WithIcon(kit::Button(list, "Restore", kit::Quiet, Term("Shop/Restore")), "refresh").OnClick([] {
    // Without a purchaser the tap does nothing.
    if (IapPurchaser::instance) IapPurchaser::instance->RestorePurchases();
  });
}

// Does without BuildPricePart: there are no cost bars and no check for a missing price here, just
// a line of text and a button that calls BuyPack and then closes the dialog.
void BuildUpsell(MainScene& scene) {
  auto dialog = kit::Dialog(scene.popups, "Upsell", Term("Shop/Gems"), kit::Secondary);
  auto& upsell = dialog.root.Add<Upsell>();
  upsell.page = dialog.page;
  upsell.coins = DataBase::instance->coins;
  upsell.gems = DataBase::instance->gems;
  kit::CloseButton(dialog).OnClick(dialog.page, &UI_PageBase::ClosePage);
  kit::Bob(kit::Icon(dialog.body, "Gems", "Items/gems_3", 260));
  upsell.costText = kit::Heading(dialog.body, "Cost");
  kit::Button(dialog.body, "Buy", kit::Primary, Term("Common/Buy"))
      .OnClick(upsell, &Upsell::BuyPack)
      .OnClick(dialog.page, &UI_PageBase::ClosePage);
}

void BuildLimitedBundle(MainScene& scene) {
  auto dialog = kit::Dialog(scene.popups, "LimitedBundle", "", kit::Gold);
  // LimitedBundleUI has fields of its own for title, timer and contents, so they are wired by hand
  // here and only the price part is shared with the packs.
  auto& page = dialog.root.Add<LimitedBundleUI>();
  page.page = dialog.page;
  page.title = dialog.title;
  kit::CloseButton(dialog).OnClick(dialog.page, &UI_PageBase::ClosePage);
  Node countdown = kit::Pill(dialog.body, "Countdown", kit::kYellow).Width(440);
  kit::Icon(countdown, "Clock", "clock", 56);
  page.timer = kit::Body(countdown, "Time").OneLine();
  page.bundleImage = kit::Bob(dialog.body.Picture("Picture").Size(220));
  page.description = kit::Body(dialog.body, "Description");
  Node contents = dialog.body.Column("Contents", 10);
  for (int i = 0; i < 6; ++i) {
    Node line = kit::Pill(contents, Format("Line{}", i), kit::kSand).Hidden();
    // The whole pill is the activeSlot, so an unused line leaves no empty pill behind.
    page.contentSlots.push_back({.content = kit::Body(line, "Text").OneLine(), .activeSlot = line});
  }
  PurchaseCheck& check = BuildPricePart(scene, dialog, dialog.page, {page, &LimitedBundleUI::PurchaseBundle});
  page.purchaseCheck = check;
  // The buy button's parent is the Buttons row made by BuildPricePart. Hiding it takes the buy,
  // claim and get-more buttons away together, while the cost bars, in a column of their own, stay.
  // This relies on the buy button being a direct child of that row.
  page.NonIapPurchaseButton = Node(*check.purchasableUI).Parent();
}

}  // namespace

void BuildShopPages(MainScene& scene, Node storeButton) {
  BuildStore(scene, storeButton);
  BuildUpsell(scene);
  BuildLimitedBundle(scene);
  BuildConfirmPurchasePack(scene);
  BuildPartyPack(scene);
  BuildIapPages(scene);
}

}  // namespace potluck::scenes
