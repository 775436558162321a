/*
 * Picks a random index into the tip list and shows that tip's localized text, with a title that
 * counts from 1, so index 0 is number 1.
 */
#include "screens/loading/game_loading_screen.h"

#include "engine/ui/text.h"
#include "foundation/localization/localization.h"

namespace potluck {

REGISTER_ASSET(TipsDB);

void GameLoadingScreen::OnEnable() {
  if (!tipsDB || tipsDB->allTips.empty()) return;
  const int index = Random::Range(0, Count(tipsDB->allTips));
  Localization::SetTermToObjectDef(tipText, Format("Tips/TipDB_{}", index), "Tips/TipDB_0");
  Localization::SetParameter(tipTitleText, "num", std::to_string(index + 1));
}

}  // namespace potluck
