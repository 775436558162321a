#include "foundation/pages/ui_page_base.h"

#include "engine/ui/canvas_group.h"
#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {
namespace {

void RaiseForMode(const Hook& ordinary, const Hook& solo) {
  const bool alone = PhotonNetworkManager::isSolo() || PhotonNetworkManager::isTutor();
  alone&& solo.isWired() ? solo() : ordinary();
}

}  // namespace

// A page that closes takes no more taps, though it stays in sight while it fades: the next tap, even one of the same
// frame, goes to what it uncovers.
void UI_PageBase::TakeTaps(bool take) {
  auto* group = object().GetComponent<CanvasGroup>();
  if (!group && take) return;
  if (!group) group = &object().AddComponent<CanvasGroup>();
  group->blocksRaycasts = take;
}

void UI_PageBase::OnEnable() {
  if (openOnEnable) OpenAfresh();
}

void UI_PageBase::Start() {
  if (openOnStart) OpenAfresh();
}

void UI_PageBase::OpenAfresh() {
  isOpened = false;
  OpenPage();
}

void UI_PageBase::OpenPage() {
  if (isDebugging()) Log::Info("{} open page", object().name);
  if (isOpened) {
    if (isDebugging()) Log::Error("Page already opened, potential double calling, please check");
    return;
  }
  isOpened = true;
  TakeTaps(true);
  PageOpen(*this, trackForBack);
  RaiseForMode(OpenPageEvent, OpenPageEventSolo);
  OnPageOpened(*this, trackForBack);
}

void UI_PageBase::ClosePage() {
  if (isDebugging()) Log::Info("{} close page", object().name);
  if (!isOpened) {
    if (isDebugging()) Log::Warning("Page already closed, potential double calling, please check");
    return;
  }
  isOpened = false;
  TakeTaps(false);
  PageClose(*this, trackForBack);
  RaiseForMode(ClosePageEvent, ClosePageEventSolo);
  OnPageClosed(*this, trackForBack);
}

}  // namespace potluck
