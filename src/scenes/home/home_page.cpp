/*
 * Builds the home page: the wall with its sign, the chef, the counter, the mode buttons and the
 * bottom menu, as well as the empty mail box. The Home component opens the pages, and taps on the
 * menu, the wall buttons and the chef go to its methods. The party, solo and online buttons go to
 * MetaOnboarding instead. Links to pages and components that other builders make are filled in
 * through WhenBuilt, when they can be found.
 */
#include "economy/locks/feature_locker.h"
#include "economy/shop/shop.h"
#include "economy/tasks/challenges.h"
#include "foundation/switches/game_object_events.h"
#include "match/gm.h"
#include "multiplayer/connection/online_connectivity_button.h"
#include "scenes/economy/avatar.h"
#include "scenes/economy/cats.h"
#include "scenes/economy/feature_locks.h"
#include "scenes/home/home_pages.h"
#include "scenes/kit/pages.h"
#include "scenes/main_scene.h"
#include "screens/home/home.h"
#include "screens/home/home_avatar_ui.h"
#include "screens/onboarding/meta_onboarding.h"
#include "screens/tools/upgrade_center.h"

namespace potluck::scenes {
namespace {

// Heights from the bottom of the safe area. A taller screen has more wall.
constexpr float kMenuTop = 240;
// The floor ends 70 below the counter's top, which leaves a strip of that height of the counter in
// sight.
constexpr float kFloorTop = 750;
constexpr float kCounterTop = 820;
constexpr float kChefHeight = 540;
constexpr float kBeyond = 400;  // surfaces run on under notches and system bars

// One button that opens a page. `name` is the name of the button's object, and in the bottom menu
// also the end of its text's key: "Market" shows "Home/Market".
struct Entry {
  const char* name;
  const char* icon;
  Feature feature;
  void (Home::*open)();
};

constexpr Entry kMenu[] = {
    {"Market", "market", Feature::Market, &Home::OpenMarketBoardPage},
    {"Tools", "Tools/pot_active", Feature::Tools, &Home::OpenToolUpgradePage},
    {"Tasks", "tasks", Feature::Tasks, &Home::OpenTasksPage},
    {"Shop", "shop", Feature::Shop, &Home::OpenShopPage},
};
constexpr Entry kMail{"Mail", "mail", Feature::Mail, &Home::OpenMailBoxPage};
constexpr Entry kWardrobe{"Wardrobe", "shirt", Feature::Wardrobe, &Home::OpenCosmeticPage};

// Ties a button to its page and to its feature's lock. The alert that comes with the locker also
// serves as the button's notification icon, so the two share one object.
Node Connect(Node button, Home& home, const Entry& entry) {
  button.OnClick(home, entry.open);
  button.Add<HomeMenuButtons>().notificationIcon = AddFeatureLocker(button, entry.feature).notificationAlert;
  return button;
}

// A strip across the whole screen, from below its edge up to `top`.
Node Surface(Node parent, const char* name, Color color, float top) {
  Node surface = parent.Box(name, color).Outline(kit::kOutline, kit::kInk);
  // The height makes up for the part below the edge: for a top of 820 the strip is 1220 high and
  // starts 400 below, so it ends at 820. The sides run 400 out as well, which keeps the outline
  // there out of sight.
  return surface.Inset({-kBeyond, 0}).Height(top + kBeyond).At(kBottom, {0, -kBeyond});
}

void BuildSign(Node body) {
  // The wall's lower edge is 820 + 540 - 40 = 1320 above the bottom. Its upper edge hangs from the
  // top bar, so a taller screen gives the sign more room.
  Node wall = body.Child("UpperWall").Inset(0, kit::kTopBarHeight, 0, kCounterTop + kChefHeight - 40);
  kit::Awning(wall).Inset({-kBeyond, 0}).Height(130).At(kTop);
  Node title = kit::Outlined(wall, "Title", "Potluck", 1.3f * kit::kHugeText, kit::kYellow);
  kit::Bob(title.Size(900, 240).CenterAt(kCenter, {0, -50}), 10);
}

void BuildChef(Node body, Home& home) {
  Node chef = BuildAvatar(body, "Chef", kChefHeight, AvatarImageController::Type::lobby).Move(0, kCounterTop - 14);
  chef.OnClick(home, &Home::OpenCosmeticPage);
  // The save is loaded before this scene exists.
  chef.Add<GameObjectEvents>().onAwake.Wire(chef.Add<HomeAvatarUI>(), &HomeAvatarUI::ApplyStart);
}

// Dishes stand on the counter until the cats move in.
void BuildCounter(MainScene& scene, Node body) {
  Surface(body, "Counter", kit::kWood, kCounterTop);
  Node counter = body.Child("OnCounter").Size(1080, 320).At(kBottom, {0, kCounterTop - 20});
  Node dishes = counter.Child("Dishes");
  dishes.Picture("Sushi", "Ui/sushi_plate").Size(320, 226).At(kBottom, {-350, -44});
  dishes.Picture("Pot", "Tools/pot_active").Size(340).At(kBottom, {360, -60});
  // The cats get the same parent as the dishes and come after them, so they are drawn in front.
  BuildCats(scene, counter);
  // The result is used without a test, so the locker for the counter top has to exist by now.
  FeatureLocker& cats = *FindFeatureLocker(scene, Feature::CounterTop);
  // The two events set opposite states, so the dishes are shown exactly while the feature is
  // locked.
  cats.onLock.Wire(dishes, &Object::SetActive, true);
  cats.onUnlock.Wire(dishes, &Object::SetActive, false);
}

void BuildWallButtons(Node body, Home& home) {
  // Hangs a button `x` from the middle and 350 above the counter's top, so equal distances left
  // and right give a symmetric pair.
  const auto hang = [&](const Entry& entry, float x) {
    Node button = kit::IconButton(body, entry.name, entry.icon).Size(140);
    return Connect(button.At(kBottom, {x, kCounterTop + 350}), home, entry);
  };
  // Only the mail button goes into the helper's list; the wardrobe button stays out of it.
  home.object().AddComponent<FTUE_Helper>()._objectsToDisableUntilFTUECompleted = {hang(kMail, -430)};
  hang(kWardrobe, 430);
  kit::IconButton(body, "Settings", "menu").At(kTopRight, {-24, -25}).OnClick(home, &Home::OpenSettingsPage);
}

void BuildModes(MainScene& scene, Node body) {
  Surface(body, "Floor", kit::kSand, kFloorTop);
  // The column fills the 510 units between the menu and the floor's top. Its content needs 200 +
  // 32 + 170 = 402, so 108 are left over.
  Node modes = body.Column("Modes", 32).Size(880, kFloorTop - kMenuTop).At(kBottom, {0, kMenuTop});
  Node party = kit::Button(modes, "Party", kit::Primary, Term("Home/Party"), kit::kTitleText).Height(200);
  // Buttons in a row share its width: 880 less the gap of 28 gives each of the two 426.
  Node others = modes.Row("Others", 28);
  Node solo = kit::Button(others, "Solo", kit::Secondary, Term("Home/Solo")).Height(170);
  Node online = kit::Button(others, "Online", kit::Special, Term("Home/Online")).Height(170);
  AddFeatureLocker(party, Feature::Party);
  AddFeatureLocker(solo, Feature::Solo);
  AddFeatureLocker(online, Feature::Online);

  auto& connectivity = online.Add<OnlineConnectivityButton>();
  connectivity.analyticsId = "online";
  // A tap goes to the connectivity check first. The mode itself is opened from
  // OnInternetConnected, which is wired below, while party and solo go to the onboarding directly.
  online.OnClick(connectivity, &OnlineConnectivityButton::CheckInternetConnection);

  // MetaOnboarding is used without a test, so the search has to wait until the whole scene stands.
  // Until then the party and solo buttons have no listener for their taps.
  scene.WhenBuilt([&scene, party, solo, &connectivity] {
    MetaOnboarding& onboarding = *scene.Find<MetaOnboarding>();
    party.OnClick(onboarding, &MetaOnboarding::CheckPartyGameMode);
    solo.OnClick(onboarding, &MetaOnboarding::CheckSoloGameMode);
    connectivity.OnInternetConnected.Wire(onboarding, &MetaOnboarding::CheckOnlineGameMode);
    onboarding.onlineLobby = connectivity;
  });
}

void BuildMenu(Node body, Home& home) {
  Surface(body, "MenuGround", kit::kCream, kMenuTop);
  // Four columns of 220 with three gaps of 40 make 1000 units. The row reaches from 14 to 218,
  // which keeps it below the ground's top at 240.
  Node menu = body.Row("Menu", 40).Height(kMenuTop - 36).At(kBottom, {0, 14});
  for (const Entry& entry : kMenu) {
    Node button = menu.Column(entry.name).Width(220);
    kit::Icon(button, "Icon", entry.icon, 128);
    kit::Body(button, "Label", Term(Format("Home/{}", entry.name))).OneLine();
    Connect(button, home, entry);
  }
}

void BuildMailBox(Node parent) {
  auto sheet = kit::Sheet(parent, "MailBox", Term("Home/Mail"));
  sheet.body.Align(kCenter);
  kit::Bob(kit::Icon(sheet.body, "Envelope", "mail", 360));
  kit::Heading(sheet.body, "Empty", Term("Home/No_Mail"));
  kit::Body(sheet.body, "Hint", Term("Home/No_Mail_Hint"));
}

// Fills in Home's pages by their object names, so a renamed page has to be renamed here too. Every
// page found also tells Home when it closes.
void LinkPages(const MainScene& scene, Home& home) {
  const auto link = [&](const char* name) {
    UI_PageBase* page = scene.Find<UI_PageBase>(name);
    // A page that the scene lacks leaves its field null and gets no listeners.
    if (!page) return page;
    page->ClosePageEvent.Wire(home, &Home::HomePageOpen);
    page->ClosePageEvent.Wire(home, &Home::ImpressionAdCat);
    return page;
  };
  home.mailBoxPage = link("MailBox");
  home.toolUpgradePage = link("Tools");
  home.tasksPage = link("Tasks");
  home.marketBoardPage = link("Market");
  home.shopPage = link("Shop");
  home.cosmeticPage = link("Wardrobe");
  home.settingsPage = link("Settings");
  // These three are looked up by type alone, so the names of their objects don't matter.
  home.upgradeCenter = scene.Find<UpgradeCenter>();
  home.challenges = scene.Find<Challenges>();
  home.shop = scene.Find<Shop>();
}

}  // namespace

void BuildHome(MainScene& scene) {
  auto page = kit::Page(scene.home, "Home", PanelMotion::Instant);
  page.page.trackForBack = page.page.cannotClose = true;
  page.panel->SetActive(true);  // its locks and badges are at work from the start
  auto& home = page.root.Add<Home>();
  GM::OnStartUnloadingGameScene.Add(home, &Home::UnloadUnusedResources);

  kit::Backdrop(page, kit::Wall);
  // The order matters, since later pieces are drawn over earlier ones and each surface runs down
  // past the screen's edge. The counter hides the chef's lower end, the floor covers the counter
  // below 750, and the menu's ground covers the floor below 240.
  BuildSign(page.body);
  BuildChef(page.body, home);
  BuildCounter(scene, page.body);
  BuildWallButtons(page.body, home);
  BuildModes(scene, page.body);
  BuildMenu(page.body, home);

  BuildMailBox(scene.sheets);
  // The linked pages come from other builders, some of which may run after this one.
  scene.WhenBuilt([&scene, &home] { LinkPages(scene, home); });
}

}  // namespace potluck::scenes
