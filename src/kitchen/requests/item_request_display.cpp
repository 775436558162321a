/*
 * Shows one player's requests as picture bubbles and their latest phrase as a text bubble.
 * ChatManagerScript calls in after changing its list, and _requestList follows that list index by
 * index. The object switches itself on with the first picture bubble and off once none is left
 * under the spawn location.
 */
#include "kitchen/requests/item_request_display.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data/data_base.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/requests/text_chat_data.h"

namespace potluck {

Sprite RequestIcon(ObjectType type, int id) {
  if (type == ObjectType::Ingredient && IngredientById(id)) return IngredientById(id)->GetIcon();
  if (type == ObjectType::Tool && ToolById(id)) return ToolById(id)->GetIcon();
  if (type == ObjectType::Recipe) return Design().recipeSprite;
  Log::Error("Invalid request spawn type, please check editor: {}", NameOf(type));
  return {};
}

void ItemRequestDisplay::SpawnItemRequest(ObjectType type, int requestID, const std::string& phrase) {
  if (type == ObjectType::Text) return ShowPhrase(phrase);
  object().SetActive(true);
  const RequestBubble* bubble = Instantiate<RequestBubble>(requestItemPrefab, requestSpawnLocation);
  bubble->image->sprite = RequestIcon(type, requestID);
  _requestList.emplace_back(bubble->object());
}

void ItemRequestDisplay::ShowPhrase(const std::string& phrase) {
  // Text that matches no canned phrase is shown as it came.
  std::string shown = phrase;
  for (const TextChatData* canned : DataBase::instance->textChats) {
    if (canned->phrase == phrase) shown = canned->locPhrase();
  }
  requestTextSpawnLocation->DestroyChildren();  // it has room for one
  Instantiate<ChatMessageScript>(requestTextPrefab, requestTextSpawnLocation)->phraseText->SetPlainText(shown);
}

void ItemRequestDisplay::DeleteItemRequest(int requestIndex) {
  if (!InRange(_requestList, requestIndex)) return;
  SetShown(_requestList[requestIndex], false);
  // Leaves the list at once, though the bubble may still be hiding, so that later indexes keep
  // matching the manager's.
  _requestList.erase(_requestList.begin() + requestIndex);
}

void ItemRequestDisplay::ClearAllRequest() {
  _requestList.clear();
  // Also removes bubbles that are still hiding and no longer in the list.
  requestSpawnLocation->DestroyChildren();
  object().SetActive(false);
}

void ItemRequestDisplay::Update() {
  // Counts children rather than list entries, so a bubble on its way out can finish hiding first.
  if (requestSpawnLocation->childCount() == 0) object().SetActive(false);
}

}  // namespace potluck
