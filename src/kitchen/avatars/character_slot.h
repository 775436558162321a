#pragma once

#include <vector>

#include "kitchen/avatars/emoji.h"
#include "kitchen/touch/press_timer.h"
#include "kitchen/touch/touch_object.h"

namespace potluck {

class AvatarImageController;
class CosmeticDB;
class Image;
class ItemRequestDisplay;
class PhotonCustomPlayer;
class Text;
class ToolData;
enum class FaceEnum;

// A player's avatar in a match. Dropping an object on it passes the object, a tap pokes the player, and a finger that
// rests on it peeks at the player's table.
class CharacterSlot : public TouchObject {
 public:
  using EmojiType = potluck::EmojiType;

  CharacterSlot() { interactionType = TouchObjectType::Avatar; }

  void Init();  // puts on the default outfit
  void AssignCharacterCustomisation();
  void BeReady();

  // Bubbles and effects.
  void StartEmoji(EmojiType type, bool forceCloseOtherEmojis = false, bool spawnOverlappingOtherEmoji = true);
  void ClearEmoji();
  void DisplayToolPopUP(const ToolData& tool, int playerID);

  // Pokes.
  void Poke();
  void sourcePoke(int targetPlayerID);  // on the poking client, on the poked player's avatar
  void targetPoke(int sourcePlayerID);  // on the poked client, on the poking player's avatar

  // Set by the match display.
  Ref<PhotonCustomPlayer> thisPlayer;
  Ref<Object> table;  // with a `PlayerTable`, and a panel if it can be peeked at
  Color emojiColor;

  bool avatarSet = false;
  bool peeking = false;
  bool peekingInvalid = false;

  // Set by the scene. A customer has only the root and the place for bubbles.
  Ref<Object> root;
  Ref<Object> emojiSpawnPoint;
  Ref<Text> characterName;
  Ref<Image> characterBGcolor;
  Ref<AvatarImageController> avatarImageController;
  Ref<Object> PeekHover, sendHover, sendHoverInvalid;
  float timeUntilBoardShow = 0.5f;  // seconds
  float PokeCoolDown = 0.25f;       // seconds from one poke's tap to the next
  Template ForceTouchHeyPrefab, ForceTouchPulsePrefab;
  Ref<Object> pokeTextSpawn, pokePulseSpawn, popUpSpawn;
  Ref<ItemRequestDisplay> requestDisplay;
  std::vector<Ref<Object>> currentEmptySlot;  // one marker for each free slot, lit from the last
  Ref<Object> playerReadyContainer;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void TouchManager_OnTouchUp(TouchObject& touched, double time) override;
  void TouchManager_OnTouchDown(TouchObject& pressed, double time) override;
  void TouchManager_OnHoverEnter(TouchObject& hovered, ObjectBaseClass* draggingItem) override;
  void TouchManager_OnHoverExit(TouchObject& hovered, ObjectBaseClass* draggingItem) override;

  bool isOwnAvatar() const;
  void FollowPlayer();
  void ShowFreeSlots();
  void ShowPokePulse(int playerID, FaceEnum face);

  void UpdatePeek();
  void ShowBoards();
  void HideBoards();
  void ShowInvalidPeek();
  void HideInvalidPeek();
  void ShowTable(bool shown);
  void SetHover(bool hovered);

  PressTimer touched;  // how long it has been touched or hovered
  bool touchDown = false;
  bool hover = false;
  TapGuard pokeGuard;  // from the last poke's tap
};

}  // namespace potluck
