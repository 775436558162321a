/*
 * Fills the chat panel with buttons and turns their clicks into calls on ChatManagerScript.
 * ChatSession picks what a level offers, ItemsPanel makes a ChatItem for each entry, and the
 * ChatItem sends or withdraws its request for the local seat. No button stores whether its request
 * stands; it asks the manager's list, so changes made elsewhere show up too. itemRequestScript is
 * a simpler button that only sends.
 */
#include "kitchen/requests/chat_session.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "foundation/data/data_base.h"
#include "foundation/data/ingredient_data.h"
#include "foundation/data/level_data.h"
#include "foundation/data/recipe_data.h"
#include "foundation/data/tool_data.h"
#include "foundation/layout/grid_adapters.h"
#include "foundation/localization/localization.h"
#include "foundation/sound/sfx_controller.h"
#include "kitchen/kitchen_context.h"
#include "kitchen/requests/chat_manager_script.h"
#include "kitchen/requests/item_request_display.h"
#include "kitchen/requests/text_chat_data.h"
#include "match/gm.h"
#include "match/level_events.h"

namespace potluck {
namespace {

constexpr int kDirtyPlateID = 1;  // nobody wants one
constexpr int kFitsThreeColumns = 9;

// Where there is no translation, the editor's name stands without its numbering.
std::string ShortName(const ObjData& item) {
  std::string plain = item.objNameEditor;
  // Drops digits and hyphens wherever they occur but keeps spaces: "03-Red Onion" becomes "Red
  // Onion".
  std::erase_if(plain, [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
  return Localization::Term(item.finalLocKey(), plain);
}

// An ingredient or tool id must exist, since the lookup is dereferenced unchecked.
std::string LabelOf(ObjectType type, int id) {
  if (type == ObjectType::Ingredient) return ShortName(*IngredientById(id));
  if (type == ObjectType::Tool) return ShortName(*ToolById(id));
  if (type == ObjectType::Recipe) return Localization::Term("Recipes/Recipe", "Recipe");
  Log::Error("Inavlid object type passed in chat: {}", NameOf(type));
  return {};
}

void SendAndClose(ObjectType type, int id, const std::string& phrase) {
  ChatManagerScript::instance->ItemRequest(LocalSeat(), type, id, phrase);
  ChatManagerScript::instance->exitChatbars();
}

}  // namespace

// ChatItem.

void ChatItem::Start() {
  // Not tied to being enabled: ShowIfOnOffer can switch this object off, and a later state change
  // has to reach it to switch it on again.
  GM::OnStateChange.Add(this, &ChatItem::ShowIfOnOffer);
  requestButton->onClick.Add(this, &ChatItem::OnClick);
  ShowIfOnOffer();
}

void ChatItem::Update() { SetActiveIfPresent(selected, isRequested()); }

bool ChatItem::isRequested() const {
  const ChatManagerScript* chat = ChatManagerScript::instance;
  // Always false for a phrase, which is never listed, so clicking one sends it every time.
  return chat && ChatManagerScript::FindRequestIndex(chat->RequestsOf(LocalSeat()), type, id) >= 0;
}

// Tools change hands in the warm-up, and food after it.
void ChatItem::ShowIfOnOffer() {
  const bool warmUp = GM::IsState(GM::GameState::LevelPreparing);
  // Hides ingredients in the warm-up and tools in any other state; recipes and phrases match
  // neither and stay visible.
  object().SetActive(type != (warmUp ? ObjectType::Ingredient : ObjectType::Tool));
}

void ChatItem::OnClick() {
  if (!isRequested()) return SendAndClose(type, id, phrase);
  ChatManagerScript::instance->DeleteItemRequest(LocalSeat(), type, id, phrase);
  if (cancelSound) cancelSound->Play();
}

// itemRequestScript.

void itemRequestScript::OnEnable() {
  // Undoes the look that hovering leaves behind, so the button comes back unselected.
  SetActiveIfPresent(nonSelected_ItemSprite, true);
  SetActiveIfPresent(Selected, false);
}

void itemRequestScript::requestThis() { SendAndClose(type, id, phrase); }

void itemRequestScript::onSlotHover_Enter() {
  LevelEvents::instance->OnRequestHover();
  Replay(Selected);
  SetActiveIfPresent(nonSelected_ItemSprite, false);
}

// ItemsPanel.

void ItemsPanel::Start() {
  if (exitButton) exitButton->onClick.Add(this, &ItemsPanel::Close);
}

void ItemsPanel::Close() { ChatManagerScript::instance->exitChatbars(); }

void ItemsPanel::AddButton(ObjectType type, int id, const TextChatData* chat) {
  ChatItem* button = Instantiate<ChatItem>(requestItemPrefab, requestHolder);
  if (!button) return;
  button->image->sprite = chat ? chat->browsingIcon : RequestIcon(type, id);
  button->label->text = chat ? chat->locPhrase() : LabelOf(type, id);
  // The type has to be in place before the button's Start, which decides by it whether to show the
  // button.
  button->type = type;
  button->id = id;
  // The label is translated but the phrase is sent as stored, so each receiving client can find it
  // among its own phrases and show it in its own language.
  if (chat) button->phrase = chat->phrase;
}

// ChatSession.

void ChatSession::SetItems(const LevelData& level) {
  if (_hasIngredients) AddIngredients(level);
  if (_hasTools) {
    for (const ToolData* tool : level.ToolsInLevel()) _itemsPanel->AddButton(ObjectType::Tool, tool->id);
  }
  if (!_hasText) return;
  for (const TextChatData* chat : DataBase::instance->textChats) {
    if (!chat->hideInChat) _itemsPanel->AddButton(ObjectType::Text, 0, chat);
  }
}

void ChatSession::AddIngredients(const LevelData& level) {
  std::vector<int> ids;
  const auto offer = [&ids](const IngredientData* food) {
    if (!Contains(ids, food->id)) ids.push_back(food->id);
  };
  std::ranges::for_each(level.ProcessedIngredients(), offer);
  std::ranges::for_each(level.ingredientList, offer);
  // Sorted before the plates are added, so food appears by id and plates follow in the level's
  // order.
  std::ranges::sort(ids);
  if (auto* grid = _itemsPanel->requestHolder->GetComponent<GridLayoutDynamicCellSize>()) {
    // Only food is counted, not the plates or the recipe button: 9 ids give three columns, 10 give
    // four.
    grid->SetConstrainCount(Count(ids) <= kFitsThreeColumns ? 3 : 4);
  }

  for (const IngredientData* plate : level.plateList) {
    if (plate->id != kDirtyPlateID) offer(plate);
  }
  for (const int id : ids) _itemsPanel->AddButton(ObjectType::Ingredient, id);
  // One button serves for all recipes, since matching ignores the recipe's id. The first one's id
  // is used because the receiver rejects ids that don't exist.
  if (!level.recipeList.empty()) _itemsPanel->AddButton(ObjectType::Recipe, level.recipeList.front()->id);
}

}  // namespace potluck
