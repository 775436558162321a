#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/core/template.h"
#include "foundation/common/del.h"
#include "foundation/common/objects.h"

namespace potluck {

class FeatureLocker;
class Image;
class LevelDesignData;
class Text;
class ToolData;

// One tool's card in the upgrade centre: its level in stars, and whether it can be upgraded now.
class ToolUpgrade : public Component {
 public:
  static inline Del::WithToolData OnUpgradePageOpen;  // opens the upgrade page for the tool

  ToolData* toolData = nullptr;

  // Set by the scene. Each star slot holds its three layers of stars as its first three children.
  Ref<Image> primaryImage, secondaryImage;
  Ref<Text> toolName;
  Ref<Object> starsHolder;
  ObjectList allStars;  // in the order in which levels light them
  Ref<Object> upgradeButton, upgradeButtonNotEnough, maxButton;

  void Init(ToolData& data);
  void GetStars();
  void DisplayStars();
  void UpdateCanUpgrade();
  bool CanUpgradeTool() const;

  // Buttons.
  void OpenUpgradePrompt();
  void OpenCustomization();

 private:
  void Awake() override;
  void ShowMax();
};

// Gathers star slots' stars as levels light them: the first layer of every slot, then the second, then the third.
void CollectStarsByLayer(const Object* holder, ObjectList& stars);

// Lists the tools with their levels, and keeps the home screen's badge on while any of them can be upgraded.
class UpgradeCenter : public Component {
 public:
  // Set by the scene.
  Template toolUpgradePrefab;
  Ref<Object> toolUpgradeHolder;
  Ref<FeatureLocker> homeScreenNotification;

  LevelDesignData* levelDesign = nullptr;
  std::vector<Ref<Object>> toolUpgradesObj;
  std::vector<Ref<ToolUpgrade>> toolUpgrades;  // in the order of the design data's tools

  void LoadToolUpgrades();
  void UpdateHomeScreenNotification();
  void UpdateStars();

 private:
  void Awake() override;
  void OnToolUpgraded(ToolData& tool);
};

}  // namespace potluck
