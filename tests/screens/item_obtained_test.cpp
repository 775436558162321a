/*
 * Checks the order in which rewards reach the player through one shared popup. Granted bundles
 * queue up and show one entry at a time after a pause, while a single item's grant opens the popup
 * at once unless that queue is showing. The tests dismiss an entry, wait out the pause and read
 * the name and quantity on the popup.
 */
#include "screens/obtained/item_obtained.h"
#include "economy/economy_test.h"
#include "economy/missions/mission.h"
#include "engine/ui/text.h"
#include "foundation/pages/ui_page_base.h"

namespace potluck {
namespace {

class ItemObtainedTest : public EconomyTest {
 protected:
  static ItemObtained& Popup() { return The<ItemObtained>(); }
  static bool IsOpen() { return Popup().GetComponent<UI_PageBase>()->isOpened; }
  // What the popup shows once the pause after a dismissal is over, or "closed".
  std::string Next() {
    simulation.Wait(1.6);
    return IsOpen() ? Popup().itemName->text + " " + Popup().quantity->text : "closed";
  }
  std::string DismissAndNext() {
    // On an open popup this call closes it, which is how the tests dismiss one.
    Popup().TryOpenPage();
    return Next();
  }
  static Bundle::GrantedBundleItems Granted(int coins, int gems, std::vector<std::string_view> items) {
    Bundle::GrantedBundleItems granted{coins, gems, {}};
    for (std::string_view id : items) granted.grantedItems.push_back({&Item(id), 2});
    return granted;
  }
};

TEST_F(ItemObtainedTest, BundlesShowOnePopupAtATimeCoinsThenGemsThenItems) {
  Bundle::OnBundleItemsGranted(Granted(100, 5, {"UC0100", "UC0200"}));
  Bundle::OnBundleItemsGranted(Granted(30, 0, {}));
  EXPECT_FALSE(IsOpen()) << "the first popup comes after a pause";
  EXPECT_EQ(Next(), "Coins 100");
  EXPECT_EQ(DismissAndNext(), "Gems 5");
  EXPECT_EQ(DismissAndNext(), Item("UC0100").locName() + " 2");

  // A mission's coins show at once, over the queue.
  MissionReward::onMissionCompletedSoft(40);
  EXPECT_EQ(Popup().quantity->text, "40");

  // The mission's coins covered the UC0100 popup, so a single dismissal clears both and the queue
  // goes on with UC0200.
  EXPECT_EQ(DismissAndNext(), Item("UC0200").locName() + " 2");
  EXPECT_EQ(DismissAndNext(), "Coins 30");
  EXPECT_EQ(DismissAndNext(), "closed");
  EXPECT_FALSE(Popup().showing);
  EXPECT_TRUE(Popup().grantedBundleList.empty());
}

TEST_F(ItemObtainedTest, AGrantShowsAtOnceUnlessTheQueueIsShowing) {
  Item("UC0100").GrantAndShow(3);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(Popup().quantity->text, "3");
  Popup().TryOpenPage();
  EXPECT_FALSE(IsOpen());

  Bundle::OnBundleItemsGranted(Granted(0, 0, {"UC0200"}));
  // The queue counts as showing from the moment of the grant, even during the pause before its
  // first popup, so this item must not open one.
  Item("UC0100").GrantAndShow(4);
  EXPECT_FALSE(IsOpen()) << "grants during the queue are not shown";
  EXPECT_EQ(Next(), Item("UC0200").locName() + " 2");
}

}  // namespace
}  // namespace potluck
