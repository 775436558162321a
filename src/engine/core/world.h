#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scenes.h"
#include "engine/core/scheduler.h"

namespace potluck {

// All of one device's objects, and the callbacks that each frame owes them. For the core's own use.
class World {
 public:
  World();
  ~World();
  static World& Current();

  Scheduler scheduler;

  // Scenes.
  void DefineScene(int number, std::string name, Builder builder);
  SceneLoad RequestScene(int number, bool alone);
  Object* SceneRoot(int number) const;
  int activeScene() const;
  void SetActiveScene(int number);
  Object& activeRoot() const;
  Object& survivors() const { return *survivors_; }
  std::vector<Object*> roots() const;

  // Objects and components.
  void Build(Object& root, const Builder& builder);
  void Enlist(Component& component);
  void DestroyLater(Object& object);
  void DestroyLater(Component& component);

  // The steps of a frame.
  void LoadRequestedScenes();
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void FinishDestruction();

  // The life of the app.
  void AnnounceFocus(bool focused);
  void AnnounceQuit();
  void DestroyEverything();

 private:
  struct Definition {
    std::string name;
    Builder builder;
  };
  struct Scene {
    int number;
    std::unique_ptr<Object> root;
  };
  struct Request {
    int number;
    bool alone;
    SceneLoad load;
  };

  static std::unique_ptr<Object> MakeRoot(std::string name);
  static bool Runs(const Component* component);
  void LoadScene(const Request& request);
  void DestroyScenes();
  void TearDown(Object& object);
  void TearDown(Component& component);
  std::vector<Component*> awakeComponents() const;

  std::map<int, Definition> definitions_;
  std::vector<Request> requests_;
  std::vector<Scene> scenes_;
  std::unique_ptr<Object> survivors_;
  int activeScene_ = -1;

  std::vector<Ref<Component>> unstarted_;
  std::vector<Ref<Component>> running_;  // in the order enabled
  std::vector<std::unique_ptr<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace potluck
