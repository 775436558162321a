/*
 * Passes scene calls on to the current device's world, so each device has its own numbering; a
 * load is only queued here, and its SceneLoad tells when the world has carried it out.
 */
#include "engine/core/scenes.h"

#include "engine/core/world.h"

namespace potluck::Scenes {

void Define(int number, std::string name, Builder builder) {
  World::Current().DefineScene(number, std::move(name), std::move(builder));
}

SceneLoad Load(int number) { return World::Current().RequestScene(number, true); }
SceneLoad LoadAdditive(int number) { return World::Current().RequestScene(number, false); }

void Unload(int number) {
  // The number stops counting as loaded at once, though the objects are freed later.
  if (Object* root = Root(number)) root->Destroy();
}

bool IsLoaded(int number) { return Root(number) != nullptr; }
Object* Root(int number) { return World::Current().SceneRoot(number); }

int Active() { return World::Current().activeScene(); }
void SetActive(int number) { World::Current().SetActiveScene(number); }

}  // namespace potluck::Scenes
