/*
 * Owns a device's scenes and surviving objects and runs their components' callbacks. Enlist puts a
 * component on the lists that RunStarts, RunFixedUpdates and RunUpdates walk. Loads and
 * destruction are queued: LoadRequestedScenes carries out the former, FinishDestruction the
 * latter, so objects stay in memory while callbacks are running. Code that walks the lists must
 * therefore ask Runs whether a component still takes part.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/log.h"

namespace potluck {

World::World() : survivors_(MakeRoot("Survivors")) {}

// Routines go first: their frames may still refer to the objects.
World::~World() { scheduler = {}; }

World& World::Current() { return Device::Current().world(); }

std::unique_ptr<Object> World::MakeRoot(std::string name) {
  std::unique_ptr<Object> root(new Object(std::move(name), nullptr));
  root->transform = Transform::Stretched();
  return root;
}

void World::DefineScene(int number, std::string name, Builder builder) {
  definitions_[number] = {std::move(name), std::move(builder)};
}

// The copy returned shares its progress with the queued request, which is how the caller learns of
// the end.
SceneLoad World::RequestScene(int number, bool alone) { return requests_.emplace_back(number, alone).load; }

Object* World::SceneRoot(int number) const {
  const auto scene = std::ranges::find(scenes_, number, &Scene::number);
  return scene == scenes_.end() ? nullptr : scene->root.get();
}

int World::activeScene() const {
  // When the chosen scene is gone the oldest loaded one stands in. The choice itself is kept, so
  // loading that number again makes it active once more.
  if (SceneRoot(activeScene_)) return activeScene_;
  return scenes_.empty() ? -1 : scenes_.front().number;
}

void World::SetActiveScene(int number) {
  if (!SceneRoot(number)) return Log::Warning("Scene {} cannot be made active: it is not loaded", number);
  activeScene_ = number;
}

Object& World::activeRoot() const { return scenes_.empty() ? *survivors_ : *SceneRoot(activeScene()); }

std::vector<Object*> World::roots() const {
  std::vector<Object*> all;
  all.reserve(scenes_.size() + 1);
  for (const Scene& scene : scenes_) all.push_back(scene.root.get());
  all.push_back(survivors_.get());
  return all;
}

void World::Build(Object& root, const Builder& builder) {
  // Being dormant keeps all that the builder adds asleep; RefreshActivity then wakes the finished
  // tree in one go.
  root.dormant_ = true;
  root.activeInHierarchy_ = false;
  if (builder) builder(root);
  root.dormant_ = false;
  root.RefreshActivity();
}

void World::Enlist(Component& component) {
  // A component enlisted twice before its Start is listed twice here, but RunStarts checks
  // `started_` and starts it once. `listed_` prevents doubles among the running.
  if (!component.started_) unstarted_.emplace_back(component);
  if (!std::exchange(component.listed_, true)) running_.emplace_back(component);
}

void World::DestroyLater(Object& object) {
  if (object.parent_) {
    doomedObjects_.emplace_back(&object);
    return;
  }
  const auto scene = std::ranges::find_if(scenes_, [&](const Scene& each) { return each.root.get() == &object; });
  if (scene == scenes_.end()) Log::Fatal("the root of the surviving objects cannot be destroyed");
  // The doomed list takes over the root, so it outlives its scene entry, which goes now: the scene
  // no longer counts as loaded.
  doomedObjects_.push_back(std::move(scene->root));
  scenes_.erase(scene);
}

void World::DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }

void World::LoadRequestedScenes() {
  // The queue is emptied first, so a load requested while a scene is being built waits for the
  // next call. An undefined scene also ends with a progress of 1, so nobody waits for it forever.
  for (const Request& request : std::exchange(requests_, {})) {
    LoadScene(request);
    *request.load.progress_ = 1;
  }
}

void World::LoadScene(const Request& request) {
  const auto definition = definitions_.find(request.number);
  if (definition == definitions_.end()) return Log::Error("There is no scene {}", request.number);

  if (request.alone) {
    // The old scenes' OnDestroy callbacks finish before the new scene's first Awake. The number
    // becomes active before Build, so objects that the builder makes without a parent land in the
    // new scene.
    DestroyScenes();
    FinishDestruction();
    activeScene_ = request.number;
  }
  Object& root = *scenes_.emplace_back(request.number, MakeRoot(definition->second.name)).root;
  Build(root, definition->second.builder);
  Scenes::OnLoaded(request.number);
}

void World::DestroyScenes() {
  while (!scenes_.empty()) scenes_.back().root->Destroy();
}

bool World::Runs(const Component* component) {
  return component && component->live_ && !component->destroyed_ && !component->object_->isDestroyed();
}

// These loops go by index, because a callback may enlist further components.
void World::RunStarts() {
  // The size is read anew each time, so whatever a Start enlists is started in this same pass.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i];
    if (Runs(component) && !std::exchange(component->started_, true)) component->Start();
  }
  unstarted_.clear();
}

void World::RunFixedUpdates() {
  for (size_t i = 0; i < running_.size(); ++i) {
    Component* component = running_[i];
    if (component && component->fixedUpdates_ && component->started_ && Runs(component)) component->FixedUpdate();
  }
}

void World::RunUpdates() {
  for (size_t i = 0; i < running_.size(); ++i) {
    Component* component = running_[i];
    if (component && component->updates_ && component->started_ && Runs(component)) component->Update();
  }
  // Erased after the loop, since doing so inside would shift the indices. Clearing `listed_` lets
  // Enlist add the component again later.
  std::erase_if(running_, [](Component* component) {
    if (component) component->listed_ = component->live_ && (component->updates_ || component->fixedUpdates_);
    return !component || !component->listed_;
  });
}

// Nothing is freed until every callback has run, those of whatever the callbacks destroy included.
void World::FinishDestruction() {
  // Both lists may grow while their callbacks run. Objects go first, so one doomed by a
  // component's OnDestroy is torn down before the next component.
  for (size_t objects = 0, components = 0; objects < doomedObjects_.size() || components < doomedComponents_.size();) {
    if (objects < doomedObjects_.size()) {
      TearDown(*doomedObjects_[objects++]);
    } else {
      TearDown(*doomedComponents_[components++]);
    }
  }
  // Stopped routines are freed while the components and objects that their frames may refer to
  // still exist.
  scheduler.Sweep();
  // Single components go before the objects, because this reads `object_`, which may itself be
  // doomed.
  for (const Component* component : std::exchange(doomedComponents_, {})) {
    std::erase_if(component->object_->components_, [&](const auto& each) { return each.get() == component; });
  }
  doomedObjects_.clear();
}

void World::TearDown(Object& object) {
  object.dormant_ = true;
  object.RefreshActivity();
  // Inactive components must be included: the lines above have just made the whole subtree
  // inactive.
  for (Component* component : object.Gather(Search::IncludeInactive)) TearDown(*component);
}

void World::TearDown(Component& component) {
  component.SetEnabled(false);
  // Clearing `awake_` makes OnDestroy run once even if the component and its object are both
  // doomed, and not at all if it never woke.
  if (std::exchange(component.awake_, false)) component.OnDestroy();
  scheduler.StopAll(component);
}

std::vector<Component*> World::awakeComponents() const {
  // A list made beforehand, so callbacks may change the tree while it is walked.
  std::vector<Component*> found;
  for (const Object* root : roots()) root->Gather(Search::ActiveOnly, found);
  std::erase_if(found, [](const Component* component) { return !component->awake_; });
  return found;
}

void World::AnnounceFocus(bool focused) {
  for (Component* component : awakeComponents()) {
    component->OnApplicationFocus(focused);
    component->OnApplicationPause(!focused);
  }
}

void World::AnnounceQuit() {
  for (Component* component : awakeComponents()) component->OnApplicationQuit();
}

void World::DestroyEverything() {
  DestroyScenes();
  // The surviving root itself stays, as DestroyLater refuses it; only its children go, after the
  // scenes.
  survivors_->DestroyChildren();
  FinishDestruction();
}

}  // namespace potluck
