/*
 * Holds the request list of each seat and keeps the bubbles over the avatars in step with it. The
 * public senders only issue an RPC; the Rpc methods do the work on the receiving side, changing
 * the list first, then the avatar's ItemRequestDisplay, then raising OnRequestChanged. A request
 * has the same index in its seat's list and among the bubbles, so additions and removals must
 * touch both. The rest opens and closes the chat panel and its sections.
 */
#include "kitchen/requests/chat_manager_script.h"

#include "foundation/common/objects.h"
#include "foundation/pages/ui_page_base.h"
#include "kitchen/avatars/character_slot.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/requests/chat_session.h"
#include "kitchen/requests/item_request_display.h"
#include "match/board/level_controller.h"
#include "match/gm.h"
#include "match/level_events.h"
#include "multiplayer/manager/photon_network_manager.h"
#include "multiplayer/players/photon_custom_player.h"
#include "multiplayer/scene_view.h"

namespace potluck {
namespace {

constexpr int kTooManyForRequests = 4;  // players; their avatars leave no room for the bubbles

// Null when the seat is empty, the player has no avatar yet or the avatar has no display; callers
// then change the list without a bubble.
ItemRequestDisplay* DisplayOf(int playerID) {
  PhotonCustomPlayer* player = PhotonNetworkManager::PlayerAt(playerID);
  const CharacterSlot* avatar = player ? player->gameCharacter() : nullptr;
  return avatar ? avatar->requestDisplay.get() : nullptr;
}

// None for a phrase, and for a kind or an id that does not exist.
std::optional<RequestItem> RequestFor(ObjectType type, int id) {
  if (type == ObjectType::Ingredient && IngredientById(id)) return RequestItem{.IngredientRequest = id};
  if (type == ObjectType::Tool && ToolById(id)) return RequestItem{.ToolsRequest = id};
  if (type == ObjectType::Recipe && RecipeById(id)) return RequestItem{.RecipeRequest = id};
  return std::nullopt;
}

bool Matches(const RequestItem& request, ObjectType type, int id) {
  switch (type) {
    case ObjectType::Ingredient: return id >= 0 && request.IngredientRequest == id;
    case ObjectType::Tool: return id >= 0 && request.ToolsRequest == id;
    // A recipe matches whatever its id, so asking about recipe 7 also finds a request for recipe
    // 3. Ingredients and tools must match exactly.
    case ObjectType::Recipe: return request.RecipeRequest >= 0;
    default: return false;
  }
}

}  // namespace

// Lifecycle.

void ChatManagerScript::Awake() {
  if (instance) instance->object().Destroy();
  instance = this;
  // Entries go in by seat order, which is what lets the other methods use a player's id as the
  // index.
  for (int seat = 0; seat < LevelController::kSeats; ++seat) PlayerRequests.push_back({seat, {}});
  BindSceneView(SceneView::Chat);
  Accept<&ChatManagerScript::RpcItemRequest, &ChatManagerScript::RpcClearRequest,
         &ChatManagerScript::RpcClearAllRequests>();
}

void ChatManagerScript::Start() {
  SetActiveIfPresent(Chat, false);
  if (!SelectedLevel()) return;
  for (ChatSession* section : chatSessions) section->SetItems(*SelectedLevel());
}

// Awake has filled the lists by now. Once they are empty no seat is in range, so RpcItemRequest
// returns early and RequestsOf gives an empty list. The base Start is not called, so the panel's
// sections are not filled here.
void ChatManagerSolo::Start() { PlayerRequests.clear(); }

void ChatManagerScript::OnEnable() {
  View::OnEnable();
  // The two events clear differently: on a state change a client sends a clear for its own seat,
  // while at the game's end it empties all occupied seats itself and sends nothing.
  GM::OnStateChange.Add(this, &ChatManagerScript::ClearChatAll);
  LevelEvents::OnGameEnd.Add(this, &ChatManagerScript::ClearEveryone);
}

void ChatManagerScript::OnDisable() {
  GM::OnStateChange.Remove(this);
  LevelEvents::OnGameEnd.Remove(this);
  View::OnDisable();
}

// Sending.

void ChatManagerScript::ItemRequest(int playerID, ObjectType slotType, int requestID, const std::string& phrase) {
  RPC<&ChatManagerScript::RpcItemRequest>(rooms::To::AllBuffered, playerID, slotType, requestID, phrase);
  // Runs on the sending client only, and does not mean the request was accepted: RpcItemRequest
  // may still drop it.
  OnConfirm();
}

void ChatManagerScript::DeleteItemRequest(int playerID, ObjectType slotType, int requestID, const std::string& phrase) {
  RPC<&ChatManagerScript::RpcClearRequest>(rooms::To::AllBuffered, playerID, slotType, requestID, phrase);
}

void ChatManagerScript::ChatRequestClearAll(int playerID) {
  RPC<&ChatManagerScript::RpcClearAllRequests>(rooms::To::AllBuffered, playerID);
}

void ChatManagerScript::ClearChatAll() {
  if (isActiveAndEnabled() && LocalSeat() >= 0) ChatRequestClearAll(LocalSeat());
}

// Receiving.

void ChatManagerScript::RpcItemRequest(int playerID, ObjectType slotType, int requestID, const std::string& phrase) {
  if (debugMode) Log::Info("Player {}requesting {}{}", playerID, NameOf(slotType), requestID);
  if (!InRange(PlayerRequests, playerID) || !PhotonNetworkManager::PlayerAt(playerID)) return;

  // Phrases skip the list and its limit and go straight to the display, so they can't be found or
  // withdrawn later.
  if (slotType != ObjectType::Text) {
    const std::optional<RequestItem> request = RequestFor(slotType, requestID);
    if (!request) return Log::Warning("Player {} asks for an unknown {} {}", playerID, NameOf(slotType), requestID);
    std::vector<RequestItem>& requests = PlayerRequests[playerID].requests;
    // The limit has to be checked here because the chat buttons send without looking at it. With
    // three requests standing, a fourth leaves no entry and no bubble and raises no event.
    if (Count(requests) >= MAX_REQUEST_COUNT) {
      if (debugMode) Log::Info("Abort request: {}{} Maximum number of requests reached", NameOf(slotType), requestID);
      return;
    }
    requests.push_back(*request);
  }
  if (ItemRequestDisplay* display = DisplayOf(playerID)) display->SpawnItemRequest(slotType, requestID, phrase);
  OnRequestChanged();
}

void ChatManagerScript::RpcClearRequest(int playerID, ObjectType slotType, int requestID, const std::string&) {
  if (debugMode) Log::Info("Player {}delete request {}{}", playerID, NameOf(slotType), requestID);
  // Withdrawing something that is no longer listed changes nothing and raises no event.
  if (DeleteRequest(playerID, slotType, requestID)) OnRequestChanged();
}

void ChatManagerScript::RpcClearAllRequests(int playerID) {
  if (debugMode) Log::Info("Player {}clearing all requests", playerID);
  if (!InRange(PlayerRequests, playerID)) return;

  // The exchange empties the list and tells whether it held anything; the display is touched only
  // if it did, but the event below is raised either way.
  const bool hadAny = !std::exchange(PlayerRequests[playerID].requests, {}).empty();
  if (ItemRequestDisplay* display = hadAny ? DisplayOf(playerID) : nullptr) display->ClearAllRequest();
  OnRequestChanged();
}

void ChatManagerScript::ClearEveryone() {
  // Calls the receiving method directly, so nothing goes over the network. Being virtual, it does
  // nothing in the solo version.
  for (int seat = 0; seat < Count(PlayerRequests); ++seat) {
    if (PhotonNetworkManager::PlayerAt(seat)) RpcClearAllRequests(seat);
  }
  exitChatbars();
}

// The lists.

bool ChatManagerScript::DeleteRequest(int targetPlayerID, ObjectType objType, int objID) {
  // RequestsOf gives an empty list for a seat out of range, so a found index also proves that
  // PlayerRequests can be indexed below. OnRequestChanged is left to the caller.
  const int index = FindRequestIndex(RequestsOf(targetPlayerID), objType, objID);
  if (index < 0) return false;
  std::vector<RequestItem>& requests = PlayerRequests[targetPlayerID].requests;
  requests.erase(requests.begin() + index);
  if (ItemRequestDisplay* display = DisplayOf(targetPlayerID)) display->DeleteItemRequest(index);
  return true;
}

const std::vector<RequestItem>& ChatManagerScript::RequestsOf(int playerID) const {
  // Static because a reference to it is returned and must outlive the call.
  static const std::vector<RequestItem> kNone;
  return InRange(PlayerRequests, playerID) ? PlayerRequests[playerID].requests : kNone;
}

int ChatManagerScript::FindRequestIndex(const std::vector<RequestItem>& requests, ObjectType type, int id) {
  for (int i = 0; i < Count(requests); ++i) {
    if (Matches(requests[i], type, id)) return i;
  }
  return -1;
}

Object* ChatManagerScript::GetRequestItemDisplay(int targetPlayerIndex, ObjectType type, int id) const {
  const int index = FindRequestIndex(RequestsOf(targetPlayerIndex), type, id);
  const ItemRequestDisplay* display = index >= 0 ? DisplayOf(targetPlayerIndex) : nullptr;
  return display ? display->GetRequestItemDisplay(index) : nullptr;
}

// The panel.

void ChatManagerScript::ActivateRequestChat() {
  if (Count(PhotonNetworkManager::instance->LobbyPlayers()) < kTooManyForRequests) return ActiveChatSession(0);
  if (requestNotAvaliable) requestNotAvaliable->OpenPage();
}

void ChatManagerScript::ActiveChatSession(int area) {
  SetActiveIfPresent(Chat, true);
  // Turns on one section and the others off; an area with no section leaves the panel open with
  // none showing.
  for (int i = 0; i < Count(chatSessions); ++i) chatSessions[i]->object().SetActive(i == area);
}

void ChatManagerScript::exitChatbars() {
  if (isActiveAndEnabled()) SetActiveIfPresent(Chat, false);
}

void ChatManagerScript::exitChatbars_NoTarget() {
  // Tested here as well as in exitChatbars, so that the hook stays quiet while this component is
  // inactive.
  if (!isActiveAndEnabled()) return;
  exitChatbars();
  OnExitChat_NoSelection();
}

}  // namespace potluck
