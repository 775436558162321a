/*
 * Sets up the layers of the main scene and fills them by calling the builder of each topic in
 * turn. The builders share one MainScene, which gives them a parent for their pages and collects
 * wirings that have to wait. Once the last builder has returned, Finish runs those wirings, so
 * that a lookup in them can find a page whichever topic built it.
 */
#include "scenes/main_scene.h"

#include "match/gm.h"
#include "scenes/debug/debug_page.h"
#include "scenes/economy/economy_pages.h"
#include "scenes/economy/feature_locks.h"
#include "scenes/economy/market_pages.h"
#include "scenes/economy/shop_pages.h"
#include "scenes/foundation/foundation_objects.h"
#include "scenes/home/home_pages.h"
#include "scenes/kit/kit.h"
#include "scenes/levels/levels_pages.h"
#include "scenes/multiplayer/matchmaking_pages.h"
#include "scenes/multiplayer/multiplayer_objects.h"
#include "scenes/multiplayer/room_lobby.h"
#include "scenes/notices/notice_pages.h"
#include "scenes/onboarding/guidance.h"
#include "scenes/settings/settings_pages.h"
#include "scenes/tools/tool_pages.h"

namespace potluck::scenes {

// Members are initialized in the order of their declaration, and each initializer creates a child.
// The declaration order in the header is therefore also the order in the hierarchy, and `menus`
// has to come before the four layers made inside it.
MainScene::MainScene(Node root)
    : root(root),
      managers(root.Child("Managers")),
      menus(root.Child("Menus")),
      home(menus.Child("HomeLayer")),
      lobby(menus.Child("LobbyLayer")),
      sheets(menus.Child("SheetLayer")),
      topBar(menus.Child("TopBarLayer")),
      popups(root.Child("PopupLayer").Layer(kit::kPopupLayer)),
      guidance(root.Child("GuidanceLayer").Layer(kit::kGuidanceLayer)),
      loading(root.Child("LoadingLayer").Layer(kit::kLoadingLayer)),
      notices(root.Child("NoticeLayer").Layer(kit::kNoticeLayer)) {}

// Runs the wirings in the order they were added. A wiring must not call WhenBuilt itself, as
// growing the vector would invalidate this loop.
void MainScene::Finish() {
  for (const auto& wiring : wirings_) wiring();
}

// Components wake in the order of the hierarchy, and within a layer later pages cover earlier ones.
void BuildMainScene(Node root) {
  // It lives only until this function returns. Wirings may hold a reference to it, because they
  // run in Finish, but a listener that stays behind in the scene may not.
  MainScene scene(root);
  scene.managers.Child("GM").Add<GM>();
  BuildMainFoundation(scene.managers);
  BuildRejoinController(scene.managers);

  BuildHome(scene);
  BuildMatchmaking(scene);
  BuildRoomLobby(scene);  // under the level choice
  BuildLevelSelect(scene);
  BuildWardrobe(scene);
  BuildTasks(scene);
  BuildBoosters(scene);
  BuildLoginRewards(scene);
  BuildMarket(scene);
  BuildToolPages(scene);
  BuildFeatureLocks(scene);
  BuildSettings(scene);
  BuildNamePage(scene);
  BuildPurchaseDialog(scene);
  BuildShop(scene);  // after the dialog, which the others look for as the scene's first
  BuildObtainedPopups(scene);
  BuildBalances(scene);
  BuildGuidance(scene);
  BuildNotices(scene);
  BuildDebugPanel(scene);

  scene.Finish();
}

}  // namespace potluck::scenes
