#include "scenes/game.h"

#include "engine/core/scenes.h"
#include "engine/ui/control.h"
#include "match/scene_numbers.h"
#include "scenes/kit/sounds.h"
#include "scenes/kitchen/kitchen_pieces.h"
#include "scenes/levels/levels_pages.h"
#include "scenes/main_scene.h"
#include "scenes/match/match_scenes.h"
#include "scenes/multiplayer/multiplayer_objects.h"
#include "scenes/startup/startup_scene.h"

namespace potluck::scenes {

// Registers the templates and scenes and starts the first scene. DefineGame ties each scene number
// to a name and a build function, and StartGame loads by such a number, so it defines everything
// before it loads.
void DefineGame() {
  // Templates that data assets and peers ask for by name.
  DefineKitchenTemplates();
  DefinePlayerTemplates();
  DefineLevelTemplates();

  // Scenes.
  Scenes::Define(kStartUpScene, "StartUpScene", BuildStartUpScene);
  Scenes::Define(kMainScene, "Main", BuildMainScene);
  Scenes::Define(kNetworkMatchScene, "NetworkMatch", BuildNetworkMatchScene);
  Scenes::Define(kSoloMatchScene, "SoloMatch", BuildSoloMatchScene);
  Scenes::Define(kTutorialMatchScene, "Tutorial", BuildTutorialScene);
}

void StartGame() {
  DefineGame();
  // The sound is made anew at each click and called at once by the last parentheses; nothing is
  // kept between clicks.
  Control::OnAnyClick.Add([] { kit::Sound("button")(); });
  Scenes::Load(kStartUpScene);
}

}  // namespace potluck::scenes
