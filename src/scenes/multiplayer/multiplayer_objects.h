#pragma once

#include "engine/core/object.h"

namespace potluck {
class Authentication;
}

namespace potluck::scenes {

// The networked player and the AI chef. Neither shows anything: avatars follow them.
void DefinePlayerTemplates();

// For the start-up scene, before anything that talks to the room service: the manager and the watchdog, which outlive
// it.
void BuildMultiplayerManager(Object& parent, Authentication* login);

// For the main scene.
void BuildRejoinController(Object& parent);

}  // namespace potluck::scenes
