/*
 * Finds the picture for a type of event, and ends a bubble's life when the game ends.
 */
#include "kitchen/avatars/emoji.h"

#include "kitchen/kitchen_context.h"
#include "match/level_events.h"

namespace potluck {

Object* Emoji::PictureOf(EmojiType type) const {
  switch (type) {
    case EmojiType::failSend: return failSend;
    case EmojiType::sended: return sended;
    case EmojiType::failRecieved: return failRecieve;
    case EmojiType::recieved: return recieved;
    case EmojiType::completedOrder: return completedOrder;
    case EmojiType::ready: return ready;
    case EmojiType::poke: return poke;
    case EmojiType::burning: return burning;
    case EmojiType::slotFree: return slotFree;
    // StartEmoji takes null as a sign to leave the backdrop off.
    default: return nullptr;
  }
}

void Emoji::Start() { LevelEvents::OnGameEnd.Add(this, &Emoji::DestroyThis); }

Routine Emoji::HideSoon() {
  co_await Seconds(1);
  // The bubble is hidden, not destroyed: it stays at its spawn point until ClearEmoji or the
  // game's end removes it.
  SetShown(&object(), false);
}

}  // namespace potluck
