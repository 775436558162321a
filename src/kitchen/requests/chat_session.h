#pragma once

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "kitchen/objects/object_type.h"

namespace potluck {

class Button;
class Image;
class IngredientData;
class LevelData;
class SfxController;
class Text;
class TextChatData;

// A button of the chat panel. It sends its request or, while that stands, withdraws it.
class ChatItem : public Component {
 public:
  void OnClick();

  ObjectType type = ObjectType::Ingredient;
  int id = 0;
  std::string phrase;

  // Set by the template.
  Ref<Image> image;
  Ref<Text> label;
  Ref<Object> selected;
  Ref<Button> requestButton;
  Ref<SfxController> cancelSound;

 private:
  void Start() override;
  void Update() override;

  bool isRequested() const;
  void ShowIfOnOffer();
};

// A button with a request of its own, outside the chat panel's grids.
class itemRequestScript : public Component {
 public:
  void requestThis();
  void onSlotHover_Enter();

  // Set by the scene.
  ObjectType type = ObjectType::Text;
  int id = 0;
  std::string phrase;
  Ref<Object> Selected, nonSelected_ItemSprite;

 private:
  void OnEnable() override;
};

// The grid of one section of the chat panel.
class ItemsPanel : public Component {
 public:
  void AddButton(ObjectType type, int id, const TextChatData* chat = nullptr);
  void Close();

  // Set by the scene.
  Ref<Button> exitButton;
  Template requestItemPrefab;
  Ref<Object> requestHolder;

 private:
  void Start() override;
};

// One section of the chat panel: what can be asked for, or the canned phrases.
class ChatSession : public Component {
 public:
  void SetItems(const LevelData& level);

  // Set by the scene.
  bool _hasIngredients = true;
  bool _hasTools = true;
  bool _hasText = false;
  Ref<ItemsPanel> _itemsPanel;

 private:
  void AddIngredients(const LevelData& level);
};

}  // namespace potluck
