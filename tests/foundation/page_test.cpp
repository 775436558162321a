#include "engine/core/input.h"
#include "engine/ui/canvas_group.h"
#include "foundation/pages/ui_page_base.h"
#include "foundation/pages/ui_page_group.h"
#include "foundation/pages/ui_page_tracker.h"
#include "match/gm.h"
#include "multiplayer/manager/photon_network_manager.h"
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

  // Off the stack: a popup, which the back key closes, or else a page that knows no back.
  UI_PageBase& OpenOffTheStack(const std::string& name, bool popup) {
    UI_PageBase& page = NewPage(name);
    page.trackForBack = false;
    page.closeOnBack = popup;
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

// However many of the menus' pages a match covers, they wait under it; what opens over the match goes back. Once the
// menus show again, the key goes back through them, though the state still says the match has ended, as it does once
// the tutorial is over.
TEST_F(PageTest, DuringAMatchOnlyWhatIsOverItGoesBack) {
  GM& gm = Spawn<GM>();
  GM::instance = &gm;  // it does not take its place without a save
  gm.gameState = GM::GameState::LevelPlaying;
  Object& menus = NewObject("menus");
  auto& cover = menus.AddComponent<CanvasGroup>();
  const auto page = [&](const std::string& name, Object* layer) -> UI_PageBase& {
    UI_PageBase& made = NewObject(name, layer).AddComponent<UI_PageBase>();
    made.OpenPageEvent.Wire([=, this] { trace += "+" + name; });
    made.ClosePageEvent.Wire([=, this] { trace += "-" + name; });
    made.OpenPage();
    return made;
  };
  page("home", &menus).cannotClose = true;
  for (const char* name : {"party", "lobby"}) page(name, &menus);
  cover.alpha = 0;  // as the match scene loads
  page("options", nullptr);
  EXPECT_EQ(PressBack(), "-options");
  EXPECT_EQ(PressBack(), "");

  cover.alpha = 1;
  gm.gameState = GM::GameState::LevelEnding;
  EXPECT_EQ(PressBack(), "-lobby");
  EXPECT_EQ(PressBack(), "-party");
}

TEST_F(PageTest, ThePageOnTopAnswersTheKeyFirstWithItsOwnClose) {
  Open("home").cannotClose = true;
  Open("shop");
  UI_PageBase& leave = OpenOffTheStack("leave", true);
  leave.BackPageEvent.Wire([this] { trace += " asked"; });
  EXPECT_EQ(PressBack(), " asked");
  leave.ClosePage();
  OpenOffTheStack("banner", false);  // passes the key on
  OpenOffTheStack("popup", true);
  EXPECT_EQ(PressBack(), "-popup");
  EXPECT_EQ(PressBack(), "-banner-shop");  // what was opened over the shop goes with it
  EXPECT_EQ(PressBack(), "");
  Open("shop");
  UI_PageBase& loading = NewPage("loading");  // goes by itself, and holds the key meanwhile
  loading.trackForBack = false;
  loading.cannotClose = true;
  loading.OpenPage();
  EXPECT_EQ(PressBack(), "");
  loading.ClosePage();
  EXPECT_EQ(PressBack(), "-shop");
}

TEST_F(PageTest, ClosingAPageClosesWhatWasOpenedOverItTheLatestFirst) {
  Open("home").cannotClose = true;
  UI_PageBase& market = Open("market");
  for (const char* name : {"stall", "offer"}) OpenOffTheStack(name, true);
  Step();
  market.ClosePage();
  EXPECT_EQ(trace, "-offer-stall-market");
  // The market keeps its place under the next page, and comes back alone.
  Open("tasks");
  EXPECT_EQ(PressBack(), "-tasks+market");
  EXPECT_EQ(PressBack(), "-market");
}

TEST_F(PageTest, APageOpenedAsItsOwnerClosesTakesItsPlace) {
  Open("home").cannotClose = true;
  UI_PageBase& shop = Open("shop");
  UI_PageBase& check = Open("check");
  Step();
  UI_PageBase& obtained = NewPage("obtained");
  obtained.OpenPage();  // the purchase's result, in the frame that its dialog closes
  check.ClosePage();
  EXPECT_EQ(tracker.OwnerOf(obtained), &shop);
  trace.clear();
  Step();
  shop.ClosePage();
  EXPECT_EQ(trace, "-obtained-shop");
}

TEST_F(PageTest, APageDrawnBelowTheTopBelongsToWhatItCovers) {
  Object& menus = NewObject("menus");
  Object& popups = NewObject("popups");
  auto page = [&](const std::string& name, Object& layer) -> UI_PageBase& {
    UI_PageBase& made = NewObject(name, &layer).AddComponent<UI_PageBase>();
    made.ClosePageEvent.Wire([=, this] { trace += "-" + name; });
    return made;
  };
  UI_PageBase& lobby = page("lobby", menus);
  UI_PageBase& notice = page("notice", popups);
  UI_PageBase& wardrobe = page("wardrobe", menus);
  for (UI_PageBase* each : {&lobby, &notice, &wardrobe}) each->OpenPage();
  EXPECT_EQ(tracker.OwnerOf(wardrobe), &lobby);
  Step();
  notice.ClosePage();
  EXPECT_EQ(trace, "-notice");
}

TEST_F(PageTest, LeavingClosesEveryPageOverTheFirstAndKeepsWhatOpensMeanwhile) {
  UI_PageBase& home = Open("home");
  home.cannotClose = true;
  std::vector<UI_PageBase*> opened;
  for (const char* name : {"party", "lobby", "wardrobe", "hair", "more"}) opened.push_back(&Open(name));
  UI_PageBase& loading = NewPage("loading");  // it goes by itself, later
  loading.trackForBack = false;
  loading.cannotClose = true;
  loading.OpenPage();
  Step();
  tracker.CloseOver(home, 0.8f);
  UI_PageBase& why = OpenOffTheStack("why", true);  // the notice of why the player is out
  tracker.CloseOver(*opened[1]);                    // as a match's start does: what is to go later waits for its time
  Step(30);
  EXPECT_EQ(trace, "");
  Step(30);
  EXPECT_EQ(trace, "-more-hair-wardrobe-lobby-party");
  EXPECT_TRUE(why.isOpened);
  EXPECT_TRUE(loading.isOpened);
  EXPECT_EQ(tracker.OwnerOf(why), &home);
  EXPECT_EQ(tracker.PagesOpened.size(), 1u);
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
