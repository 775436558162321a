#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

class TipsBlock;
struct MissionData;

// Explains a level's mission on the level selection: the stars collected for it, and some of what it may pay.
class MissionTipsManager : public Component {
 public:
  static inline Instance<MissionTipsManager> instance;

  void ShowMissionTip(const MissionData* missionData, const std::string& levelUniqueId);

  // Set by the scene. The places of each are the star bar, then three rewards, each in a cell of its own.
  Ref<TipsBlock> _missionGold, _missionAmber, _missionSapphire;

 private:
  void Awake() override;
};

}  // namespace potluck
