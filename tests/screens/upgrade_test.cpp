/*
 * Tests upgrading the pot, the rule that allows it, the popup that names a shortage, the layering
 * of tool pictures and the wearing of skins. Tests set a price on the pot's next level, hand out
 * items, then call the panel, rule or popup and compare holdings, texts or the saved skin. The pot
 * belongs to the shared database, so what one step changes in it is seen by all the later ones.
 * The expected sums rest on the fixture's starting purse of 1000 coins and 100 gems.
 */
#include "economy/economy_test.h"
#include "economy/items/tool_skin.h"
#include "engine/ui/image.h"
#include "engine/ui/snap_scroller.h"
#include "engine/ui/text.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/data/tool_skin_data.h"
#include "foundation/pages/ui_page_base.h"
#include "screens/obtained/you_need_more.h"
#include "screens/tools/tool_customization.h"
#include "screens/tools/upgrade_center.h"
#include "screens/tools/upgrade_panel.h"
#include "screens/tools/upgrade_rule.h"

namespace potluck {
namespace {

// Without an id the component stays null, which is right for coins, gems and coupons, and also
// gives the case of a component row that names nothing.
ItemUnlockRequirement Needs(ItemType type, int cost, std::string_view componentId = {}) {
  UpgradeComponent* component =
      componentId.empty() ? nullptr : DataBase::instance->consumablesDB->returnUpgradeComponent(componentId);
  return {.type = type, .cost = cost, .component = component};
}

// The pot, whose own component is charcoal.
class UpgradeTest : public EconomyTest {
 protected:
  static ToolData& Pot() { return *DataBase::instance->levelDesignData->GetToolDataFromID("CP"); }
  // Replaces the whole price of the level after the current one. After an upgrade that is a
  // different level, so a price must be set again.
  static void Price(std::vector<ItemUnlockRequirement> next) {
    Pot().upgradeConfig[Pot().upgradeLevel + 1].upgradeConditions = std::move(next);
  }
  static float Held(std::string_view componentId) { return Items().returnUpgradeComponent(componentId)->amount; }
  static UpgradePanel& Panel() { return The<UpgradePanel>(); }
  // The short wait lets the page react to the opening before a test reads it.
  void OpenPanel() {
    ToolUpgrade::OnUpgradePageOpen(Pot());
    simulation.Wait(0.1);
  }
  static int SavedSkin() { return LocalSaveLoad::data->FindToolSkinId("CP"); }
  static std::string SkinId(int skin) { return Pot().skins[skin]->GetToolSkin().itemID; }
  // Puts the skin straight into the inventory with no purchase. An open page has to be initialised
  // again before the tests rely on it.
  static void Own(int skin) { Player().inventory.toolSkinIds.push_back(SkinId(skin)); }
};

TEST_F(UpgradeTest, AnUpgradeTakesEachComponentRowFromItsOwnComponent) {
  // The pot's own component, UC0400, is held but not asked for, so a payment taken from the wrong
  // stack would show: 5 - 3 = 2, 2 - 2 = 0, and 4 stays 4.
  Give("UC0100", 5);
  Give("UC0200", 2);
  Give("UC0400", 4);
  Price({Needs(ItemType::UpgradeComponent, 3, "UC0100"), Needs(ItemType::UpgradeComponent, 2, "UC0200"),
         Needs(ItemType::Coin, 100), Needs(ItemType::Gem, 10)});
  const int level = Pot().upgradeLevel;
  OpenPanel();
  ASSERT_TRUE(Panel().canUpgrade->activeSelf());

  Panel().UpgradeTool();
  EXPECT_EQ(Pot().upgradeLevel, level + 1);
  EXPECT_EQ(Held("UC0100"), 2);
  EXPECT_EQ(Held("UC0200"), 0);
  EXPECT_EQ(Held("UC0400"), 4) << "the pot's own component paid for another's row";
  EXPECT_EQ(Coins(), 900);
  EXPECT_EQ(Gems(), 90);

  // The same price again is more than is held: the button is gone, and a late tap pays nothing.
  Price({Needs(ItemType::UpgradeComponent, 3, "UC0100")});
  // The price was changed behind the panel's back, so the panel must be refreshed before its
  // button can be judged. Three are asked and two are held.
  Panel().UpdatePanelUI();
  EXPECT_FALSE(Panel().canUpgrade->activeSelf());
  Panel().UpgradeTool();
  EXPECT_EQ(Pot().upgradeLevel, level + 1);
  EXPECT_EQ(Held("UC0100"), 2);
}

TEST_F(UpgradeTest, TheUpgradeRuleTestsComponentsCoinsAndGemsOnly) {
  struct Case {
    std::vector<ItemUnlockRequirement> next;
    bool upgradable;
  };
  Give("UC0100", 2);
  // Holding exactly the price is enough, as with 2 of 2 components and 1000 of 1000 coins, while
  // 101 gems against 100 is not. A coupon row does not block although no coupon was given, and a
  // component row without a component blocks even at a cost of 0.
  const Case kCases[] = {
      {{}, true},
      {{Needs(ItemType::Coupon, 99)}, true},
      {{Needs(ItemType::UpgradeComponent, 2, "UC0100"), Needs(ItemType::Coin, 1000)}, true},
      {{Needs(ItemType::UpgradeComponent, 3, "UC0100")}, false},
      {{Needs(ItemType::UpgradeComponent, 0)}, false},  // names no component
      {{Needs(ItemType::Gem, 101)}, false},
  };
  for (const Case& each : kCases) {
    Price(each.next);
    EXPECT_EQ(upgrade_rule::CanUpgradeTool(Pot()), each.upgradable) << each.next.size();
  }
  // The highest level is refused as well, having no further level to move to.
  Pot().upgradeLevel = DataBase::instance->levelDesignData->MaxToolLevel;
  EXPECT_FALSE(upgrade_rule::CanUpgradeTool(Pot()));
}

TEST_F(UpgradeTest, TheShortagePopupNamesTheFirstThingThatIsLacking) {
  YouNeedMore& popup = The<YouNeedMore>();
  Give("UC0100", 7);
  struct Case {
    std::vector<ItemUnlockRequirement> next;
    std::string need;
  };
  // Rows are tried in order and the popup names the gap, not the price: 10 - 7 = 3 bolts comes
  // before the coins that are short too. Rows that are covered are passed over, so 5 of 7 bolts
  // leads on to 1500 - 1000 = 500 coins.
  const Case kCases[] = {
      {{Needs(ItemType::UpgradeComponent, 10, "UC0100"), Needs(ItemType::Coin, 5000)}, "3 more Bolt"},
      {{Needs(ItemType::UpgradeComponent, 5, "UC0100"), Needs(ItemType::Coin, 1500)}, "500 more Coins"},
      {{Needs(ItemType::Coin, 200), Needs(ItemType::Gem, 130)}, "30 more Gems"},
      {{Needs(ItemType::UpgradeComponent, 2, "UC0400")}, "2 more Charcoal"},
  };
  for (const Case& each : kCases) {
    Price(each.next);
    ASSERT_TRUE(popup.UpdateUI(Pot())) << each.need;
    EXPECT_THAT(popup.requirmentText->ShownText(), testing::HasSubstr(each.need));
  }
  // UpdateUI returns false when everything is covered, which tells the caller that there is no
  // shortage to show.
  Price({Needs(ItemType::Coin, 10)});
  EXPECT_FALSE(popup.UpdateUI(Pot())) << "nothing is lacking";

  // A theme: the coins while they are short, else the gems.
  ThemeData theme;
  theme.levelDatas.resize(1);
  theme.levelDatas[0].unlockCondition.coins = 1500;
  popup.UpdateNeedMoreUI(theme);
  EXPECT_THAT(popup.requirmentText->ShownText(), testing::HasSubstr("500 more Coins"));
  // The coins are now covered, 800 of 1000, so the text moves on to the gems: 150 - 100 = 50.
  theme.levelDatas[0].unlockCondition = {.gems = 150, .coins = 800};
  popup.UpdateNeedMoreUI(theme);
  EXPECT_THAT(popup.requirmentText->ShownText(), testing::HasSubstr("50 more Gems"));
}

// A tool's ground (its burner, its shadow) is drawn to the tool's own frame, as in the kitchen: in the same square and
// under it, on the tool cards, in the carousel, on the new-skins tag and in the celebration. Apart from the tool it is
// a stray bar.
TEST_F(UpgradeTest, EveryToolPictureLiesOverItsGroundInOneSquare) {
  Price({Needs(ItemType::Coin, 100)});
  OpenPanel();
  Panel().UpgradeTool();  // and the celebration opens over the page
  simulation.Wait(0.5);
  ASSERT_FALSE(FindComponents<ToolUpgraded>().empty()) << "no celebration";
  // Pairs from four kinds of view are gathered in one list so that the same three checks apply to
  // each.
  std::vector<std::pair<const Image*, const Image*>> looks;  // the tool, its ground
  for (const ToolUpgraded* popup : FindComponents<ToolUpgraded>())
    looks.emplace_back(popup->upgradedTool, popup->secondUpgradedTool);
  for (const ToolUpgrade* card : FindComponents<ToolUpgrade>())
    looks.emplace_back(card->primaryImage, card->secondaryImage);
  for (const ToolSkinSlot* slot : FindComponents<ToolSkinSlot>()) looks.emplace_back(slot->mainIcon, slot->subIcon);
  for (const ToolSkinPopup* tag : FindComponents<ToolSkinPopup>()) looks.emplace_back(tag->imgUp, tag->imgDown);
  // Guards against a loop that passes because it found next to nothing to compare.
  ASSERT_GE(looks.size(), 4u);
  for (const auto& [tool, ground] : looks) {
    ASSERT_TRUE(tool && ground);
    const std::string where = tool->object().path();
    EXPECT_EQ(ground->object().worldRect(), tool->object().worldRect()) << where;
    EXPECT_EQ(ground->object().parent(), tool->object().parent()) << where;
    // Siblings are drawn in index order, so the lower index lies beneath. The comparison means
    // something only because both have the same parent, as checked just before.
    EXPECT_LT(ground->object().siblingIndex(), tool->object().siblingIndex()) << where << " is drawn under its ground";
  }
}

TEST_F(UpgradeTest, OnlyAnOwnedSkinIsWorn) {
  // Index 2 is used below, so the pot needs at least three skins.
  ASSERT_GE(Pot().skins.size(), 3u);
  ToolCustomization& page = The<ToolCustomization>();
  page.InitPage(Pot());
  page.Select(2);
  EXPECT_FALSE(page.equipButton->activeSelf()) << "a skin not owned is offered to wear";
  page.Confirm();
  EXPECT_EQ(SavedSkin(), 0) << "an unbought skin was equipped for free";

  // Skin 1 is left unowned on purpose, as the skin to be refused later. The page is initialised
  // again to take in the new ownership.
  Own(2);
  page.InitPage(Pot());
  page.Select(2);
  EXPECT_TRUE(page.equipButton->activeSelf());
  page.Confirm();
  EXPECT_EQ(SavedSkin(), 2);

  // The upgrade page applies the skin on show as it closes, if it is owned.
  OpenPanel();
  EXPECT_EQ(Panel().selectedSkin, 2);
  // Carousel pages and skins share their numbering, so page 1 shows the unowned skin. The check
  // then returns to skin 0, not to the saved skin 2.
  Panel().scroller->JumpToPage(1);
  Panel().CheckValidSkin();
  simulation.Wait(0.1);
  EXPECT_EQ(Panel().selectedSkin, 0) << "the carousel goes back to a skin that can be worn";
  // Closing on the unowned skin must leave the saved one alone, so 2 is still expected.
  Panel().scroller->JumpToPage(1);
  The<UpgradePanel>().GetComponent<UI_PageBase>()->ClosePage();
  EXPECT_EQ(SavedSkin(), 2);

  OpenPanel();
  // Skin 0 can be worn without having been added to the inventory, so closing on it replaces the
  // saved 2.
  Panel().scroller->JumpToPage(0);
  The<UpgradePanel>().GetComponent<UI_PageBase>()->ClosePage();
  EXPECT_EQ(SavedSkin(), 0);
}

}  // namespace
}  // namespace potluck
