#include "engine/core/input.h"
#include "foundation/pages/ui_page_base.h"
#include "foundation/pages/ui_page_group.h"
#include "foundation/pages/ui_page_tracker.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "screens/notices/leave_kitchen_confirmation_ui.h"
#include "support/device_test.h"

namespace potluck {
namespace {

class PageTest : public DeviceTest {
 protected:
  UI_PageBase& NewPage(const std::string& name) {
    auto& page = NewObject(name).AddComponent<UI_PageBase>();
    page.OpenPageEvent.Wire([=, this] { trace += "+" + name; });
    page.ClosePageEvent.Wire([=, this] { trace += "-" + name; });
    return page;
  }

  UI_PageBase& Open(const std::string& name) {
    UI_PageBase& page = NewPage(name);
    page.OpenPage();
    trace.clear();
    return page;
  }

  std::string PressBack() {
    trace.clear();
    Input::PushKey(Key::Back);
    Step(5);
    return trace;
  }

  UI_PageTracker& tracker = Spawn<UI_PageTracker>();
  std::string trace;
};

TEST_F(PageTest, EachPressGoesBackOnePageDownToHome) {
  Open("home").cannotClose = true;
  Open("shop").ClosePage();
  Open("item");
  Open("gone").object().Destroy();
  UI_PageBase& popup = NewPage("popup");
  popup.trackForBack = false;
  popup.OpenPage();
  Step();
  EXPECT_EQ(PressBack(), "-item+shop");
  EXPECT_EQ(PressBack(), "-shop");
  EXPECT_EQ(PressBack(), "");
  EXPECT_EQ(tracker.PagesOpened.size(), 1u);
}

TEST_F(PageTest, DuringAMatchTheTwoLowestPagesStay) {
  GM& gm = Spawn<GM>();
  GM::instance = &gm;  // it does not take its place without a save
  gm.gameState = GM::GameState::LevelPlaying;
  for (const char* name : {"home", "lobby", "options"}) Open(name);
  EXPECT_EQ(PressBack(), "-options");
  EXPECT_EQ(PressBack(), "");
}

TEST_F(PageTest, TheBackKeyConfirmsLeavingTheKitchen) {
  Spawn<LeaveKitchenConfirmationUI>().thisPage = Open("leave");
  LeaveKitchenConfirmationUI::OnOnlineModeExit.Add([this] { trace += " left"; });
  EXPECT_EQ(PressBack(), "-leave left");
}

TEST_F(PageTest, OnlyAWiredSoloHookReplacesTheOrdinaryOne) {
  PhotonNetworkManager::currentMode = GameMode::Solo;
  UI_PageBase& page = NewPage("lobby");
  page.OpenPageEventSolo.Wire([this] { trace += "solo"; });
  page.ClosePageEventSolo.Add([this] { trace += "never"; });
  page.OpenPage();
  page.OpenPage();
  page.ClosePage();
  PhotonNetworkManager::currentMode = GameMode::Party;
  page.OpenPage();
  EXPECT_EQ(trace, "solo-lobby+lobby");
}

TEST_F(PageTest, AGroupSwapsItsMembersWithoutShowingWhatIsBelow) {
  Open("home").ClosePage();
  auto& group = Spawn<UI_PageGroup>();
  group.pages = {NewPage("a"), NewPage("b")};
  group.onSharedPageOpen.Wire([this] { trace += "("; });
  group.onSharedPageClose.Wire([this] { trace += ")"; });
  trace.clear();
  group.pages[0]->OpenPage();
  group.pages[1]->OpenPage();
  tracker.Back();
  EXPECT_EQ(trace, "(+a-a+b)-b+home");
}

}  // namespace
}  // namespace potluck
