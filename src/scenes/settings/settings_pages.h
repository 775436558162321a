#pragma once

#include "engine/ui/node.h"

namespace potluck::scenes {

class MainScene;

void BuildSettings(MainScene& scene);  // "Settings" with its dialogs, and the page "Region"
void BuildNamePage(MainScene& scene);  // "NamePage"

// The switches for music, sounds and vibration, as a column, for a match's options.
Node BuildIngameOptions(Node parent);

}  // namespace potluck::scenes
