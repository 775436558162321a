/*
 * Shows whether one host's kitchen can be joined, by searching the client's room list for that
 * host's id. SetUI and EmptyRoom set the open flag and the room together, and SetRoom relies on
 * both when the row is tapped.
 */
#include "multiplayer/matchmaking/recent_restaurant_script.h"

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "foundation/pages/ui_page_base.h"
#include "multiplayer/manager/room_keys.h"
#include "multiplayer/matchmaking/local_host_join_page.h"
#include "online/rooms/client.h"

namespace potluck {
namespace {

std::string KitchenOf(const std::string& name) {
  return Replace(Localization::Term("Game/Kitchen_Kitchen", "{0}'s Kitchen"), "{0}", name);
}

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void RecentRestaurantScript::SetUI(const std::string& name, const std::string& hostId) {
  open = false;
  room.reset();
  for (const rooms::RoomInfo& listed : rooms::Client::Get().roomList()) {
    if (listed.playerCount == 0) continue;
    if (listed.Get(RoomKeys::kOnline, false) || listed.Get(RoomKeys::kHostUser, std::string()) != hostId) continue;
    open = true;
    // A copy, so the row keeps its room when the list changes. It also stays as it was until the
    // next SetUI or EmptyRoom.
    room = listed;
    break;
  }
  if (restaurantName) restaurantName->SetPlainText(KitchenOf(room ? room->Get(RoomKeys::kHostName, name) : name));
  Show(closedOverlay, !open);
  Show(heart1, open);
  Show(heart2, open);
}

void RecentRestaurantScript::EmptyRoom() {
  open = false;
  room.reset();
  if (restaurantName) restaurantName->SetPlainText(ToUpper(Localization::Term("Game/Empty", "EMPTY")));
  Show(closedOverlay, true);
  Show(heart1, false);
  Show(heart2, false);
}

void RecentRestaurantScript::SetRoom() {
  auto* page = GetComponentInParent<LocalHostJoinPage>();
  // The page is looked up among the row's parents, so a row placed outside a LocalHostJoinPage can
  // only show the error panel.
  if (!open || !room || !page || !page->roomInput) {
    if (errorPanel) errorPanel->OpenPage();
    return;
  }
  page->roomInput->SetText(room->name);
  page->StartSearchRoom();
}

}  // namespace potluck
