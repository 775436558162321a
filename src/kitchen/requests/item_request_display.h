#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "kitchen/objects/object_type.h"

namespace potluck {

class Image;
class Text;

// A bubble with a picture of what a player asks for. Its panel removes it after hiding.
class RequestBubble : public Component {
 public:
  Ref<Image> image;
};

// A bubble with a chat phrase.
class ChatMessageScript : public Component {
 public:
  void DestroyThis() { object().Destroy(); }

  Ref<Text> phraseText;
};

// The bubbles over one avatar. The picture bubbles match the player's request list entry by entry.
class ItemRequestDisplay : public Component {
 public:
  void SpawnItemRequest(ObjectType type, int requestID, const std::string& phrase);
  void DeleteItemRequest(int requestIndex);
  void ClearAllRequest();
  Object* GetRequestItemDisplay(int requestIndex) const { return ElementOrDefault(_requestList, requestIndex); }

  // Set by the scene.
  Template requestItemPrefab, requestTextPrefab;
  Ref<Object> requestSpawnLocation;
  Ref<Object> requestTextSpawnLocation;  // outside this object, which is off while there is no picture bubble

 private:
  void Update() override;

  void ShowPhrase(const std::string& phrase);

  std::vector<Ref<Object>> _requestList;
};

// The picture that stands for a request; none for an unknown id.
Sprite RequestIcon(ObjectType type, int id);

}  // namespace potluck
