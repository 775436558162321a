#pragma once

#include <regex>

#include "engine/core/scenes.h"
#include "engine/ui/node.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "match/gm.h"
#include "match/scene_numbers.h"
#include "scenes/game.h"
#include "server/backend/backend_controls.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"
#include "support/game_test.h"

namespace potluck {

// The backend's tickets and tokens are long runs of hex digits; the ids that may be logged are shorter.
inline std::vector<std::string> LinesWithSecrets(const std::vector<LogEntry>& log) {
  static const std::regex secret("[0-9A-Fa-f]{32,}");
  std::vector<std::string> found;
  for (const LogEntry& entry : log)
    if (std::regex_search(entry.text, secret)) found.push_back(entry.text);
  return found;
}

// The real start-up scene, content and backend, with a main scene that has no menus to get in the way.
class ServicesTest : public GameTest {
 protected:
  explicit ServicesTest(bool developmentBuild = false) : GameTest(OptionsFor(developmentBuild)) {}

  // Starts a phone whose player is past the tutorial.
  void Launch(const std::string& name = "ann") {
    simulation.Start(name);
    if (!backend().PlayerOfDevice(phone().system.deviceId)) {
      Patch(R"({"userData": {"Player": {"version": 1, "meta_doneTutorial": true}}})");
    }
  }
  [[nodiscard]] bool ReachMenus(double seconds = 15) {
    const auto arrived = [] { return Scenes::IsLoaded(kMainScene) && !Scenes::IsLoaded(kStartUpScene); };
    const bool reached = simulation.WaitUntil(arrived, seconds);
    simulation.Wait(0.3);  // for the starter items
    return reached;
  }
  [[nodiscard]] bool Boot(const std::string& name = "ann") { return Launch(name), ReachMenus(); }
  void Settle() { simulation.Wait(1); }

  server::BackendControls& backend() { return simulation.backend(); }
  Json Account() { return backend().Account(backend().PlayerOfDevice(phone().system.deviceId).value_or("")); }
  void Patch(const std::string& json) { ASSERT_TRUE(Play("account " + Replace(json, "\n", " "))); }

  static LocalSaveLoad::LocalSaveData& Save() { return LocalSaveLoad::data; }
  static LevelDesignData& Design() { return *DataBase::instance->levelDesignData; }

  static std::string KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const Json::Member& member : object.members()) keys.push_back(member.key);
    return Join(keys, " ");
  }

 private:
  static sim::Simulation::Options OptionsFor(bool developmentBuild) {
    sim::Simulation::Options options;
    options.developmentBuild = developmentBuild;
    options.boot = [] {
      scenes::DefineGame();
      Scenes::Define(kMainScene, "Main", [](Node root) { root.Add<GM>(); });
      Scenes::Load(kStartUpScene);
    };
    return options;
  }
};

}  // namespace potluck
