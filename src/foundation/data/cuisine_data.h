#pragma once

#include <vector>

#include "economy/missions/mission_data.h"
#include "foundation/data/obj_data.h"

namespace potluck {

class ThemeData;

// Groups themes of rising difficulty.
class CuisineData : public ObjData {
 public:
  std::string uniqueID;  // that of its first theme
  std::vector<ThemeData*> themeDatas;
  MissionData missionData;
  FIELDS_AFTER(ObjData, uniqueID, themeDatas, missionData)

  std::string finalLocKey() const override { return "Cuisines/" + locKey + "_Name"; }
  void OnValidate() override;
};

}  // namespace potluck
