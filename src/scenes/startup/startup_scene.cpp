/*
 * Builds the first scene: the lasting managers, the splash with its loading bar, and the login.
 * The database is made and loaded first, because the save objects and the title data consumer are
 * tied to it. LoadingSceneManager receives the consumer, the bar and its text, and hears through
 * DoneAnimation that the splash has played. Authentication receives the login panel and the
 * reconnecting page, and is itself passed on to the multiplayer manager.
 */
#include "scenes/startup/startup_scene.h"

#include "economy/items/inventory_manager.h"
#include "economy/shop/bundle_manager.h"
#include "economy/store/iap_purchaser.h"
#include "engine/core/version.h"
#include "engine/ui/system_alert.h"
#include "foundation/data/data_base.h"
#include "foundation/pages/ui_page_base.h"
#include "scenes/foundation/foundation_objects.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/looks.h"
#include "scenes/multiplayer/multiplayer_objects.h"
#include "scenes/services/login_pages.h"
#include "scenes/services/stand_in_pages.h"
#include "screens/notices/connection_notices.h"
#include "screens/settings/play_fab_ui.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/ddna_manager.h"
#include "services/analytics/singular_manager.h"
#include "services/login/authentication.h"
#include "services/notifications/push_notification.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "services/save/theme_level_progression.h"
#include "services/startup/loading_scene_manager.h"
#include "services/title_data/play_fab_title_consumer.h"

namespace potluck::scenes {
namespace {

constexpr int kStartUpLayer = kit::kLoadingLayer + 50;  // the main scene, and the tutorial, load behind it
constexpr float kSplashSeconds = 0.9f;

// Each manager has an object of its own: it survives alone, and its copy in a reloaded scene goes alone.
// They wake in this order, which is also the order in which they hear of a login.
DataBase& BuildLastingManagers(Node managers) {
  auto& registry = managers.Child("DataBase").Add<DataBase>();
  // Loaded at once, before another manager is made, so that those that follow can find its
  // contents.
  registry.LoadContents();
  BuildLastingFoundation(managers);

  // These three share one object, so they survive or go together and the references between them
  // stay good.
  Node saves = managers.Child("Saves");
  auto& saveLoad = saves.Add<LocalSaveLoad>();
  saveLoad.bundleManager = saves.Add<BundleManager>();
  // One progression object for both: the registry and the save code must see the same state.
  saveLoad.themeLevelProgression = registry.themeLevelProgression = saves.Add<ThemeLevelProgression>();

  Node playerData = managers.Child("PlayerData");
  auto& backendData = playerData.Add<PlayFabData>();
  backendData.inventoryManager = playerData.Add<InventoryManager>();

  managers.Child("Ads").Add<AdsManager>();
  managers.Child("Store").Add<IapPurchaser>();
  managers.Child("Notifications").Add<PushNotification>();
  managers.Child("Attribution").Add<SingularManager>();
  managers.Child("Analytics").Add<DDNAManager>().settings = {
      .clientVersion = "1.0.0",
      .devKey = "00000000000000000000000000000001",
      .liveKey = "00000000000000000000000000000002",
      .collectUrl = "https://analytics.invalid/collect/api",
      .engageUrl = "https://analytics.invalid/engage",
  };
  return registry;
}

// Copies the registry's references as they are at this moment, so it has to run after
// LoadContents.
PlayFabTitleConsumer& BuildTitleConsumer(Node node, const DataBase& registry) {
  auto& consumer = node.Add<PlayFabTitleConsumer>();
  consumer.googlePlayID = "game.potluck";
  consumer.designData = registry.levelDesignData;
  consumer.shopDB = registry.shopDB;
  consumer.missionsDB = registry.missionsDB;
  consumer.challengeDB = registry.challengeDB;
  consumer.consumablesDB = registry.consumablesDB;
  consumer.cosmeticDB = registry.cosmeticsDB;
  return consumer;
}

// The pot drops in, the name pops up, and then the bar appears.
AnimationClip SplashClip(LoadingSceneManager& manager) {
  // Parts are found by name, so "Pot", "Title" and "Progress" must match the nodes under the
  // splash. The pot lands at 0.3 seconds, is squashed to 0.82 of its height at 0.34, hops up by 50
  // at 0.42 and rests from 0.54. At 0.9 the bar is fully visible and the manager is told.
  return AnimationClip()
      .On("Pot")
      .Y({{0, 1300}, {0.3f, 0}, {0.42f, 50}, {0.54f, 0}})
      .ScaleY({{0, 1.1f}, {0.28f, 1.1f}, {0.34f, 0.82f}, {0.46f, 1.04f}, {0.58f, 1}})
      .On("Title")
      .Scale({{0, 0}, {0.3f, 0}, {0.55f, 1.15f}, {0.7f, 1}})
      .On("Progress")
      .Alpha({{0, 0}, {0.6f, 0}, {kSplashSeconds, 1}})
      .At(kSplashSeconds, {manager, &LoadingSceneManager::DoneAnimation});
}

void BuildLoadingScreen(Node screen, LoadingSceneManager& manager) {
  kit::Rays(screen);
  Node splash = screen.SafeChild("Splash");
  kit::Outlined(splash, "Title", "Potluck", 1.5f * kit::kHugeText, kit::kYellow)
      .Size(1000, 280)
      .CenterAt(kCenter, {0, 440});
  // The clip moves this node while the bobbing moves the picture inside it, so the two motions do
  // not overwrite each other. The check for alerts runs on the splash, since a hidden pot could
  // not be relied on to show itself again.
  const Node pot = splash.Child("Pot").Size(680).CenterAt(kCenter, {0, -20});
  kit::Bob(pot.Picture("Picture", "Tools/pot_active"));
  // An alert's card is smaller than the pot: the pot steps away, rather than show round the card's edges.
  splash.Add<EachFrame>().refresh = [pot] { pot->SetActive(!AnAlertIsShown()); };

  Node progress = splash.Column("Progress", kit::kGap).Width(860).HugHeight().At(kBottom, {0, 260});
  manager.loadingBar = kit::Bar(progress, "LoadingBar", kit::kYellow, 64).fill;
  manager.loadingBar->fillAmount = 0;
  manager.loadingText = kit::Outlined(progress, "LoadingText", "", kit::kBodyText).OneLine().Height(70);
  kit::Caption(splash, "Version", std::string(kAppVersion))
      .Tint(kit::kCream)
      .Size(400, 60)
      .At(kBottom, {0, kit::kMargin});

  // Started last, when the nodes that the clip names exist.
  Animate(splash, SplashClip(manager));
}

}  // namespace

void BuildStartUpScene(Node root) {
  Node managers = root.Child("StartUpManagers");
  const DataBase& registry = BuildLastingManagers(managers);

  Node screen = root.Child("StartUp").Layer(kStartUpLayer);
  auto& loading = screen.Add<LoadingSceneManager>();
  loading.playFabTitleConsumer = BuildTitleConsumer(managers.Child("TitleData"), registry);
  BuildLoadingScreen(screen, loading);

  // The reconnecting page hangs under this lasting object, to be there after the splash has gone.
  // The login panel belongs to the start-up screen and goes with it.
  Node login = managers.Child("Authentication").Layer(kit::kNoticeLayer);
  auto& authentication = login.Add<Authentication>();
  authentication.lobbyScene = true;
  authentication.reconnectingToPlayFab = BuildReconnectingPage(login);
  authentication.UI = BuildLoginPanel(screen);
  BuildOfflineBanner(screen);
  screen.Child("ServerTrouble").Add<ServerCannotStore>();  // says it in the reload dialog

  // Takes the address of the component, so Authentication has to be made before.
  BuildMultiplayerManager(managers, &authentication);
  BuildStandInPages(managers);
}

}  // namespace potluck::scenes
