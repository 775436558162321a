#pragma once

#include "engine/ui/node.h"

namespace potluck {

class FeatureLocker;

namespace scenes {

class MainScene;

// The entries of the home screen that have a lock or a badge. The wardrobe has only the badge.
enum class Feature { Tools, Tasks, Market, Shop, Online, Party, Solo, CounterTop, Mail, Wardrobe };

// Covers a finished button with that feature's padlock and badge. While it is locked, a tap says which level opens it.
FeatureLocker& AddFeatureLocker(Node button, Feature feature);
// Once the scene is built; none if it has no such entry.
FeatureLocker* FindFeatureLocker(const MainScene& scene, Feature feature);

// The keeper of the locks, with its popup.
void BuildFeatureLocks(MainScene& scene);

}  // namespace scenes

}  // namespace potluck
