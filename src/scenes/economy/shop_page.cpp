/*
 * Builds the shop sheet, the templates for its entries, and the marks elsewhere that point to it.
 * BuildShop creates the Shop component and its ShopRefreshManager, then gives them empty holders,
 * panels and countdown texts section by section. Entries for sale are defined as templates for
 * Shop to use, while the two free entries are built straight into the list. Each entry is filled
 * through the references collected in its ShopEntryBase fields. The countdown on the home screen
 * and the badges in the wardrobe come last, once the scene is complete, because they attach to
 * objects made by other builders.
 */
#include "economy/cosmetics/character_customisation_panel.h"
#include "economy/locks/feature_locker.h"
#include "economy/shop/medal_offer.h"
#include "economy/shop/offer_alert.h"
#include "economy/shop/promotion.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_db.h"
#include "economy/shop/shop_refresh_manager.h"
#include "economy/shop/singular_booster.h"
#include "economy/shop/special_offer.h"
#include "engine/ui/scroll_view.h"
#include "foundation/data/data_base.h"
#include "scenes/economy/avatar.h"
#include "scenes/economy/economy_pages.h"
#include "scenes/economy/feature_locks.h"
#include "scenes/economy/shop_pages.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"
#include "services/save/save_records.h"

namespace potluck::scenes {
namespace {

// The most kinds of goods that the big tile or a promotion card can show; the smaller tiles have a
// single place.
constexpr int kGoodsRows = 6;
constexpr float kGoodSize = 150;
constexpr float kTileWidth = 310;   // three to a row
constexpr float kTileHeight = 420;  // a line of name, the goods and a buy button

// The rows of goods that an entry fills, in a grid of `columns`.
Node BuildGoods(Node parent, ShopEntryBase& entry, int rows, int columns, float size = kGoodSize) {
  // The height follows the content, so the grid grows with its rows. Six goods in 5 columns take
  // two rows, which at size 150 makes 150 + 12 + 150 = 312.
  Node grid = parent.Grid("Goods", columns, {size, size}, 12).HugHeight();
  for (int i = 0; i < rows; ++i) {
    Node good = grid.Box(Format("Good{}", i), kit::kSand, 28).Hidden();
    // Places are added in order and start hidden, so an entry shows as many as it has goods.
    // itemObj is the box to switch on; the icon and the amount are its children.
    entry.items.push_back({
        .itemObj = good,
        .itemIcon = good.Picture("Icon").Inset(14),
        .itemQuantity =
            kit::Outlined(good, "Amount", "", kit::kSmallText).OneLine().Height(50).At(kBottomRight, {-8, 4}),
    });
  }
  return grid;
}

Node BuildBuyButton(Node parent, ShopEntryBase& entry, kit::Tone tone = kit::Primary) {
  Node buy = kit::Button(parent, "Buy", tone, "", kit::kHeadingText);
  // BundlePressed is overloaded, and the cast picks the version without arguments. Without it the
  // compiler could not tell which one to wire.
  buy.OnClick(entry, static_cast<void (ShopEntryBase::*)()>(&ShopEntryBase::BundlePressed));
  entry.costText = kit::LabelOf(buy);
  return buy;
}

// The big tile at the top. Special promotions share it.
template <class Entry>
void BuildSpecialOfferTile(Node root, const char* specificBundle, kit::Tone tone) {
  // The padding of 56 at the top leaves room for the name ribbon, which is centred on the card's
  // upper edge and so stands out above it.
  auto& entry = root.AsColumn().Padding(0, 56, 0, 0).Add<Entry>();
  // Ties the tile to a bundle id. The two wrappers below pass the same ids that DefineTemplates
  // uses as keys, so the two places must agree.
  entry.specificBundle = specificBundle;
  Node card = kit::Card(root, "Card").Padding(36, 90, 36, 36).Gap(20);
  entry.itemContent = card;
  entry.specialOfferName = kit::LabelOf(kit::Ribbon(card, "Name", "", tone).Floating().CenterAt(kTop));

  // Hidden until an entry has a picture for it; the holder and the picture are kept apart so that
  // the whole strip can be switched on.
  Node promo = card.Child("Promotion").Height(200).Hidden();
  entry.promotionalImage = {.obj = promo, .image = promo.Picture("Picture")};
  BuildGoods(card, entry, kGoodsRows, 5);

  Node currencies = card.Row("Currencies", kit::kGap).Height(96);
  // Builds one pill and writes its icon and text into the entry's fields through the reference
  // parameters, so coins and gems look alike.
  const auto currency = [&](const char* name, Ref<Image>& icon, Ref<Text>& quantity) {
    Node pill = kit::Pill(currencies, name).Width(300).Grow(0);
    icon = kit::Icon(pill, "Icon", "", 70);
    quantity = kit::Heading(pill, "Amount").OneLine();
  };
  currency("Coins", entry.softCurrencyIcon, entry.softCurrencyQuantity);
  currency("Gems", entry.hardCurrencyIcon, entry.hardCurrencyQuantity);
  BuildBuyButton(card, entry, kit::Gold);
}

void BuildDefaultOffer(Node root) { BuildSpecialOfferTile<SpecialOffer>(root, Shop::kDefaultOffer, kit::Special); }
void BuildDefaultPromotion(Node root) {
  BuildSpecialOfferTile<SpecialPromotion>(root, Shop::kDefaultPromotion, kit::Danger);
}

// A card with the name and goods on the left and the price on the right.
template <class Entry>
Entry& BuildPromotionCard(Node root, Ref<Text> Entry::* name) {
  // `name` is a pointer to the member that holds the title, since each entry type calls that field
  // something else. This lets one function serve Promotion and CosmeticPromotion.
  auto& entry = root.AsColumn().Add<Entry>();
  Node card = kit::Card(root, "Card").AsRow(kit::kGap).Padding(28);
  entry.itemContent = card;
  Node goods = card.Column("Contents", 12).Width(1).Grow();
  entry.*name = kit::Heading(goods, "Name").OneLine().Align(kLeft);
  // Smaller goods in 4 columns leave room for the price: 4 * 130 + 3 * 12 = 556 wide, with a fifth
  // and sixth good on a second row.
  BuildGoods(goods, entry, kGoodsRows, 4, 130);
  Node side = card.Column("Side", 12).Width(300);
  Node ends = side.Row("Ends", 8).Height(56);
  kit::Icon(ends, "Clock", "clock", 44);
  entry.cooldownText = kit::Caption(ends, "Cooldown").OneLine().Grow();
  BuildBuyButton(side, entry);
  return entry;
}

void BuildPromotion(Node root) { BuildPromotionCard<Promotion>(root, &Promotion::promotionName); }

void BuildCosmeticPromotion(Node root) {
  auto& entry = BuildPromotionCard<CosmeticPromotion>(root, &CosmeticPromotion::cosmeticPromotionName);
  // Relies on BuildPromotionCard having stored the card as itemContent.
  Node card = Node(*entry.itemContent);
  Node mirror = card.Box("Mirror", kit::kBlue, 36).Outline(kit::kOutline, kit::kInk).Size(220, 300);
  // The card is a row and its contents already exist, so the mirror has to be moved to the front
  // to stand on the left.
  mirror->SetAsFirstSibling();
  entry.avatarController = BuildAvatar(mirror, "Chef", 260, AvatarImageController::Type::lobby);
}

void BuildSingularBoosterTile(Node root) {
  auto& entry = root.AsColumn().Add<SingularBooster>();
  Node tile = kit::Card(root, "Card").Padding(20).Gap(12);
  entry.itemContent = tile;
  entry.singularBoosterName = kit::Body(tile, "Name").OneLine();
  // One large good in place of a grid, since this entry sells a single item.
  BuildGoods(tile, entry, 1, 1, 170);
  BuildBuyButton(tile, entry).Height(120);
}

void BuildMedalOfferTile(Node root) {
  auto& entry = root.AsColumn().Add<MedalOffer>();
  Node tile = kit::Card(root, "Card").Padding(20).Gap(12);
  entry.itemContent = tile;
  entry.medalOfferAmount = kit::Body(tile, "Name").OneLine();
  BuildGoods(tile, entry, 1, 1, 170);
  Node bonus = tile.Box("Bonus", kit::kRed, Image::kRound).Outline(5, kit::kInk).Floating().Size(150, 64);
  bonus.At(kTopRight, {-4, -76});  // on the picture's corner, clear of the name
  // Holder and text are separate references, so an offer without a bonus can hide the whole red
  // label.
  entry.visibleBonusHolder = bonus;
  entry.visibleBonusTxt = kit::Outlined(bonus, "Label", "", kit::kSmallText).OneLine().Inset({10, 4});
  BuildBuyButton(tile, entry, kit::GemPack).Height(120);
}

// A free entry, paid with a video.
template <class Entry>
Entry& BuildFreeEntry(Node parent, const char* name, Ref<Text> Entry::* title, int charges) {
  // Unlike the templates, this makes its own root inside `parent`. Width 1 with Grow lets the two
  // free entries share the row equally.
  Node root = parent.Column(name).Width(1).Grow();
  auto& entry = root.Add<Entry>();
  // `charges` is the limit on how many can be saved up, and it comes from the save record's
  // constants, so the shop and the saved data use the same number.
  entry.maxItemCount = charges;
  // The object's name is used here as well, so renaming the entry also changes the details it
  // reports.
  entry.engagementDetails = name;
  Node tile = kit::Card(root, "Card").Padding(20).Gap(10);
  entry.itemContent = tile;
  entry.*title = kit::Body(tile, "Name").OneLine();
  BuildGoods(tile, entry, 1, 1, 170);
  Node status = tile.Row("Status", 12).Height(60);
  entry.limitText = kit::Outlined(status, "Charges", "", kit::kBodyText, kit::kAmber).OneLine().Width(110).Grow(0);
  kit::Icon(status, "Clock", "clock", 44);
  entry.cooldownText = kit::Caption(status, "Refill").OneLine().Grow();
  Node watch = kit::WithIcon(kit::Button(tile, "Watch", kit::Primary, Term("Shop/Free"), kit::kHeadingText), "video");
  // Wired to RewardPressed, where the paid tiles use BundlePressed. The label is a fixed term, and
  // no costText is set.
  watch.Height(120).OnClick(entry, &ShopEntryBase::RewardPressed);
  return entry;
}

// A titled column in the list. The section is returned so that the caller can put its holder
// inside, under the heading.
Node Section(Node list, const char* name, Term title) {
  Node section = list.Column(name, 16);
  kit::Heading(section, "Heading", std::move(title)).Align(kLeft);
  return section;
}

// The special offer and its countdown. Gives its holder.
Node BuildOfferSection(Node list, Shop& shop, ShopRefreshManager& clock) {
  Node section = list.Column("Offer", 16);
  Node header = section.Row("Header", kit::kGap).Height(80);
  kit::Heading(header, "Heading", Term("Shop/Special_Offer")).Align(kLeft).Grow();
  // The pill and its text go to the refresh manager rather than to Shop, as the countdown is its
  // work. The pill starts hidden.
  Node bar = kit::Pill(header, "Countdown", kit::kYellow).Width(420).Grow(0).Hidden();
  kit::Icon(bar, "Clock", "clock", 56);
  clock.specialOfferBar = bar;
  clock.specialOfferCountdown = kit::Body(bar, "Time").OneLine();

  Node holder = section.Column("Holder", kit::kGap);
  shop.specialOfferHolder = holder;
  // Stands next to the holder, not in it, so clearing the holder's entries leaves this note in
  // place.
  Node none = kit::Tile(section, "NoOffer").Padding(28).Hidden();
  kit::Body(none, "Note", Term("Shop/No_Offer"));
  shop.noSpecialOfferPanel = none;
  return holder;
}

void BuildPromotionSection(Node list, Shop& shop) {
  Node section = Section(list, "Deals", Term("Shop/Deals"));
  // Shop receives the empty column, into which promotions are meant to go; the note below takes
  // its place when there are none.
  shop.promotionsHolder = section.Column("Holder", kit::kGap);
  Node none = kit::Tile(section, "NoDeals").Padding(28).Hidden();
  kit::Body(none, "Note", Term("Shop/No_Deals"));
  shop.noPromotionPanel = none;
}

void BuildFreeSection(Node list, Shop& shop) {
  Node section = Section(list, "Free", Term("Shop/Free_Gifts"));
  Node row = section.Row("Entries", kit::kGap);
  // These are finished entries rather than templates, so they exist once, and Shop keeps a
  // reference to each.
  shop.rewardBooster = BuildFreeEntry<SingularBooster>(row, "FreeBooster", &SingularBooster::singularBoosterName,
                                                       SaveRecords::ShopInfo::kMostBoosterCharges);
  shop.rewardGems = BuildFreeEntry<MedalOffer>(row, "FreeGems", &MedalOffer::medalOfferAmount,
                                               SaveRecords::ShopInfo::kMostGemCharges);
}

void DefineTemplates(Shop& shop) {
  // The keys are the bundle ids that the tiles also carry as specificBundle. A new kind of big
  // tile needs an entry here and a builder with the same id.
  shop.specialOfferTemplates = {
      {Shop::kDefaultOffer, DefineTemplate("Shop/SpecialOffer", BuildDefaultOffer)},
      {Shop::kDefaultPromotion, DefineTemplate("Shop/SpecialPromotion", BuildDefaultPromotion)},
  };
  shop.promotionTemplate = DefineTemplate("Shop/Promotion", BuildPromotion);
  // Tool skins use the ordinary promotion card, so a change to that template changes both.
  shop.toolSkinPromotionTemplate = shop.promotionTemplate;
  shop.cosmeticPromotionTemplate = DefineTemplate("Shop/CosmeticPromotion", BuildCosmeticPromotion);
  shop.singularBoosterTemplate = DefineTemplate("Shop/Booster", BuildSingularBoosterTile);
  shop.medalOfferTemplate = DefineTemplate("Shop/Gems", BuildMedalOfferTile);
}

// A copy of the offer's countdown over the home screen's shop button. The clock shows and hides the pill, two levels
// above the text.
void BuildHomeCountdown(const MainScene& scene, ShopRefreshManager& clock) {
  // The path names each level down to the button, so renaming or moving an object on the way loses
  // the countdown. That gives a warning, and the shop itself still works.
  Object* button = scene.home->Find("Home/Panel/Safe/Menu/Shop");
  if (!button) return Log::Warning("The home screen has no shop button for the offer's countdown");
  // On the bar's edge above the button, clear of its picture and of its neighbour's badge.
  Node pill = kit::Pill(*button, "OfferCountdown", kit::kYellow).Floating().Size(230, 60).CenterAt(kTop, {-10, 40});
  // The row does not take the pointer, and it is the level between the pill and the text. Adding
  // or removing a level here would make the clock switch the wrong object.
  Node row = pill.Row("Row", 6).IgnoresPointer();
  clock.promotionsCountdownHome = kit::Caption(row, "Time").OneLine().Tint(kit::kInk);
}

// Badges in the wardrobe for the offers of outfits, each shown while its offer is on. A tap goes to the shop.
void BuildWardrobeOfferAlerts(const MainScene& scene, UI_PageBase& shopPage) {
  auto* wardrobe = scene.Find<CharacterCustomisationPanel>();
  // A wardrobe that is absent and one without a "Mirror" end the same way, with the warning below
  // and no badges.
  Object* mirror = wardrobe ? wardrobe->object().FindDescendant("Mirror") : nullptr;
  if (!mirror) return Log::Warning("The wardrobe has no mirror for the offers of outfits");
  const ShopDB& catalogue = *DataBase::instance->shopDB;
  // Goes through both lists in the catalogue and makes one badge for each offer marked as a
  // cosmetic set. With two such offers among five, the wardrobe gets two badges.
  for (const auto* offers : {&catalogue.eventOffers, &catalogue.specialOffers}) {
    for (const ShopItem& offer : *offers) {
      if (!offer.isCosmeticSet) continue;
      // The badges share one position at the top of the mirror, so they would overlap if two
      // offers were on together.
      Node badge = kit::PillButton(*mirror, offer.bundleId, kit::kYellow).Floating().Width(300).At(kTop, {0, -16});
      badge.Hidden().OnClick(shopPage, &UI_PageBase::OpenPage);
      auto& alert = badge.Add<OfferAlert>();
      // The bundle id is how the alert knows its offer; it also names the badge object.
      alert.id = offer.bundleId;
      kit::Icon(badge, "Gift", "Items/gift#9a62d8", 52);
      alert.timer = kit::Caption(badge, "Time").OneLine().Tint(kit::kInk);
      // The wardrobe keeps the list of alerts, which is why this has to run after its panel has
      // been built.
      wardrobe->offerAlerts.push_back(alert);
    }
  }
}

}  // namespace

void BuildShop(MainScene& scene) {
  auto sheet = kit::Sheet(scene.sheets, "Shop", Term("Home/Shop"));
  // On the panel, so that a press rebuilds it only while it is on show.
  auto& shop = sheet.panel.Add<Shop>();
  auto& clock = sheet.root.Child("Clock").Add<ShopRefreshManager>();
  // The clock needs the shop, and the sections below fill in fields of both, so the two components
  // are made first.
  clock.shop = shop;
  DefineTemplates(shop);

  Node list = sheet.body.ScrollColumn("List", 40);
  shop.scroller = list.Parent().Get<ScrollView>();
  // Height 1 is the top of the list, so each opening starts there and not where the player last
  // stopped.
  sheet.page.OpenPageEvent.Wire(shop.scroller, &ScrollView::SetVerticalNormalizedPosition, 1.f);
  // Store prices are known only once the store has answered, which may be after the shop was first drawn.
  sheet.page.OpenPageEvent.Wire(shop, &Shop::UpdateShop);
  sheet.page.OpenPageEvent.Wire(shop, &Shop::ImpressionsAll);

  BuildOfferSection(list, shop, clock);
  BuildPromotionSection(list, shop);
  // Tiles stand three to a row, taking 3 * 310 = 930 units and two gaps. HugHeight lets the
  // section grow as entries are added, so the list scrolls instead of cutting them off.
  shop.singularBoostersHolder = Section(list, "Boosters", Term("Shop/Boosters"))
                                    .Grid("Holder", 3, {kTileWidth, kTileHeight}, kit::kGap)
                                    .HugHeight();
  shop.medalOffersHolder =
      Section(list, "Gems", Term("Shop/Gems")).Grid("Holder", 3, {kTileWidth, kTileHeight}, kit::kGap).HugHeight();
  // This section must stay last in the list, because the mark below brings the player to it by
  // scrolling to the very end.
  BuildFreeSection(list, shop);
  Node more =
      kit::IconButton(sheet.title.Parent(), "StoreButton", "shop", kit::Secondary).At(kRight, {-kit::kMargin, 0});

  // Below the list rather than over it, so that it hides no card's name or price.
  Node freeMark = kit::Pulse(kit::PillButton(sheet.body, "FreeMark", kit::kYellow).HugWidth());
  kit::Icon(freeMark, "Gift", "Items/gift#f2553d", 64);
  kit::Body(freeMark, "Note", Term("Shop/Free_Below")).OneLine();
  // Height 0 is the bottom of the list, where the free entries are.
  freeMark.OnClick(shop.scroller, &ScrollView::SetVerticalNormalizedPosition, 0.f);
  shop.freeMark = freeMark;

  // The button beside the title is handed on, so that the further shop pages can be tied to it.
  BuildShopPages(scene, more);
  scene.WhenBuilt([&scene, &clock] {
    // The locker sits on the home screen's shop button and is null if the scene has none.
    clock.storeLocker = FindFeatureLocker(scene, Feature::Shop);
    BuildHomeCountdown(scene, clock);
  });
  scene.WhenBuilt([&scene, &page = sheet.page] { BuildWardrobeOfferAlerts(scene, page); });
}

}  // namespace potluck::scenes
