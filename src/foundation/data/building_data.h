#pragma once

#include <vector>

#include "engine/core/template.h"
#include "foundation/data/obj_data.h"

namespace potluck {

class ThemeData;

// A restaurant on the map. Its themes share one total of stars.
class BuildingData : public ObjData {
 public:
  Sprite icon;
  bool active = true;  // on offer
  Template buildingprefab;
  std::vector<ThemeData*> themedatas;
  FIELDS_AFTER(ObjData, icon, active, buildingprefab, themedatas)

  void OnValidate() override { std::erase(themedatas, nullptr); }  // already reported by the store
};

}  // namespace potluck
