/*
 * Builds the wardrobe sheet, with its mirror, profile, tabs and shelves, and the fitting room
 * shown along with the purchase dialog. One CharacterCustomisationPanel on the node above both
 * pages receives the references and answers the buttons. There is a single chef, moved between the
 * mirror and the fitting room's stand as that room opens and closes. The purchase dialog and the
 * naming page belong to other builders, so they are looked up once the scene is complete.
 */
#include "economy/cosmetics/character_customisation_panel.h"
#include "economy/cosmetics/cosmetic_item_slot.h"
#include "economy/cosmetics/selection_bar.h"
#include "economy/currencies/experience.h"
#include "economy/items/purchase.h"
#include "economy/locks/feature_locker.h"
#include "economy/store/purchase_check.h"
#include "foundation/data/data_base.h"
#include "scenes/economy/avatar.h"
#include "scenes/economy/economy_pages.h"
#include "scenes/economy/feature_locks.h"
#include "scenes/kit/pages.h"
#include "scenes/kitchen/looks.h"
#include "scenes/main_scene.h"
#include "screens/settings/set_name_page.h"

namespace potluck::scenes {
namespace {

using Wardrobe = CharacterCustomisationPanel;

constexpr float kChefHeight = 430;
constexpr float kMostOnStand = 0.8f;  // the chef's scale in the fitting room, where there is room for it

// How a shelf lays its slots out.
struct Shelf {
  int columns;
  Vec2 cell;
};
// Columns and cells are matched so that the shelves come out about equally wide with their gaps of
// 16: 4 * 236 + 48 = 992 here, 5 * 186 + 64 = 994 for variants and 3 * 320 + 32 = 992 for skins.
// Change a column count and its cell width together.
constexpr Shelf kSetShelf{4, {236, 180}};
constexpr Shelf kVariantShelf{5, {186, 160}};

void BuildSlot(Node root) {
  auto& slot = root.Add<cosmeticItemSlot>();
  slot.input = root.OnClick(slot, &cosmeticItemSlot::ButtonClicked);
  root.Box("Ground", kit::kCream, 32).Outline(4, kit::kStone);
  slot.outline = root.Box("Worn", kWhite, 32).Outline(kit::kOutline, kit::kInk);
  slot.image = root.Picture("Picture").Inset(12);
  slot.lockIcon = kit::Icon(root, "Lock", "lock", 56).At(kBottomRight, {-8, 8});
  slot.unlockableNotification = kit::Pulse(kit::Icon(root, "Coupon", "Inline/12", 76).At(kBottomRight, {-4, 0}));
  Node count = kit::Badge(root, "Count");
  // The badge is kept as well as its label, so that the count can be hidden along with its ground.
  slot.numberGroup = count;
  slot.numberText = kit::LabelOf(count);
}

void BuildSkinSlot(Node root) {
  BuildSlot(root);
  // Needs BuildSlot to have run, since it reads the image set there. The smile is a child of that
  // picture, so it moves and hides with it.
  Node(root.Get<cosmeticItemSlot>().image->object()).Picture("Smile", "Avatar/Emotions/idle#3d2418");
}

Ref<SelectionBar> BuildBar(Node shelves, const char* name, CosmeticSlotType type, Shelf shelf, Node wornColor) {
  // The grid starts hidden, and carries the bar as well as being the parent its slots are spawned
  // under.
  Node grid = shelves.Grid(name, shelf.columns, shelf.cell, 16).Hidden();
  auto& bar = grid.Add<SelectionBar>();
  bar.type = type;
  bar.slotTemplate = DefineTemplate("Wardrobe/Slot", BuildSlot);
  bar.spawnParent = grid;
  bar.colorTemplate = wornColor;
  return bar;
}

void BuildShelves(Node body, Wardrobe& wardrobe) {
  Node shelves = body.ScrollColumn("Shelves", 40);
  // Never shown by this code: it is a color sample that all seven bars share as their
  // colorTemplate.
  Node worn = body.Box("WornColor", kit::kYellow).Hidden();
  wardrobe.selectionBarHead = BuildBar(shelves, "Heads", CosmeticSlotType::head, kSetShelf, worn);
  wardrobe.selectionBarFace = BuildBar(shelves, "Faces", CosmeticSlotType::face, kSetShelf, worn);
  wardrobe.selectionBarBody = BuildBar(shelves, "Bodies", CosmeticSlotType::body, kSetShelf, worn);
  wardrobe.selectionBarHair = BuildBar(shelves, "Hairs", CosmeticSlotType::hair, kVariantShelf, worn);
  wardrobe.selectionBarEmotion = BuildBar(shelves, "Emotions", CosmeticSlotType::emotion, kVariantShelf, worn);
  wardrobe.selectionBarCostume = BuildBar(shelves, "Cloths", CosmeticSlotType::costume, kVariantShelf, worn);
  wardrobe.selectionBarSkin = BuildBar(shelves, "Skins", CosmeticSlotType::skin, {3, {320, 280}}, worn);
  // Has to follow BuildBar, which gives each bar the plain slot and would otherwise overwrite this
  // one.
  wardrobe.selectionBarSkin->slotTemplate = DefineTemplate("Wardrobe/SkinSlot", BuildSkinSlot);
}

void BuildTabs(Node body, Wardrobe& wardrobe) {
  // The first part names the tab's node and also completes its translation key, so "Hair" becomes
  // "Wardrobe/Hair". The order counts too: the three lists filled below share one index, 0 for
  // Hair up to 3 for Skin.
  constexpr std::pair<const char*, void (Wardrobe::*)()> kTabs[] = {{"Hair", &Wardrobe::TurnOnHead},
                                                                    {"Face", &Wardrobe::TurnOnFace},
                                                                    {"Outfit", &Wardrobe::TurnOnBody},
                                                                    {"Skin", &Wardrobe::TurnOnSkin}};
  Node row = body.Row("Tabs", 12).Height(kit::kTouchSize);
  for (const auto& [name, turnOn] : kTabs) {
    // Starting each tab at width 1 and letting it grow shares the row evenly, however long the
    // labels are.
    Node tab = row.Child(name).Width(1).Grow().OnClick(wardrobe, turnOn);
    wardrobe.optionButtons.push_back(tab.Box("Normal", kit::kStone, 32).Outline(kit::kOutline, kit::kInk));
    // Despite its name, optionButtonsOff holds the yellow look of the selected tab, and
    // optionButtons the plain one.
    wardrobe.optionButtonsOff.push_back(tab.Box("Selected", kit::kYellow, 32).Outline(kit::kOutline, kit::kInk));
    kit::Body(tab, "Label", Term(Format("Wardrobe/{}", name))).OneLine().Inset({18, 8});
    wardrobe.unlockableNotifications.push_back(kit::Badge(tab).Hidden());
  }
}

// Gives the button that changes the name.
Node BuildProfile(Node parent, Wardrobe& wardrobe) {
  Node card = kit::Card(parent, "Profile").Grow().Gap(16);
  Node names = card.Row("Names", 12);
  Node texts = names.Column("Texts").Width(1).Grow();
  wardrobe.playerNameText = kit::Heading(texts, "Name").PlainText().OneLine().Align(kLeft);
  wardrobe.playerKitchenText = kit::Caption(texts, "Kitchen").PlainText().OneLine().Align(kLeft);
  // The first of two handlers on this button. The one that opens the naming page is added in
  // BuildWardrobe, which is why the button is returned.
  Node rename = kit::IconButton(names, "Rename", "pencil", kit::Gold).OnClick(wardrobe, &Wardrobe::ClickSettingName);
  wardrobe.nameAlert = kit::Badge(rename);

  wardrobe.playerExp = DataBase::instance->exp;
  wardrobe.playerLevel = kit::Heading(card, "Level").Align(kLeft);
  const kit::BarParts bar = kit::Bar(card, "Experience", kit::kPurple, 60);
  wardrobe.fill = bar.fill;
  wardrobe.expBarText = kit::Outlined(bar.frame, "Points", "", kit::kSmallText).OneLine();
  return rename;
}

// While the purchase dialog is up, the chef steps out of the wardrobe and stands over it, to try things on.
void BuildFittingRoom(Node parent, Wardrobe& wardrobe, Node chef) {
  auto room = kit::Page(parent, "FittingRoom");
  kit::Backdrop(room, kit::Rays);
  // One layer above the popups, so that the chef is drawn over the purchase dialog and not behind
  // it.
  Node stand = room.body.Child("Stand")
                   .Size(kChefHeight)
                   .At(kTop, {0, -kit::kTopBarHeight})
                   .Scale(kMostOnStand)
                   .Layer(kit::kPopupLayer + 1);
  // Over the dialog's title, however tall the dialog and the screen: the try-on button sits on the dialog's card.
  stand.Add<EachFrame>().refresh = [stand, &wardrobe] {
    const PurchaseCheck* dialog = wardrobe.purchaseCheckPanel.get();
    // The dialog is unknown until the scene is built, and may have no try-on button. The stand
    // then keeps the scale it has.
    if (!dialog || !dialog->tryItButton || !dialog->tryItButton->parent()) return;
    // Half a button's height above the card's edge is kept clear for the title.
    const float cardTop = dialog->tryItButton->parent()->worldRect().max.y + kit::kButtonHeight / 2;
    const float room = stand->worldRect().max.y - cardTop;
    // The room is measured in world units, so it is divided by the parent's scale to give a local
    // one. With a parent scale of 1, a room of 301 gives 301 / 430 = 0.7, while 430 is held to 0.8
    // and 100 is raised to 0.5.
    const float scale = std::clamp(room / kChefHeight / stand->parent()->LocalToWorld().yAxis.y, 0.5f, kMostOnStand);
    stand->transform.localScale = {scale, scale};
  };
  room.page.OpenPageEvent.Wire([chef, stand] { chef->SetParent(stand); });
  // The mirror is captured now, while the chef still stands in it. Asked for at closing time, the
  // chef's parent would be the stand.
  room.page.ClosePageEvent.Wire([chef, mirror = chef.Parent()] { chef->SetParent(mirror); });
  wardrobe.topPanel = room.page;
}

}  // namespace

void BuildWardrobe(MainScene& scene) {
  Node root = scene.sheets.Child("Customisation");
  auto& wardrobe = root.Add<Wardrobe>();
  auto sheet = kit::Sheet(root, "Wardrobe", Term("Wardrobe/Title"));

  // The chef's height plus the mirror's outline above and below.
  Node top = sheet.body.Row("Top", kit::kGap).Height(kChefHeight + 2 * kit::kOutline);
  Node mirror = top.Box("Mirror", kit::kBlue, 48).Outline(kit::kOutline, kit::kInk).Width(400);
  Node chef = BuildAvatar(mirror, "Chef", kChefHeight, AvatarImageController::Type::lobby).Move(0, -4);
  wardrobe.displayAvatar = chef;
  Node rename = BuildProfile(top, wardrobe);

  BuildTabs(sheet.body, wardrobe);
  BuildShelves(sheet.body, wardrobe);
  Node buttons = sheet.body.Row("Buttons", kit::kGap);
  kit::WithIcon(kit::Button(buttons, "Shuffle", kit::Secondary, Term("Wardrobe/Shuffle")), "refresh")
      .OnClick(wardrobe, &Wardrobe::RandomizeCosmetic);
  kit::Button(buttons, "Save", kit::Primary, Term("Wardrobe/Save"))
      .OnClick(wardrobe, &Wardrobe::SaveCosmetic)
      .OnClick(kit::Sound("equip"))
      .OnClick(kit::GoBack(sheet.page));
  // Comes after the chef has been put in the mirror, because the fitting room remembers the chef's
  // parent at this point as the place to return to.
  BuildFittingRoom(root, wardrobe, chef);

  scene.WhenBuilt([&scene, &wardrobe, rename] {
    wardrobe.homeScreenNotification = FindFeatureLocker(scene, Feature::Wardrobe);
    // If there is no seller, purchaseCheckPanel is left as it was and the stand's refresh returns
    // early.
    if (const auto* seller = scene.Find<Purchase>())
      wardrobe.purchaseCheckPanel = seller->GetComponent<PurchaseCheck>();
    if (const auto* naming = scene.Find<SetNamePage>()) {
      // Without a naming page the button is left with ClickSettingName alone.
      rename.OnClick(naming->GetComponent<UI_PageBase>(), &UI_PageBase::OpenPage);
    }
  });
}

}  // namespace potluck::scenes
