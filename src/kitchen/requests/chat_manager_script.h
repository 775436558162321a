#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "kitchen/requests/request_item.h"
#include "online/rooms/view.h"

namespace potluck {

class ChatSession;
class ItemRequestDisplay;
class UI_PageBase;

// Keeps what each player asks the others for, and carries requests and chat phrases to every client. A request stands
// until it is fulfilled or withdrawn, or the game's state changes.
class ChatManagerScript : public rooms::View {
 public:
  static constexpr int MAX_REQUEST_COUNT = 3;  // for each player; phrases do not count

  static inline Instance<ChatManagerScript> instance;
  static inline StaticEvent<> OnRequestChanged;

  // These go to every client.
  void ItemRequest(int playerID, ObjectType slotType, int requestID, const std::string& phrase = "");
  void DeleteItemRequest(int playerID, ObjectType slotType, int requestID, const std::string& phrase = "");
  void ChatRequestClearAll(int playerID);
  void ClearChatAll();  // the local player's

  // On this client only: for a pass, which all of them see.
  bool DeleteRequest(int targetPlayerID, ObjectType objType, int objID);

  const std::vector<RequestItem>& RequestsOf(int playerID) const;  // none for a seat out of range
  static int FindRequestIndex(const std::vector<RequestItem>& requests, ObjectType type, int id);  // or -1
  Object* GetRequestItemDisplay(int targetPlayerIndex, ObjectType type, int id) const;

  // The panel.
  void ActivateRequestChat();
  void ActivateEmojiChat() { ActiveChatSession(1); }
  void ActiveChatSession(int area);
  void exitChatbars();
  void exitChatbars_NoTarget();

  std::vector<potluck::PlayerRequests> PlayerRequests;  // by seat

  // Set by the scene.
  Ref<Object> Chat;
  std::vector<Ref<ChatSession>> chatSessions;  // requests, then phrases
  Ref<UI_PageBase> requestNotAvaliable;        // in place of the requests, with four or more players
  Hook OnConfirm, OnExitChat_NoSelection;
  bool debugMode = false;

 protected:
  void Start() override;
  virtual void RpcClearAllRequests(int playerID);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void RpcItemRequest(int playerID, ObjectType slotType, int requestID, const std::string& phrase);
  void RpcClearRequest(int playerID, ObjectType slotType, int requestID, const std::string& phrase);
  void ClearEveryone();
};

// The solo scene's: with nobody to ask, it keeps no lists.
class ChatManagerSolo : public ChatManagerScript {
 private:
  void Start() override;
  void RpcClearAllRequests(int /*playerID*/) override {}
};

}  // namespace potluck
