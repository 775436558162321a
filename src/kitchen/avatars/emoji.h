#pragma once

#include "engine/core/core.h"

namespace potluck {

class SFX_Object;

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

  // Set by the template, all inactive.
  Ref<Object> failSend, failRecieve, sended, recieved, completedOrder, ready, poke, burning, slotFree;

 private:
  void Start() override;
  Routine HideSoon();
};

}  // namespace potluck
