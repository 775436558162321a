#include "foundation/pages/ui_page_base.h"

#include "multiplayer/manager/photon_network_manager.h"

namespace potluck {
namespace {

void RaiseForMode(const Hook& ordinary, const Hook& solo) {
  const bool alone = PhotonNetworkManager::isSolo() || PhotonNetworkManager::isTutor();
  alone&& solo.isWired() ? solo() : ordinary();
}

}  // namespace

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
  PageClose(*this, trackForBack);
  RaiseForMode(ClosePageEvent, ClosePageEventSolo);
  OnPageClosed(*this, trackForBack);
}

}  // namespace potluck
