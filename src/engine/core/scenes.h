#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/template.h"

namespace potluck {

// A scene load in progress.
class SceneLoad {
 public:
  SceneLoad() : progress_(std::make_shared<float>(0)) {}

  float progress() const { return *progress_; }  // from 0 to 1
  bool isDone() const { return *progress_ >= 1; }

 private:
  friend class World;
  std::shared_ptr<float> progress_;
};

// The current device's scenes, known by number. A load ends early in the next frame: every Awake and OnEnable of the
// scene runs, then every Start, before any routine resumes.
namespace Scenes {

inline StaticEvent<int> OnLoaded;  // after the scene's Awakes, before its Starts

void Define(int number, std::string name, Builder builder);

SceneLoad Load(int number);  // alone: destroys all that is not marked to survive
SceneLoad LoadAdditive(int number);
void Unload(int number);  // harmless when it is not loaded

bool IsLoaded(int number);
Object* Root(int number);  // covers the canvas; null when the scene is not loaded

// The active scene receives the objects that are made without a parent. -1 when no scene is loaded.
int Active();
void SetActive(int number);

}  // namespace Scenes
}  // namespace potluck
