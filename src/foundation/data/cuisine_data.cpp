#include "foundation/data/cuisine_data.h"

#include "foundation/data/theme_data.h"

namespace potluck {

REGISTER_ASSET(CuisineData);

void CuisineData::OnValidate() {
  std::erase(themeDatas, nullptr);  // already reported by the store
  if (!themeDatas.empty()) uniqueID = themeDatas.front()->uniqueID;
  for (ThemeData* theme : themeDatas) theme->cuisineData = this;
}

}  // namespace potluck
