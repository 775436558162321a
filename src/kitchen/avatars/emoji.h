#pragma once

#include "engine/core/core.h"

namespace potluck {

class Image;

enum class EmojiType {
  food,
  tool,
  plate,
  recipe,  // these four have no picture
  failSend,
  sended,
  failRecieved,
  recieved,
  completedOrder,
  ready,
  poke,
  burning,
  slotFree,
};

// A bubble over an avatar that tells what has just happened to that player.
class Emoji : public Component {
 public:
  Object* PictureOf(EmojiType type) const;

  void DestroyThis() { object().Destroy(); }
  void DelayDestroyEmoji() { StartRoutine(HideSoon()); }

  // Set by the template. The pictures start inactive.
  Ref<Image> backdrop;
  Ref<Object> failSend, failRecieve, sended, recieved, completedOrder, ready, poke, burning, slotFree;

 private:
  void Start() override;
  Routine HideSoon();
};

}  // namespace potluck
