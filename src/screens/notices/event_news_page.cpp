/*
 * Opens the event's page on NoneRejoin if the first level is completed and the event's id differs
 * from the one in the save, then saves the id so that later starts pass it over.
 */
#include "screens/notices/event_news_page.h"

#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/theme_data.h"
#include "foundation/pages/ui_page_base.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

std::string& LastShownEvent() { return LocalSaveLoad::data->player.eventPageShow; }

bool IsFirstLevelCompleted() {
  // Index 1 is the second theme of the list. A missing theme, or one without levels, counts as not
  // completed.
  const ThemeData* theme = ElementOrDefault(DataBase::instance->levelDesignData->themesList, 1);
  return theme && !theme->levelDatas.empty() && theme->levelDatas.front().completed;
}

}  // namespace

void EventNewsPage::Awake() {
  anyEventPage = true;
  instance = this;
  if (LastShownEvent() != eventId) LastShownEvent().clear();
  PhotonNetworkManager::NoneRejoin.Add(this, &EventNewsPage::OnNoneRejoin);
}

bool EventNewsPage::IsDue() const { return IsFirstLevelCompleted() && !eventId.empty() && eventId != LastShownEvent(); }

// Showing the page stores the id, which makes IsDue false, so the flag keeps this answer true
// afterwards.
bool EventNewsPage::ComesThisStart() { return instance && (instance->shownThisStart_ || instance->IsDue()); }

void EventNewsPage::OnNoneRejoin() {
  if (!IsDue()) return;
  shownThisStart_ = true;
  if (auto* page = GetComponent<UI_PageBase>()) page->OpenPage();
  LastShownEvent() = eventId;
  LocalSaveLoad::TrySave();
}

}  // namespace potluck
