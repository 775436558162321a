/*
 * Builds the list of tools, the skin page, the upgrade page, the celebration of an upgrade and the
 * popup for an ability. Each page gets a component whose fields are filled with widgets and whose
 * methods take the clicks. The looks, the stars and the skin slots come from shared helpers, so a
 * tool is drawn alike on these pages. The database must be loaded before, as the number of slots
 * and the list of new skins are read while building. Components of other pages are looked up in
 * WhenBuilt, once those pages exist.
 */
#include "scenes/tools/tool_pages.h"
#include "economy/locks/feature_locker.h"
#include "economy/store/purchase_check.h"
#include "engine/ui/snap_scroller.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"
#include "scenes/economy/feature_locks.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"
#include "screens/obtained/you_need_more.h"
#include "screens/tools/tool_customization.h"
#include "screens/tools/upgrade_center.h"
#include "screens/tools/upgrade_panel.h"

namespace potluck::scenes {
namespace {

constexpr int kCardStarSlots = 5;  // of three layers each: fifteen levels
constexpr int kCostRows = 4;
// From the lowest to the highest. The order is also that of drawing, so a later layer covers the
// earlier ones.
constexpr const char* kLayers[] = {"star", "star_amber", "star_purple"};

// The most skins that a single tool has, so slots built once are enough for whichever tool is
// shown. Tools with 3, 0 and 5 skins give 5. Empty entries in the list are skipped, and without a
// skin anywhere there is still one slot.
int SkinSlotCount() {
  int most = 1;
  for (const ToolData* tool : DataBase::instance->levelDesignData->toolsList) {
    if (tool) most = std::max(most, Count(tool->skins));
  }
  return most;
}

// A tool's two pictures, drawn as the kitchen draws them: its ground (a burner, a shadow) is drawn to the tool's own
// frame, under it, so the two share one square. Apart, the ground alone is a stray bar.
struct ToolLook {
  Node tool, ground;
};

ToolLook BuildToolLook(Node square, const char* tool, const char* ground, float inset = 0) {
  // Made in a statement of its own, because the later sibling is drawn on top. Inside the braces
  // the tool would come first, as its field does, and the ground would cover it.
  Node under = square.Picture(ground).Floating().Inset(inset);
  return {.tool = square.Picture(tool).Floating().Inset(inset), .ground = under};
}

// Star slots of three layers, lit from the first layer of every slot on.
Node BuildLayeredStars(Node parent, float size) {
  // With five slots of three layers, level 7 fills the first layer of all five slots and the
  // second layer of two. Everything but the empty stars starts hidden, and the components that
  // hold the row light it.
  Node stars = parent.Row("Stars", 6);
  for (int i = 0; i < kCardStarSlots; ++i) {
    Node slot = kit::Icon(stars, Format("Slot{}", i), "star_empty", size);
    for (const char* layer : kLayers) kit::Icon(slot, layer, layer, size).Hidden();
  }
  return stars;
}

// Fills the root of one card. It runs as a template for the tools list, so it sets up no
// particular tool.
void BuildToolCard(Node root) {
  auto& card = root.AsColumn().Add<ToolUpgrade>();
  Node face = kit::Card(root, "Card").AsRow(kit::kGap).Padding(24);
  Node pictures = kit::Tile(face, "Pictures").Size(240);
  const ToolLook look = BuildToolLook(pictures, "Primary", "Secondary", 16);
  card.primaryImage = look.tool;
  card.secondaryImage = look.ground;

  Node middle = face.Column("Middle", 12).Grow();
  card.toolName = kit::Heading(middle, "Name").OneLine();
  card.starsHolder = BuildLayeredStars(middle, 72);
  Node buttons = middle.Row("Buttons", 16);
  // The three buttons in this row are looks of one action, for an upgrade that is affordable, one
  // that is not, and a tool at its maximum. All three open the same prompt; the last one starts
  // hidden.
  card.upgradeButton =
      kit::Pulse(kit::WithIcon(kit::Button(buttons, "Upgrade", kit::Primary, Term("Tools/Upgrade")), "upgrade"))
          .OnClick(card, &ToolUpgrade::OpenUpgradePrompt);
  card.upgradeButtonNotEnough =
      kit::Button(buttons, "Details", kit::Quiet, Term("Tools/Upgrade")).OnClick(card, &ToolUpgrade::OpenUpgradePrompt);
  card.maxButton = kit::Button(buttons, "Max", kit::Gold, Term("Common/Max"))
                       .OnClick(card, &ToolUpgrade::OpenUpgradePrompt)
                       .Hidden();
  kit::IconButton(buttons, "Skins", "hat", kit::Secondary).OnClick(card, &ToolUpgrade::OpenCustomization);
}

void BuildUpgradeCenter(MainScene& scene) {
  auto sheet = kit::Sheet(scene.sheets, "Tools", Term("Tools/Title"));
  auto& center = sheet.root.Add<UpgradeCenter>();
  // No card is made here. The center gets the list and the template, and makes its cards from
  // them.
  center.toolUpgradeHolder = sheet.body.ScrollColumn("List", 18);
  center.toolUpgradePrefab = DefineTemplate("Tools/Card", BuildToolCard);
  // The lambda outlives this function. It holds the component by reference, not the local sheet.
  scene.WhenBuilt([&scene, &center] { center.homeScreenNotification = FindFeatureLocker(scene, Feature::Tools); });
}

// A skin: its pictures, its bonus, and overlays for being locked or for sale.
ToolSkinSlot& BuildSkinSlot(Node parent, int id, float size) {
  // The slot is taller than wide: under the square picture there is a gap of 12 and a bar of touch
  // height for the bonus. A size of 300 gives a height of 312 plus kTouchSize.
  Node root = parent.Child(Format("Skin{}", id)).Size(size, size + kit::kTouchSize + 12);
  auto& slot = root.Add<ToolSkinSlot>();
  slot.id = id;
  Node frame = root.Box("Frame", kit::kSand, 40).Outline(kit::kOutline, kit::kInk).Height(size).At(kTop);
  const ToolLook look = BuildToolLook(frame, "Main", "Sub", 30);
  slot.mainIcon = look.tool;
  slot.subIcon = look.ground;
  // Added after the pictures so that it darkens them, and before the overlays so that the lock
  // stays bright.
  slot.highlight = frame.Box("Dim", kit::kShade, 40).Hidden();
  // The order is owned, locked, for sale. Nothing is drawn over an owned skin, but its empty node
  // keeps the other two in their places.
  slot.overlays = {frame.Child("Owned"), kit::Icon(frame, "Locked", "lock", size * 0.4f).Hidden(),
                   kit::Icon(frame, "ForSale", "lock", size * 0.4f).Hidden()};
  slot.unlockIt = kit::Pulse(kit::Icon(frame, "Buy", "Inline/1", 80).At(kTopRight, {-8, -8}));
  // A button of its own inside the slot, so a tap on the bonus is told apart from a tap on the
  // skin.
  Node bonus = kit::PillButton(root, "Bonus").Padding({16, 0}).At(kBottom).OnClick(slot, &ToolSkinSlot::ClickBonus);
  slot.effectRoot = bonus;
  slot.effectText = kit::Caption(bonus, "Text").OneLine();
  return slot;
}

void BuildSkinPage(MainScene& scene) {
  auto sheet = kit::Sheet(scene.sheets, "ToolSkins", Term("Tools/Skins_Title"));
  auto& page = sheet.root.Add<ToolCustomization>();
  sheet.body.Align(kCenter);
  Node row = sheet.body.Row("Skins", kit::kGap).Height(440);
  // The slot's id, the index passed to Select and the positions in both lists are all i. Marks and
  // slots must be pushed together, once per turn, to keep that so.
  for (int i = 0; i < SkinSlotCount(); ++i) {
    ToolSkinSlot& slot = BuildSkinSlot(row, i, 300);
    Node(slot.object()).OnClick(page, &ToolCustomization::Select, i);
    // The frame is 300 wide and the mark 324, raised by 12, so a rim of 12 shows on all four
    // sides.
    Node mark = Node(slot.object()).Box("Selected", kit::kYellow, 52).Size(324).At(kTop, {0, 12}).Hidden();
    mark->SetAsFirstSibling();  // a halo behind the frame
    page.selectedMarks.push_back(mark);
    page.slots.push_back(slot);
  }
  kit::Caption(sheet.body, "Hint", Term("Tools/Skins_Hint"));
  Node buttons = sheet.body.Row("Buttons", kit::kGap);
  page.buyButton =
      kit::Button(buttons, "Buy", kit::Gold, Term("Common/Buy")).OnClick(page, &ToolCustomization::BuySelected);
  // The choice is confirmed first, then the sound plays and the page is left.
  page.equipButton = kit::Button(buttons, "Equip", kit::Primary, Term("Tools/Equip"))
                         .OnClick(page, &ToolCustomization::Confirm)
                         .OnClick(kit::Sound("equip"))
                         .OnClick(kit::GoBack(sheet.page));
  scene.WhenBuilt([&scene, &page] { page.purchaseCheck = scene.Find<PurchaseCheck>("PurchaseCheck"); });
}

// Fills one entry of the panel's list in place. The icon and the count stay empty, as the cost
// depends on the tool and its level.
void BuildCostRow(Node parent, UpgradePanel::UpgradeCostUI& row, int index) {
  Node base = parent.Row(Format("Cost{}", index), 16).Height(88);
  row.baseObj = base;
  row.currencyIcon = kit::Icon(base, "Icon", "", 80);
  const kit::BarParts bar = kit::Bar(base.Child("Bar").Grow().AsColumn().Align(kCenter), "Progress", kit::kGreen, 60);
  row.progressFill = bar.fill;
  row.fillText = kit::Outlined(bar.frame, "Count", "", kit::kSmallText).OneLine();
  row.progressComplete = kit::Icon(base, "Done", "check", 72);
}

void BuildSkinCarousel(Node parent, UpgradePanel& panel) {
  Node carousel = kit::Roomy(parent, "Carousel", 470).AsRow(12);
  Node previous = kit::IconButton(carousel, "Previous", "back");
  Node pages = carousel.Child("View").Grow().Pages("Skins");
  // Pages gives the node that holds the pages; the scroller sits on the node around it.
  panel.scroller = pages.Parent().Get<SnapScroller>();
  // Made after the view, so that the row reads arrow, skins, arrow. Both arrows are given to the
  // scroller and have no click handler here.
  Node next = kit::IconButton(carousel, "Next", "next");
  panel.scroller->previousButtons = {previous.Get<Button>()};
  panel.scroller->nextButtons = {next.Get<Button>()};
  for (int i = 0; i < SkinSlotCount(); ++i) {
    Node page = pages.Child(Format("Page{}", i)).Width(420);
    ToolSkinSlot& slot = BuildSkinSlot(page.AsColumn().Align(kCenter), i, 330);
    // A tap goes to the slot itself, unlike on the skin page, where the page gets the index.
    Node(slot.object()).OnClick(slot, &ToolSkinSlot::Select);
    panel.slots.push_back(slot);
  }

  // The newest skins of the tool, when it has some: a line of its own under the carousel, so that it covers neither
  // the arrows nor the picture, and its tag stands beside the looks it tells of.
  auto& badge = parent.Child("NewSkins").Height(110).AsRow().Add<ToolSkinPopup>();
  Node tile = kit::Pill(Node(badge.object()), "Tile").Width(420).Height(110).Padding({20, 0}).Gap(16);
  // A tag, not a badge: it tells of the new looks, and asks for no tap.
  Node tag = kit::Pill(tile, "New", kit::kRed).Size(150, 56).Padding({8, 0});
  kit::Outlined(tag, "Label", Term("Tools/New_Skins"), kit::kSmallText).OneLine().Grow();
  const ToolLook look = BuildToolLook(tile.Child("Look").Size(80), "Up", "Down");
  badge.imgUp = look.tool;
  badge.imgDown = look.ground;
  for (const ToolData* tool : DataBase::instance->levelDesignData->toolsList) {
    // A tool with a single skin has nothing new to show. For the others the last skin counts as
    // the newest, and a tool whose last entry is empty is passed over.
    if (!tool || Count(tool->skins) < 2 || !tool->skins.back()) continue;
    badge.availableToolIds.push_back(tool->uniqueID);
    // The icons are looked up by the tool's id, which must not be negative, while the list above
    // holds unique ids. An id of 4 makes the list 5 long, and an id of 2 after it changes nothing:
    // the maximum keeps icons already stored from being cut off. Ids without a new skin keep empty
    // entries.
    badge.iconsUp.resize(std::max<size_t>(badge.iconsUp.size(), tool->id + 1));
    badge.iconsDown.resize(badge.iconsUp.size());
    badge.iconsUp[tool->id] = tool->skins.back()->GetIcon();
    badge.iconsDown[tool->id] = tool->skins.back()->GetSecondaryIcon();
  }
  panel.newSkinPopup = badge;
}

// Gives the panel that shows while the page is open.
Node BuildUpgradePage(MainScene& scene) {
  // The title is empty here and handed to the panel, as one page serves all the tools.
  auto sheet = kit::Sheet(scene.sheets, "ToolUpgrade", "");
  auto& panel = sheet.root.Add<UpgradePanel>();
  panel.title = sheet.title;
  Node body = sheet.body.ScrollColumn("Content", 20);
  BuildSkinCarousel(body, panel);

  panel.starsHolder = BuildLayeredStars(body, 96);  // as the tools list and the celebration show them
  panel.effectDescription = kit::Heading(body, "Effect").OneLine();
  panel.description = kit::Caption(body, "Description");

  Node price = kit::Card(body, "Price").Padding(32).Gap(12);
  Node head = price.Row("Head", 16);
  panel.upgradeRequirmentsTitle = kit::Heading(head, "Next", Term("Tools/Next_Level")).OneLine().Align(kLeft).Grow();
  panel.bonusText = kit::Outlined(head, "Bonus", "", kit::kHeadingText, kit::kGreen).OneLine().Width(260);
  // Sized before the loop, since each row is filled through a reference to its entry.
  panel.costRequirments.resize(kCostRows);
  for (int i = 0; i < kCostRows; ++i) BuildCostRow(price, panel.costRequirments[i], i);

  Node buttons = body.Row("Buttons", kit::kGap);
  panel.canUpgrade = kit::WithIcon(kit::Button(buttons, "Upgrade", kit::Primary, Term("Tools/Upgrade")), "upgrade")
                         .OnClick(panel, &UpgradePanel::UpgradeTool)
                         .OnClick(kit::Sound("upgrade"));
  panel.cannotUpgrade = kit::Button(buttons, "NotEnough", kit::Quiet, Term("Tools/Not_Enough"))
                            .OnClick(panel, &UpgradePanel::CannotUpgrade);
  // Done does not leave the page itself. It asks the panel to check the skin, and the page goes
  // back when the panel raises OnConfirm.
  kit::Button(buttons, "Done", kit::Secondary, Term("Tools/Equip")).OnClick(panel, &UpgradePanel::CheckValidSkin);
  panel.OnConfirm.Wire(kit::GoBack(sheet.page));

  scene.WhenBuilt([&scene, &panel] {
    panel.purchaseCheckPanel = scene.Find<PurchaseCheck>("PurchaseCheck");
    panel.upgradeCenter = scene.Find<UpgradeCenter>();
    panel.abilityPopup = scene.Find<ToolAbilityPopup>();
    // The panel needs the page of that popup and not the popup component. If the scene has none,
    // the field stays as it was.
    if (YouNeedMore* popup = scene.Find<YouNeedMore>()) panel.youNeedMore = popup->GetComponent<UI_PageBase>();
  });
  return sheet.panel;
}

// Takes the panel of the upgrade page, so that page has to be built before.
void BuildCelebration(MainScene& scene, Node upgradePage) {
  auto dialog = kit::Dialog(scene.popups, "ToolUpgraded", Term("Tools/Upgraded"), kit::Gold);
  dialog.page.OpenPageEvent.Wire(kit::Sound("level_up"));
  auto& popup = dialog.root.Add<ToolUpgraded>();
  popup.upgradePanel = upgradePage;
  Node pictures = kit::Tile(dialog.body, "Pictures").Size(320).Align(kCenter);
  // The bobbing is applied to a node around both pictures, so the tool and its ground move as one.
  const ToolLook look = BuildToolLook(kit::Bob(pictures.Child("Look").Floating().Inset(24)), "Tool", "Second");
  popup.upgradedTool = look.tool;
  popup.secondUpgradedTool = look.ground;
  popup.upgradedToolText = kit::Heading(dialog.body, "Name");
  popup.starsHolder = BuildLayeredStars(dialog.body, 96);
  kit::Button(dialog.body, "Continue", kit::Primary, Term("Common/Continue"))
      .OnClick(dialog.page, &UI_PageBase::ClosePage);
}

// The title and the details are left empty for the component, which also gets the page so that it
// can open it.
void BuildAbilityPopup(MainScene& scene) {
  auto dialog = kit::Dialog(scene.popups, "ToolAbility", "", kit::Special);
  auto& popup = dialog.root.Add<ToolAbilityPopup>();
  popup.page = dialog.page;
  popup.title = dialog.title;
  popup.details = kit::Body(dialog.body, "Details");
  kit::Button(dialog.body, "Ok", kit::Primary, Term("Common/OK")).OnClick(dialog.page, &UI_PageBase::ClosePage);
}

}  // namespace

void BuildToolPages(MainScene& scene) {
  BuildUpgradeCenter(scene);
  BuildSkinPage(scene);
  // The inner call runs first, so the upgrade page exists when the celebration is tied to it.
  BuildCelebration(scene, BuildUpgradePage(scene));
  BuildAbilityPopup(scene);
}

}  // namespace potluck::scenes
