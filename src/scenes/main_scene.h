#pragma once

#include <functional>
#include <vector>

#include "engine/ui/node.h"

namespace potluck::scenes {

// The main scene while it is being built: the places where its pages go, and the means to wire them to one another.
class MainScene {
 public:
  explicit MainScene(Node root);

  const Node root;
  const Node managers;  // for components with nothing to show

  // Back to front. These four are inside `menus`, which a match hides (by alpha: the pages stay awake).
  const Node menus;
  const Node home;
  const Node lobby;   // the ways into a room, the room, and the level choice
  const Node sheets;  // full pages over home or the lobby: shop, tasks, wardrobe, settings
  const Node topBar;

  // These also cover a match.
  const Node popups;
  const Node guidance;  // the onboarding's pointers
  const Node loading;
  // Where the player is, and why: a lost connection, a room that turned the player away or put them out. They come
  // over whatever the menus open meanwhile, such as the day's news at a start, which waits under them.
  const Node notices;

  // The scene's one component of a type, or the one on the object of that name; null if there is none.
  template <class T>
  T* Find() const {
    return root->GetComponentInChildren<T>(Search::IncludeInactive);
  }
  template <class T>
  T* Find(std::string_view objectName) const {
    for (T* each : root->GetComponentsInChildren<T>(Search::IncludeInactive)) {
      if (each->object().name == objectName) return each;
    }
    return nullptr;
  }

  // Wiring to another topic's pages waits until every page exists. Nothing has woken by then.
  //   scene.WhenBuilt([&scene, button] { button.OnClick(scene.Find<Shop>(), &Shop::OpenPage); });
  void WhenBuilt(std::function<void()> wiring) { wirings_.push_back(std::move(wiring)); }
  void Finish();

 private:
  std::vector<std::function<void()>> wirings_;
};

void BuildMainScene(Node root);

}  // namespace potluck::scenes
